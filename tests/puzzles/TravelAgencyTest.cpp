/*
 * Plays the travel agency's cables and agent sentence by sentence and checks the boxes, the story
 * flags and the game over window. The branch tests are tables whose rows go through Play, each in
 * a game of its own, so no flag leaks from one row to the next. Two further tests put the hero on
 * and around the edges of the gates. The last one runs the whole errand in a single game, where
 * each answer depends on the cables cut or mended before it.
 */
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "panel/Panel.h"
#include "puzzles/BranchTable.h"
#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"

namespace {

using namespace table::basics;

const std::string kFetch = "Varo: | Hi, I'm Rozu Ruda. I wanna fetch my tickets.";
const std::string kNetworkGame =
    "Travel Agent to Varo: | Impossible. I'm playing 'Rozu Ruda XXIII Network Edition'. Besides I've got a "
    "problem with the Windows Print Manager.";
const std::string kPrinterProblem = "Travel Agent to Varo: | Mmmm...Impossible!...Sorry I've got a printer problem!";
const std::string kTicketsPrinted[] = {"Travel Agent to Varo: | Just a moment...the printer, you know...",
                                       "Travel Agent to Varo: | Ah...I got it...it's working...",
                                       "Travel Agent to Varo: | Bon voyage, Sir!", "Varo: | Thanks. See ya."};

// In the agency, greeted, with the scissor and the tools at hand.
void EnterAgency(Driver& d) {
  // The game must be started before the flags are set, and the inventory arranged after them, so
  // that the two items are there to be used. Mark comes last, which keeps what was said on
  // entering out of the boxes a test compares.
  d.Start();
  d.g().gHasScissor = kYes;
  d.g().gHasTools = kYes;
  d.game->panel->ArrangeInventory();
  d.Do([&] { d.game->scenes->GoToSideScene(QStringLiteral("Travel")); });
  d.Mark();
}

// One sentence and its outcome. The given flags are laid over what EnterAgency set, boxes must
// match in full and in order, and after checks just the flags it lists, so an empty one checks
// none.
struct Case {
  const char* name;
  Flags given;
  const char* verb;
  const char* item;  // the first object of USE ... WITH, or none
  Lines boxes;
  Flags after = {};
  int gameOvers = 0;
};

void Play(const Case& c, const char* thing, int x) {
  SCOPED_TRACE(c.name);
  Driver d;
  EnterAgency(d);
  d.PlaceHero(x, 1990);
  for (const auto& [field, value] : c.given) d.g().*field = value;
  // The given flags may add or take carried things, so the panel is arranged a second time before
  // the sentence is built.
  d.game->panel->ArrangeInventory();
  // Fixes the random draw, so that a refused sentence gives the one text kRefusal holds.
  d.host.injectRandom(0.0);
  Say(d, c.verb, c.item, thing);
  EXPECT_EQ(d.Boxes(), c.boxes);
  for (const auto& [field, value] : c.after) EXPECT_EQ(d.g().*field, value);
  // Compares shown or not shown; a count above 1 would pass just like 1.
  EXPECT_EQ(d.game->puzzles->gameOver().shown(), c.gameOvers > 0);
  EXPECT_TRUE(d.idle()) << "line: " << d.line().toStdString();
}

TEST(TravelCables, RedAndGreenEveryBranchInOrder) {
  struct Colour {
    const char* hotspot;
    int16 G::*flag;
    const char* look;
  };
  // Both cables obey the same rules, so one table serves them, with the member pointer choosing
  // which flag is set and checked.
  for (const Colour& colour : {Colour{"TravelCred", &G::gRedCableCut, "Varo: | It's red."},
                               Colour{"TravelCGreen", &G::gGreenCableCut, "Varo: | It's green."}}) {
    // Cutting sets the flag and mending clears it, while a cut on a cut cable or a repair on a
    // whole one changes nothing. The PULL row starts with the cable cut to show that a refusal
    // leaves the flag alone.
    const Case cases[] = {
        {"LOOK AT", {}, "LOOK AT", nullptr, {colour.look}, {{colour.flag, 0}}},
        {"cut", {}, "USE", "btnSunoil", {"Varo: | It's cut."}, {{colour.flag, kYes}}},
        {"cut again", {{colour.flag, kYes}}, "USE", "btnSunoil", {"Varo: | It's already cut."}, {{colour.flag, kYes}}},
        {"repaired", {{colour.flag, kYes}}, "USE", "btnTools", {"Varo: | It's fixed."}, {{colour.flag, 0}}},
        {"repaired while whole", {}, "USE", "btnTools", {"Varo: | Why?"}, {{colour.flag, 0}}},
        {"USE alone", {}, "USE", nullptr, {kRefusal}, {{colour.flag, 0}}},
        {"PULL", {{colour.flag, kYes}}, "PULL", nullptr, {kRefusal}, {{colour.flag, kYes}}},
    };
    // 4460 is the gate's own point, so he answers without a step.
    for (const Case& c : cases) Play(c, colour.hotspot, 4460);
  }
}

TEST(TravelCables, YellowAndBlueEndTheGameWhenCut) {
  for (const auto& [hotspot, look] : {std::pair{"TravelCYellow", "Varo: | It's yellow."},
                                      std::pair{"TravelCBlue", "Varo: | It's blue."}}) {
    // The cut row expects no box at all, just the game over window, and neither of the other two
    // cables marked as cut.
    const Case cases[] = {
        {"LOOK AT", {}, "LOOK AT", nullptr, {look}, {}},
        {"cut", {}, "USE", "btnSunoil", {}, {{&G::gRedCableCut, 0}, {&G::gGreenCableCut, 0}}, 1},
        {"tools", {}, "USE", "btnTools", {kRefusal}, {}},
        {"PUSH", {}, "PUSH", nullptr, {kRefusal}, {}},
    };
    for (const Case& c : cases) Play(c, hotspot, 4460);
  }
}

TEST(TravelAgent, EveryBranchInOrder) {
  const Lines tickets{kFetch, kTicketsPrinted[0], kTicketsPrinted[1], kTicketsPrinted[2], kTicketsPrinted[3]};
  // The order of the agent's branches decides where several hold. With the tickets in hand he is
  // not asked again although green is cut, and with red and green both cut the printer problem
  // wins. The tickets come when green is cut and red is whole.
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | He's trying to look cool."}, {}},
      {"PUSH", {}, "PUSH", nullptr, {kRefusal}, {}},
      {"OFFER", {}, "OFFER", "btnTools", {kRefusal}, {{&G::gHasTools, kYes}}},
      {"TALK TO with the tickets", {{&G::gHasTickets, kYes}, {&G::gGreenCableCut, kYes}}, "TALK TO", nullptr,
       {"Varo: | Why again?"}, {}},
      {"TALK TO, red cut", {{&G::gRedCableCut, kYes}, {&G::gGreenCableCut, kYes}}, "TALK TO", nullptr,
       {kFetch, kPrinterProblem}, {{&G::gHasTickets, 0}}},
      {"TALK TO, green cut", {{&G::gGreenCableCut, kYes}}, "TALK TO", nullptr, tickets,
       {{&G::gHasTickets, kYes}, {&G::gHasDictionary, kYes}}},
      {"TALK TO, both whole", {}, "TALK TO", nullptr, {kFetch, kNetworkGame, "Varo: | OK...I'll be back."},
       {{&G::gHasTickets, 0}, {&G::gHasDictionary, 0}}},
  };
  for (const Case& c : cases) Play(c, "TravelTyp", 4460);
}

