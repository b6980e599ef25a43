/*
 * Plays sentences in the jungle path and the harbour, from the hidden chain saw and fuel to the
 * cubicle that leads to one of the endings. Play runs one table row in a new Driver entered
 * through Enter; the longer tests carry one game through several sentences. Much hangs on what is
 * carried: the hero's pole decides which fisherman he meets, and the gold bar and the money pole
 * must be used in turn before the poles can be swapped. In the cubicle a clothing flag of 0 counts
 * as worn, and that decides both whether the beach question is asked and how it ends.
 */
#include <gtest/gtest.h>

#include <optional>

#include "driver/Driver.h"
#include "panel/Panel.h"
#include "puzzles/BranchTable.h"
#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "scenes/Scenes.h"

namespace {

using namespace table::basics;

// The two spaces after "or" belong to the text. The tests that call ExpectBox spell the same
// sentence out again, so a change has to be made there too.
const std::string kBeachQuestion = "Varo: | To go to the beach or  not to go to the beach?";

// Works for either scene: key names the one to enter. The flags go in first, so the inventory and
// the scene's entry start from them.
void Enter(Driver& d, const char* key, const Flags& carried) {
  d.Start();
  for (const auto& [field, value] : carried) d.g().*field = value;
  d.game->panel->ArrangeInventory();
  d.Do([&] { d.game->scenes->GoToHolidayScene(QString::fromLatin1(key)); });
  d.Mark();
}

struct Case {
  const char* name;
  Flags given;
  const char* verb;
  const char* item;  // the first object of USE ... WITH / OFFER ... TO, or none
  Lines boxes;
  Flags after = {};
  // Set where the sentence line must stay after the reply, as with USE on the cubicle without
  // trunks; idle is then expected to be false.
  bool keepsLine = false;
  // Zero means not given, for each coordinate on its own: a row with x = 4220 alone still takes
  // the thing's y.
  int x = 0, y = 0;  // where he stands; none: the thing's own spot
  // With no value nothing is queued. Rows that set it fill x and y with 0 to get past them, which
  // keeps the thing's own spot.
  std::optional<tk::BoxAnswer> answer = std::nullopt;  // to the beach question
};

void Play(const Case& c, const char* room, const char* thing, int x, int y) {
  SCOPED_TRACE(c.name);
  Driver d;
  Enter(d, room, c.given);
  // Done after the scene is entered and just before the sentence, so the row doesn't depend on how
  // the maze reveals them.
  d.game->panel->Hotspot(QString::fromLatin1(thing)).setVisible(true);  // the maze's hidden things
  d.PlaceHero(c.x ? c.x : x, c.y ? c.y : y);
  d.host.injectRandom(0.0);
  // The reply has to be waiting before Say, since the box opens and is answered inside that call.
  if (c.answer) {
    tk::HeadlessHost::BoxReply reply;
    reply.answer = c.answer;
    d.host.expectBox(reply);
  }
  Say(d, c.verb, c.item, thing);
  EXPECT_EQ(d.Boxes(), c.boxes);
  for (const auto& [field, value] : c.after) EXPECT_EQ(d.g().*field, value);
  EXPECT_EQ(d.idle(), !c.keepsLine) << "line: " << d.line().toStdString();
  EXPECT_EQ(d.host.beeps(), 0);  // every patch was pasted
}

TEST(JunglePath, TheSignAndTheHiddenThings) {
  const Case sign[] = {
      {"LOOK AT, from anywhere", {}, "LOOK AT", nullptr, {"Varo (singing): | I saw the sign..."}},
      {"USE", {}, "USE", nullptr, {kRefusal}},
  };
  for (const Case& c : sign) Play(c, "Dschungelpfad", "PfadSchild", 320, 2800);

  struct Hidden {
    const char* hotspot;
    int x;
    // A pointer to the member of G that the find sets, so the same four rows can check either
    // item.
    int16 G::*item;
    const char* found;
  };
  for (const Hidden& h : {Hidden{"JungleChain", 2960, &G::gHasChainSaw,
                                 "Varo: | Gorvin! Thats what I missed in Zak McKracken!"},
                          Hidden{"JungleGas", 1280, &G::gHasGas, "Varo: | Gorvin! Thats what I missed in Maniac Mansion!"}}) {
    // Built anew for each find around its x and flag. The last row stands one step to the right,
    // for the fuel 1280 + 420 = 1700, and must leave the item where it is.
    const Case cases[] = {
        {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | I can't see it, it's hidden."}, {{h.item, 0}, {&G::gHeroPose, 2}}},
        {"PICK UP", {}, "PICK UP", nullptr, {h.found}, {{h.item, kYes}, {&G::gHeroPose, 2}}},
        {"PULL", {}, "PULL", nullptr, {kRefusal}, {{h.item, 0}}},
        {"one step away", {}, "PICK UP", nullptr, {kTooFar}, {{h.item, 0}}, false, h.x + 420, 1360},
    };
    for (const Case& c : cases) Play(c, "Dschungelpfad", h.hotspot, h.x, 1360);
  }
}

TEST(JunglePath, PickingUpHidesTheThingAndShowsTheItem) {
  Driver d;
  Enter(d, "Dschungelpfad", {});
  d.game->panel->Hotspot(QStringLiteral("JungleGas")).setVisible(true);
  d.PlaceHero(1280, 1360);
  // The hotspot in the scene and the button in the inventory are separate things, so both have to
  // change.
  d.Act(QStringLiteral("PICK UP"), QStringLiteral("JungleGas"));
  EXPECT_FALSE(d.Thing(QStringLiteral("JungleGas")).visible());
  EXPECT_TRUE(d.Thing(QStringLiteral("btnBenzin")).visible());
}

TEST(HarbourCubicle, EveryBranchInOrder) {
  // Inside, the hero has pose -10, the value that goes with gInCubicle being set here.
  const Flags inside{{&G::gInCubicle, kYes}, {&G::gHeroPose, -10}};
  // Coming out puts the hat, the trunks and the glasses back in the inventory together, even in
  // rows that did not start with them, and returns the pose to 1.
  const Flags comesOut{{&G::gInCubicle, 0},     {&G::gHasStrawHat, kYes}, {&G::gHasSwimmingTrunks, kYes},
                       {&G::gHasGlasses, kYes}, {&G::gHeroPose, 1}};
  // Inside, the trunks decide what USE does: carried, he leaves at once; worn (flag 0), the beach
  // question comes first, and No leads to the same exit. From outside he needs to carry them to
  // get in.
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | I like it."}, {{&G::gHeroPose, 2}}},
      {"USE without the trunks", {}, "USE", nullptr, {"Varo: | Why?"}, {{&G::gInCubicle, 0}}, true},
      {"OPEN with the trunks", {{&G::gHasSwimmingTrunks, kYes}}, "OPEN", nullptr, {}, inside},
      {"USE inside, trunks carried: out at once", {{&G::gHasSwimmingTrunks, kYes}, {&G::gInCubicle, kYes}}, "USE",
       nullptr, {}, comesOut},
      {"USE inside, trunks on, No", {{&G::gInCubicle, kYes}, {&G::gHasDirt, kYes}}, "USE", nullptr, {kBeachQuestion},
       comesOut, false, 0, 0, tk::BoxAnswer::No},
      {"LOOK AT inside", {{&G::gInCubicle, kYes}}, "LOOK AT", nullptr, {"Varo: | I like it."}, {{&G::gInCubicle, kYes}}},
      {"PUSH", {}, "PUSH", nullptr, {kRefusal}},
      {"too far", {{&G::gHasSwimmingTrunks, kYes}}, "USE", nullptr, {kTooFar}, {{&G::gInCubicle, 0}}, false, 4220},
  };
  for (const Case& c : cases) Play(c, "Hafen", "HafenUmkleide", 4640, 1270);
}

TEST(HarbourFisherman, EveryBranchInOrder) {
  // The pole in the hero's hands tells who is fishing: with the fishing pole he meets the snob,
  // with the money pole the hippie. With neither, LOOK AT and TALK TO bring no box.
  const Flags snob{{&G::gHasFishingPole, kYes}}, hippie{{&G::gHasMoneyFishingPole, kYes}};
  const Flags hippieSaw{{&G::gHasMoneyFishingPole, kYes}, {&G::gHippieSawTreasure, kYes}};
  // The gold bar has a reply of its own, whoever is there. The swap needs the money pole and
  // gHippieSawTreasure together; without the second, the hippie declines and the pole stays.
  const Case cases[] = {
      {"LOOK AT the snob", snob, "LOOK AT", nullptr, {"Varo: | What a snob!"}},
      {"LOOK AT the hippie", hippie, "LOOK AT", nullptr, {"Varo: | Looks like a hippie."}},
      {"LOOK AT with no pole", {}, "LOOK AT", nullptr, {}},
      {"TALK TO the snob", snob, "TALK TO", nullptr, {"Varo: | I don't talk to snobs!"}},
      {"TALK TO the hippie", hippie, "TALK TO", nullptr, {"Varo to Happy Hippie: | Ho.", "Happy Hippie: | Yo, ho."}},
      {"TALK TO with no pole", {}, "TALK TO", nullptr, {}},
      {"OFFER FISHING POLE", snob, "OFFER", "btnRute", {"Snob: | I gotta better one!"}, snob},
      {"OFFER the money pole, no treasure seen", hippie, "OFFER", "btnAngel", {"Happy Hippie: | I gotta better one!"},
       hippie},
      {"OFFER the money pole after the treasure", hippieSaw, "OFFER", "btnAngel",
       {"Snob: | O.K. Let's change our fishing-poles!"},
       {{&G::gHasMoneyFishingPole, 0}, {&G::gHasFishingPole, kYes}, {&G::gHeroPose, 1}}},
      {"OFFER GOLD BAR DUMMY", {{&G::gHasGoldBarDummy, kYes}, {&G::gHasFishingPole, kYes}}, "OFFER", "btnGold",
       {"Varo: | That's my gold!"}, {{&G::gHasGoldBarDummy, kYes}}},
      {"OFFER anything else to the snob", {{&G::gHasTools, kYes}, {&G::gHasFishingPole, kYes}}, "OFFER", "btnTools",
       {"Snob: | I'm not interested in it."}},
      {"OFFER anything else to the hippie", {{&G::gHasTools, kYes}, {&G::gHasMoneyFishingPole, kYes}}, "OFFER",
       "btnTools", {"Happy Hippie: | I'm not interested in it."}},
      {"PULL", snob, "PULL", nullptr, {kRefusal}},
      {"too far", snob, "LOOK AT", nullptr, {kTooFar}, {}, false, 5480},
  };
  for (const Case& c : cases) Play(c, "Hafen", "HafenFischersFritze", 5900, 1630);
}

TEST(HarbourWater, EveryBranchInOrder) {
  // With the gold bar not carried, the money pole fishes it out, gives it back and sets
  // gHippieSawTreasure. While he still carries the bar there is nothing to catch, so the pole gets
  // only a remark. Once the hippie has seen it, throwing the bar in is refused and he keeps it.
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | It seems to be dirty."}, {{&G::gHeroPose, 1}}},
      {"the gold bar in", {{&G::gHasGoldBarDummy, kYes}}, "USE", "btnGold",
       {"Varo: | I hate snobs. Too bad that the hippie didn't see  this cool action. I'm sure he hates snobs, too."},
       {{&G::gHasGoldBarDummy, 0}, {&G::gHippieSawTreasure, 0}, {&G::gHeroPose, 1}}},
      {"the gold bar in after the hippie saw it", {{&G::gHasGoldBarDummy, kYes}, {&G::gHippieSawTreasure, kYes}},
       "USE", "btnGold", {kRefusal}, {{&G::gHasGoldBarDummy, kYes}}},
      {"the money pole, the gold bar carried", {{&G::gHasGoldBarDummy, kYes}, {&G::gHasMoneyFishingPole, kYes}},
       "USE", "btnAngel", {"Varo: | I would only fish light metal junk."}, {{&G::gHippieSawTreasure, 0}}},
      {"the money pole, the gold bar down there", {{&G::gHasMoneyFishingPole, kYes}}, "USE", "btnAngel",
       {"Happy Hippie: | Wow. Down there must be a treasure.", "Varo: | Snob!"},
       {{&G::gHasGoldBarDummy, kYes}, {&G::gHippieSawTreasure, kYes}, {&G::gHeroPose, 1}}},
      {"the fishing pole", {{&G::gHasFishingPole, kYes}}, "USE", "btnRute", {"Varo: | I'm not hungry."}},
      {"PICK UP", {}, "PICK UP", nullptr, {kRefusal}},
      {"too far", {}, "LOOK AT", nullptr, {kTooFar}, {}, false, 5900, 1270},
  };
  for (const Case& c : cases) Play(c, "Hafen", "HafenCoolWater", 5900, 1630);
}

