/*
 * Runs the game without a screen through a Driver and checks what sentences said to two things of
 * the park bring: the boxes, the state flags, the hero's pose and place, and the game-over form.
 * Two tests feed tables of cases to Play, which builds a new game for each row, so no row can lean
 * on another. The others check reach, the long telephone scene and a player's way on foot. Boxes()
 * is expected to hold what appeared since it was last read, so where it is read decides which
 * sentences a check covers.
 */
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "panel/Panel.h"
#include "puzzles/BranchTable.h"
#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "toolkit/Bitmaps.h"

namespace {

using namespace table::basics;

// Both points lie on the park's lattice: 4040 - 6 * 420 = 1520 and 4040 - 8 * 420 = 680, in the
// row 2470 - 3 * 360 = 1390. Ray's point is thus two steps left of the trash-can's.
constexpr int kBinX = 1520, kRayX = 680, kRow = 1390;  // the two gate points, on one row

void EnterPark(Driver& d) {
  d.Do([&] { d.game->scenes->GoToSideScene(QStringLiteral("Park")); });
  d.Mark();
}

// One sentence said to a thing of the park, and what it must bring.
struct Case {
  const char* name;
  // Pairs of a pointer to a state member and its value, written after the park is entered and
  // before the sentence is said.
  Flags given;
  const char* verb;
  const char* item;  // the first object of USE ... WITH or OFFER ... TO, or none
  Lines boxes;
  // Only the flags listed here are compared, so a row that must leave a flag alone has to name it
  // with its old value.
  Flags after;
  bool gameOver = false;
};

// Plays one row in a fresh game: into the park, onto the thing's gate point, flags set, sentence
// said, then the results compared. The hero is placed by hand, so walking is not part of what
// these rows test.
void Play(const Case& c, const char* thing, int x) {
  SCOPED_TRACE(c.name);
  Driver d;
  d.Start();
  EnterPark(d);
  d.PlaceHero(x, kRow);
  for (const auto& [field, value] : c.given) d.g().*field = value;
  // The flags were written straight into the state, so the panel is laid out again before Say
  // needs an item such as btnCoins.
  d.game->panel->ArrangeInventory();
  d.host.injectRandom(0.0);
  Say(d, c.verb, c.item, thing);
  EXPECT_EQ(d.Boxes(), c.boxes);
  EXPECT_EQ(d.g().gHeroPose, 2);  // turned to the thing before anything was said
  for (const auto& [field, value] : c.after) EXPECT_EQ(d.g().*field, value);
  const frmGameOver& over = d.game->puzzles->gameOver();
  EXPECT_EQ(over.shown(), c.gameOver);
  if (c.gameOver) {
    EXPECT_EQ(over.picture(), GameOverPicture::Police);
  }
  // A losing row must hide the main form as well as show the game-over form.
  EXPECT_EQ(d.main().shown(), !c.gameOver);
  EXPECT_TRUE(d.idle()) << "line: " << d.line().toStdString();
}

// LOOK AT yields the newspaper only while three flags are clear: newspaper held, package held,
// package in the bus-stop bin. Each of the first three rows sets one of them and must find the can
// empty. Throwing in the package ends the game and leaves gPackageInBusBin at 0, because this can
// is not the one at the bus stop.
TEST(ParkTrashCan, EveryBranchInOrder) {
  const std::string empty = "Varo: | It's empty.";
  const Case cases[] = {
      {"LOOK AT holding the newspaper", {{&G::gHasNewspaper, kYes}}, "LOOK AT", nullptr, {empty}, {}},
      {"LOOK AT holding the package", {{&G::gHasPackage, kYes}}, "LOOK AT", nullptr, {empty}, {{&G::gHasNewspaper, 0}}},
      {"LOOK AT once the package is in the bus-stop bin",
       {{&G::gPackageInBusBin, kYes}},
       "LOOK AT",
       nullptr,
       {empty},
       {{&G::gHasNewspaper, 0}}},
      {"LOOK AT takes the newspaper",
       {},
       "LOOK AT",
       nullptr,
       {"Varo: | There's a newspaper in it. I take it. Maybe  I'll be bored in the bus - I can read it there."},
       {{&G::gHasNewspaper, kYes}}},
      {"the microfilm thrown in",
       {{&G::gHasMicrofilm, kYes}},
       "USE",
       "btnMicrofilm",
       {},
       {{&G::gHasMicrofilm, kYes}},
       true},
      {"the package thrown in", {{&G::gHasPackage, kYes}}, "USE", "btnParcel", {}, {{&G::gPackageInBusBin, 0}}, true},
      {"USE COINS WITH TRASH-CAN",
       {{&G::gHasCoins, kYes}},
       "USE",
       "btnCoins",
       {"Varo: | I don't want to."},
       {{&G::gHasCoins, kYes}}},
      {"USE without an item", {}, "USE", nullptr, {"Varo: | I don't want to."}, {}},
      {"PICK UP", {}, "PICK UP", nullptr, {kRefusal}, {{&G::gHasNewspaper, 0}}},
  };
  for (const Case& c : cases) Play(c, "ParkBin", kBinX);
}

// Any one of four flags makes LOOK AT recognise Ray, hence one row for each. TALK TO falls back to
// small talk before the package is in the bin and again after the deal; the state between the two
// starts the telephone call, which has its own test below.
TEST(ParkUglyMan, EveryBranchInOrder) {
  const std::string ray = "Varo: | This seems to be Ray.";
  const Lines smallTalk = {"Varo to ugly man: | Nice weather today!", "Ugly man to Varo: | Hmpf."};
  const Case cases[] = {
      {"LOOK AT a stranger", {}, "LOOK AT", nullptr, {"Varo: | I don't know this man."}, {}},
      {"LOOK AT with the microfilm", {{&G::gHasMicrofilm, kYes}}, "LOOK AT", nullptr, {ray}, {}},
      {"LOOK AT with the bill", {{&G::gHasHundredDollarBill, kYes}}, "LOOK AT", nullptr, {ray}, {}},
      {"LOOK AT once the sleeper is bribed", {{&G::gSleeperBribed, kYes}}, "LOOK AT", nullptr, {ray}, {}},
      {"LOOK AT once the package is in the bin", {{&G::gPackageInBusBin, kYes}}, "LOOK AT", nullptr, {ray}, {}},
      {"OFFER MICROFILM, even after the deal",
       {{&G::gHasMicrofilm, kYes}, {&G::gRayDealDone, kYes}},
       "OFFER",
       "btnMicrofilm",
       {},
       {},
       true},
      {"OFFER 'PACKAGE'", {{&G::gHasPackage, kYes}}, "OFFER", "btnParcel", {}, {}, true},
      {"OFFER COINS",
       {{&G::gHasCoins, kYes}},
       "OFFER",
       "btnCoins",
       {"Ray to Varo: | I'm not interested in it."},
       {{&G::gHasCoins, kYes}}},
      {"TALK TO before the package is in the bin", {}, "TALK TO", nullptr, smallTalk, {{&G::gRayDealDone, 0}}},
      {"TALK TO after the deal",
       {{&G::gPackageInBusBin, kYes}, {&G::gRayDealDone, kYes}},
       "TALK TO",
       nullptr,
       smallTalk,
       {}},
      {"PULL", {}, "PULL", nullptr, {kRefusal}, {}},
  };
  for (const Case& c : cases) Play(c, "ParkDealer", kRayX);
}

// The park's lattice: x = 4040 - 420k, y = 2470 - 360k; each thing takes one point only.
TEST(Park, GatesAreSinglePoints) {
  // The last field says whether the thing must answer from that point. The false rows are
  // neighbours one lattice step away, such as 1520 + 420 = 1940 for the trash-can.
  const std::vector<GatePoint> points = {
      {"ParkBin", kBinX, kRow, true},           {"ParkBin", kBinX + 420, kRow, false},
      {"ParkBin", kBinX - 420, kRow, false},    {"ParkBin", kBinX, kRow + 360, false},
      {"ParkDealer", kRayX, kRow, true},        {"ParkDealer", kRayX + 420, kRow, false},
      {"ParkDealer", kRayX, kRow - 360, false},
  };
  Driver d;
  d.Start();
  EnterPark(d);
  d.g().gHasNewspaper = kYes;  // the trash-can only answers
  CheckGates(d, points);
}

TEST(Park, TheTelephoneCallSettlesTheDeal) {
  Driver d;
  d.Start();
  EnterPark(d);
  d.PlaceHero(kRayX, kRow);
  d.g().gPackageInBusBin = kYes;
  Main& m = d.main();
  const int cursorBefore = d.host.cursorCounter();

  // Ray's line is heard in the park, the answer at the far end; the pointer shows for both.
  struct Seen {
    bool sceneShown, poleShown;
    int16 pose;
    int cursor;
    QImage background;
  } atRay{}, atQV{};
  // Builds a callback that runs while a box is open and copies the state of that moment into atRay
  // or atQV. After Act has returned, the far end's background could no longer be seen.
  const auto look = [&](Seen& seen) {
    return [&] {
      seen = {m.Bild1.visible(), m.ParkPfahl.visible(), d.g().gHeroPose, d.host.cursorCounter(),
              m.Background.picture()};
    };
  };
  // Replies are queued in the order the boxes appear, so the empty one for the poem must come
  // first or atRay would be filled too early.
  d.host.expectBox({});  // the poem
  tk::HeadlessHost::BoxReply rayLine, qvLine;
  rayLine.during = look(atRay);
  qvLine.during = look(atQV);
  d.host.expectBox(rayLine);
  d.host.expectBox(qvLine);
  d.Act(QStringLiteral("TALK TO"), QStringLiteral("ParkDealer"));

  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(d.Boxes(), (Lines{"Varo to Ray: | For the bus you need no cash  'cause you look in the trash.  There you "
                              "can find some precious news  Which a computer freak can surely use.",
                              "Ray to Q.V. (via mobile telephone): | Hi Q.V.! I've got a little poem for you...",
                              "Q.V. to Ray (via mobile telephone): | I got it, Ray! I got it, Ray!  Now I can speed up "
                              "my Windows..."}));
  EXPECT_TRUE(atRay.sceneShown);
  EXPECT_TRUE(atRay.poleShown);
  EXPECT_EQ(atRay.pose, 3);  // he turned left to watch; walking was never blocked
  EXPECT_EQ(atRay.cursor, cursorBefore);
  EXPECT_FALSE(atQV.sceneShown);
  EXPECT_FALSE(atQV.poleShown);
  EXPECT_EQ(atQV.background, tk::BuiltInBitmap(116));
  EXPECT_EQ(atQV.cursor, cursorBefore);

  // From here on the park must be on screen again, with the deal recorded and the hero moved to
  // 680 + 2 * 420 = 1520.
  EXPECT_EQ(d.g().gRayDealDone, kYes);
  EXPECT_EQ(d.g().gParkPoleKept, 0);
  EXPECT_EQ(d.g().gFigureFront[0], kBinX);  // two steps right: the trash-can's point
  EXPECT_EQ(d.g().gFigureFront[1], kRow);
  EXPECT_EQ(d.g().gHeroPose, 3);
  EXPECT_EQ(d.host.cursorCounter(), cursorBefore);
  for (const char* name : {"ParkBin", "ParkDealer"})
    EXPECT_TRUE(d.game->panel->Hotspot(QString::fromLatin1(name)).visible());
  EXPECT_TRUE(m.ParkPfahl.visible());
  EXPECT_TRUE(m.Bild1.visible());
  EXPECT_EQ(m.Background.picture(), tk::BuiltInBitmap(120));
  EXPECT_EQ(m.Bild1.picture(), tk::BuiltInBitmap(119));  // the hero is drawn at his next step
  EXPECT_TRUE(d.game->scenes->pictures().imgTemp.picture().isNull());
  EXPECT_EQ(d.host.beeps(), 0);
  EXPECT_TRUE(d.idle());

  d.Act(QStringLiteral("TALK TO"), QStringLiteral("ParkDealer"));
  EXPECT_EQ(d.Boxes(), Lines{kTooFar});  // he stands at the trash-can now
}

// As a player: into the park, up to the trash-can, the newspaper; later, with the package
// in the bus-stop bin, over to Ray.
TEST(Park, ThePlayerFetchesTheNewspaperAndTalksRayIntoTheDeal) {
  Driver d;
  d.Start();
  EnterPark(d);
  ASSERT_EQ(d.g().gFigureFront[0], 4040);
  // Six steps left in all give 4040 - 6 * 420 = 1520, the trash-can's point.
  d.WalkUp();  // round the lawn: up, left, up again, and along the path
  d.WalkLeft();
  d.WalkUp();
  d.WalkLeft(5);
  ASSERT_EQ(d.g().gFigureFront[0], kBinX);
  ASSERT_EQ(d.g().gFigureFront[1], kRow);
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("ParkBin"));
  EXPECT_EQ(d.Boxes().size(), 1u);
  EXPECT_TRUE(d.Thing(QStringLiteral("btnZeitung")).visible());
  // The newspaper is held now, so the same sentence finds the can empty.
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("ParkBin"));
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | It's empty."});

  d.WalkLeft(2);
  d.Act(QStringLiteral("TALK TO"), QStringLiteral("ParkDealer"));
  EXPECT_EQ(d.Boxes(), (Lines{"Varo to ugly man: | Nice weather today!", "Ugly man to Varo: | Hmpf."}));

  // The microfilm wrapped and dropped at the bus stop.
  d.g().gHasNewspaper = 0;
  d.g().gPackageInBusBin = kYes;
  d.game->panel->ArrangeInventory();
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("ParkDealer"));
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | This seems to be Ray."});
  d.Act(QStringLiteral("TALK TO"), QStringLiteral("ParkDealer"));
  EXPECT_EQ(d.Boxes().size(), 3u);
  EXPECT_EQ(d.g().gRayDealDone, kYes);
  // The call left him at 1520, so this step ends at 1100.
  d.WalkLeft();  // his next step draws him again
  EXPECT_EQ(d.g().gFigureFront[0], kBinX - 420);
  EXPECT_EQ(d.g().gHeroPose, 3);
}

}  // namespace