// The cables' gate is one point; from further right the hero takes one step, no more.
TEST(TravelCables, OneStepTowardTheCablesThenTheGate) {
  struct Point {
    int x;
    int after;  // where he stands when the answer comes
    bool admitted;
  };
  // A step is 420 twips. From 4880 it lands on 4460 and he is admitted; from 5300 it ends at 4880,
  // still too far. At 4040 he is left of the gate and takes no step.
  for (const Point& p : {Point{4040, 4040, false}, Point{4460, 4460, true}, Point{4880, 4460, true},
                         Point{5300, 4880, false}}) {
    SCOPED_TRACE(p.x);
    Driver d;
    EnterAgency(d);
    d.PlaceHero(p.x, 1990);
    d.Act(QStringLiteral("LOOK AT"), QStringLiteral("TravelCred"));
    EXPECT_EQ(d.Boxes(), Lines{p.admitted ? "Varo: | It's red." : kTooFar});
    EXPECT_EQ(d.g().gFigureFront[0], p.after);
    // He shows his back when admitted or after a step, even one that falls short. Of these points,
    // 4040 alone leaves him in the front view.
    EXPECT_EQ(d.g().gHeroPose, p.admitted || p.x != p.after ? 2 : 1);
    EXPECT_TRUE(d.idle());
  }
}