// The beach question answered Yes: the outfit decides. Carried is -1, worn is 0.
TEST(HarbourCubicle, TheOutfitDecidesTheEnding) {
  struct Outfit {
    int16 towel, hat, glasses;
    int16 picture;  // 0: the end credits
  };
  // All eight combinations. With the towel, wearing both hat and glasses brings the credits,
  // glasses left off give 2, hat left off 3, both off 1. Without the towel the hat alone decides:
  // worn gives 5, merely carried gives 4, whatever the glasses.
  const Outfit outfits[] = {
      {kYes, 0, 0, 0},       {kYes, 0, kYes, 2}, {kYes, kYes, 0, 3}, {kYes, kYes, kYes, 1},
      {0, 0, 0, 5},          {0, kYes, 0, 4},    {0, kYes, kYes, 4}, {0, 0, kYes, 5},
  };
  for (const Outfit& o : outfits) {
    SCOPED_TRACE(std::to_string(o.towel) + "/" + std::to_string(o.hat) + "/" + std::to_string(o.glasses));
    Driver d;
    // The trunks are not listed and so count as worn; were they carried, he would walk out and the
    // question would not come.
    Enter(d, "Hafen", {{&G::gHasBeachTowel, o.towel}, {&G::gHasStrawHat, o.hat}, {&G::gHasGlasses, o.glasses}});
    d.g().gInCubicle = kYes;
    d.PlaceHero(4640, 1270);
    d.ExpectBox(QStringLiteral("Varo:"), QStringLiteral("To go to the beach or  not to go to the beach?"),
                tk::BoxAnswer::Yes);
    d.Act(QStringLiteral("USE"), QStringLiteral("HafenUmkleide"));
    if (o.picture == 0) {
      EXPECT_TRUE(d.ended());  // the credits ran to their end
      const auto& calls = d.host.calls();
      // Searches backwards from the credits window for the nearest music opened before it. A
      // reverse iterator made from credits begins at the entry just before it, so music opened
      // afterwards can't be mistaken for the piece in question.
      const auto credits = std::find(calls.begin(), calls.end(), "modal TheEnd");
      ASSERT_NE(credits, calls.end());
      const auto piece = std::find_if(std::make_reverse_iterator(credits), calls.rend(), [](const std::string& c) {
        return c.starts_with("music open");
      });
      ASSERT_NE(piece, calls.rend());
      EXPECT_TRUE(piece->ends_with("ZI95004.MID")) << *piece;
    } else {
      EXPECT_FALSE(d.ended());
      EXPECT_TRUE(d.game->puzzles->gameOver().shown());
      // The picture number is kept here while the ending is shown, which tells the five pictures
      // apart.
      EXPECT_EQ(d.g().gRedrawOnActivate, o.picture);
      EXPECT_EQ(d.line(), QStringLiteral("USE CUBICLE"));  // the ending keeps the line
      EXPECT_EQ(d.g().gInCubicle, kYes);
    }
  }
}