// The agent's gate reads the right view's element 10; between 4500 and 4723 the ticket
// scene first takes one step right, up to the desk.
TEST(TravelAgent, TheTicketSceneStepsUpToTheDesk) {
  struct Point {
    int right10;
    bool admitted;
    int step;  // twips the scene moves him
  };
  // 4500 is admitted and 4723 is the last value that still brings the step; at 4724 he is near
  // enough to stay where he is.
  for (const Point& p : {Point{4480, false, 0}, Point{4500, true, 420}, Point{4723, true, 420},
                         Point{4724, true, 0}}) {
    SCOPED_TRACE(p.right10);
    Driver d;
    EnterAgency(d);
    // PlaceHero takes the front view's first element, but the gate reads element 10 of the right
    // view. The distance between the two is measured here and subtracted, so that element 10 lands
    // exactly on the value under test.
    const int offset = d.g().gFigureRight[10] - d.g().gFigureFront[0];
    const int x = p.right10 - offset;
    d.PlaceHero(x, 1990);
    // Green alone is cut, so an admitted hero reaches the ticket branch and no other.
    d.g().gGreenCableCut = kYes;
    d.Act(QStringLiteral("TALK TO"), QStringLiteral("TravelTyp"));
    const Lines said = d.Boxes();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0] == kTooFar, !p.admitted) << said[0];
    EXPECT_EQ(d.g().gFigureFront[0], x + p.step);
    EXPECT_EQ(d.g().gHasTickets, p.admitted ? kYes : 0);
    if (p.admitted) {
      EXPECT_EQ(d.host.beeps(), 0);  // the tickets were copied onto the desk
      EXPECT_EQ(d.main().Background.picture(), d.game->scenes->pictures().imgTemp.picture());
    }
  }
}

// As a player does it: cut the wrong one first, mend it, cut the right one, ask.
TEST(TravelAgency, CuttingTheGreenCableGetsTheTickets) {
  Driver d;
  EnterAgency(d);
  // Kept from before the errand, to compare with the picture at the end.
  const QImage desk = d.main().Background.picture();
  d.WalkRight(10);  // up to the room's right bound
  d.Mark();
  d.ActWith(QStringLiteral("USE"), QStringLiteral("btnSunoil"), QStringLiteral("TravelCred"));
  d.Act(QStringLiteral("TALK TO"), QStringLiteral("TravelTyp"));
  d.ActWith(QStringLiteral("USE"), QStringLiteral("btnSunoil"), QStringLiteral("TravelCGreen"));
  // Red has to be mended before he asks again, because a cut red cable brings the printer problem
  // even when green is cut too.
  d.ActWith(QStringLiteral("USE"), QStringLiteral("btnTools"), QStringLiteral("TravelCred"));
  d.Act(QStringLiteral("TALK TO"), QStringLiteral("TravelTyp"));
  d.Act(QStringLiteral("TALK TO"), QStringLiteral("TravelTyp"));
  const Lines said = d.Boxes();
  // Guards the indexes below. The errand makes eleven boxes: one for the first cut, two for the
  // failed request, one each for the second cut and the repair, five for the tickets and one for
  // asking again.
  ASSERT_GE(said.size(), 10u);
  EXPECT_EQ(said[0], "Varo: | It's cut.");
  EXPECT_EQ(said[2], kPrinterProblem);
  EXPECT_EQ(said[3], "Varo: | It's cut.");
  EXPECT_EQ(said[4], "Varo: | It's fixed.");
  EXPECT_EQ(said.back(), "Varo: | Why again?");
  EXPECT_EQ(d.g().gHasTickets, kYes);
  EXPECT_EQ(d.g().gHasDictionary, kYes);
  EXPECT_TRUE(d.Thing(QStringLiteral("btnTickets")).visible());
  EXPECT_TRUE(d.Thing(QStringLiteral("btnDic")).visible());
  EXPECT_NE(d.main().Background.picture(), desk);  // the printed tickets lie on the desk
  EXPECT_TRUE(d.idle());
}

}  // namespace