// The harbour as a player plays it: the gold bar in, fished out before the hippie's eyes,
// the poles swapped; later, in the cubicle, dressed for the beach.
TEST(Harbour, FromTheGoldBarToTheBeach) {
  Driver d;
  Enter(d, "Hafen",
        {{&G::gHasGoldBarDummy, kYes}, {&G::gHasMoneyFishingPole, kYes}, {&G::gHasBeachTowel, kYes},
         {&G::gHasStrawHat, kYes}, {&G::gHasGlasses, kYes}});
  // Kept for two comparisons: fishing must restore exactly this picture, and the swap must change
  // it.
  const QImage harbour = d.main().Background.picture();
  d.PlaceHero(5900, 1630);
  d.ActWith(QStringLiteral("USE"), QStringLiteral("btnGold"), QStringLiteral("HafenCoolWater"));
  EXPECT_FALSE(d.Thing(QStringLiteral("btnGold")).visible());
  // Needs the bar in the water from the sentence before. It also sets gHippieSawTreasure, without
  // which the offer below would be declined.
  d.ActWith(QStringLiteral("USE"), QStringLiteral("btnAngel"), QStringLiteral("HafenCoolWater"));
  EXPECT_TRUE(d.Thing(QStringLiteral("btnGold")).visible());
  EXPECT_EQ(d.main().Background.picture(), harbour);  // the line and the splash are gone again
  d.HoverOver(QStringLiteral("HafenFischersFritze"));
  d.ActWith(QStringLiteral("OFFER"), QStringLiteral("btnAngel"), QStringLiteral("HafenFischersFritze"));
  EXPECT_TRUE(d.Thing(QStringLiteral("btnRute")).visible());
  EXPECT_FALSE(d.Thing(QStringLiteral("btnAngel")).visible());
  EXPECT_NE(d.main().Background.picture(), harbour);  // the fisherman holds the money pole now
  EXPECT_EQ(d.g().gHeroPose, 1);
  EXPECT_TRUE(d.idle());

  // Back from the hotel with the trunks.
  d.g().gHasSwimmingTrunks = kYes;
  // The flag was set by hand, so the grid must be laid out again before the trunks can be clicked.
  d.game->panel->ArrangeInventory();
  d.PlaceHero(4640, 1270);
  d.Act(QStringLiteral("USE"), QStringLiteral("HafenUmkleide"));
  ASSERT_EQ(d.g().gInCubicle, kYes);
  // Clicking an item with USE inside the cubicle puts it on and takes it out of the grid. The verb
  // is chosen anew for each one. With trunks, hat and glasses worn and the towel carried, this is
  // the outfit that ends in the credits.
  for (const char* worn : {"btnBadehose", "btnHut", "btnBrille"}) {
    d.ChooseVerb(QStringLiteral("USE"));
    d.ClickOn(QString::fromLatin1(worn));
    EXPECT_FALSE(d.Thing(QString::fromLatin1(worn)).visible()) << worn;
  }
  d.Mark();
  d.ExpectBox(QStringLiteral("Varo:"), QStringLiteral("To go to the beach or  not to go to the beach?"),
              tk::BoxAnswer::Yes);
  d.Act(QStringLiteral("OPEN"), QStringLiteral("HafenUmkleide"));
  EXPECT_TRUE(d.ended());
  EXPECT_EQ(d.g().gCreditsRunning, 0);
}

}  // namespace
