/*
 * Checks the street in front of the playhouse: windows, bush, phone box, storm sewer and entrance.
 * Table rows cover the sentences said to the things, and a list of lattice points covers where
 * they answer. The fixture tests what shows only over several actions, such as a window that keeps
 * its sentence or a bush that gives dirt twice. The last test walks in from the house street and
 * gathers coins, paper and dirt on foot. Some results hang on an earlier step: the button before
 * the coins, the story before the entrance.
 */
#include <gtest/gtest.h>

#include "puzzles/BranchTable.h"
#include "toolkit/Bitmaps.h"

namespace {

using namespace table;

const char* const kRoom = "PlayHouse";
// Telephone, button and coin box are all reached from 380 + 17 * 420 = 7520; the paper needs a
// point two steps further right.
constexpr int kTopRow = 1270, kPhoneX = 7520;

TEST(PlayhouseWindow, EveryBranchInOrder) {
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | There's a girl."}, 2, {}},
      {"PUSH", {}, "PUSH", nullptr, {kRefusal}, 2, {}},
  };
  for (const Case& c : cases) Play(c, kRoom, "PlayFenster", 2480, 1630);
}

// Dirt comes only while he holds neither dirt nor glasses, and from LOOK AT, not from PICK UP.
TEST(PlayhouseBush, EveryBranchInOrder) {
  const Case cases[] = {
      {"LOOK AT gives dirt", {}, "LOOK AT", nullptr, {"Varo: | Wow! Now I've got my own dirt!"}, 2,
       {{&G::gHasDirt, kYes}}},
      {"LOOK AT holding dirt", {{&G::gHasDirt, kYes}}, "LOOK AT", nullptr, {kRefusal}, 2, {{&G::gHasDirt, kYes}}},
      {"LOOK AT holding the glasses", {{&G::gHasGlasses, kYes}}, "LOOK AT", nullptr, {kRefusal}, 2,
       {{&G::gHasDirt, 0}}},
      {"PICK UP", {}, "PICK UP", nullptr, {kRefusal}, 2, {{&G::gHasDirt, 0}}},
  };
  for (const Case& c : cases) Play(c, kRoom, "PlayBusch", 6260, kTopRow);
}

TEST(PlayhouseTelephone, EveryBranchInOrder) {
  const std::string noCall = "Varo: | I don't wanna call anybody.";
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | Just a telephone."}, 2, {}},
      {"USE", {}, "USE", nullptr, {noCall}, 2, {}},
      {"USE COINS WITH TELEPHONE", {{&G::gHasCoins, kYes}}, "USE", "btnCoins", {noCall}, 2, {{&G::gHasCoins, kYes}}},
      {"PICK UP", {}, "PICK UP", nullptr, {kRefusal}, 2, {}},
  };
  for (const Case& c : cases) Play(c, kRoom, "PlayTelefonzelle", kPhoneX, kTopRow);
}

// PUSH, USE and USE with an item all set gPhoneButtonPushed without a box. The coin box depends on
// that flag; a second push changes nothing and says so.
TEST(PlayhouseButton, EveryBranchInOrder) {
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | It seems that he'd like to be pushed."}, 2,
       {{&G::gPhoneButtonPushed, 0}}},
      {"PULL", {}, "PULL", nullptr, {kRefusal}, 2, {{&G::gPhoneButtonPushed, 0}}},
      {"PUSH", {}, "PUSH", nullptr, {}, 2, {{&G::gPhoneButtonPushed, kYes}}},
      {"USE", {}, "USE", nullptr, {}, 2, {{&G::gPhoneButtonPushed, kYes}}},
      {"USE PENCIL WITH BUTTON", {{&G::gHasPencil, kYes}}, "USE", "btnStift", {}, 2,
       {{&G::gPhoneButtonPushed, kYes}, {&G::gHasPencil, kYes}}},
      {"PUSH again", {{&G::gPhoneButtonPushed, kYes}}, "PUSH", nullptr, {"Varo: | This wouldn't do anything."}, 1,
       {{&G::gPhoneButtonPushed, kYes}}},
  };
  for (const Case& c : cases) Play(c, kRoom, "PlayTKnopf", kPhoneX, kTopRow);
}

// The coins need gPhoneButtonPushed set and gPhoneCoinsTaken clear. The last row sets both flags
// without gHasCoins: the box goes by the taken flag and not by what he holds, so coins he no
// longer has do not come back.
TEST(PlayhouseCoinBox, EveryBranchInOrder) {
  const std::string empty = "Varo: | It's empty.";
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | Just blank metal."}, 2, {}},
      {"PUSH", {{&G::gPhoneButtonPushed, kYes}}, "PUSH", nullptr, {kRefusal}, 2, {{&G::gHasCoins, 0}}},
      {"OPEN before the button", {}, "OPEN", nullptr, {empty}, 1, {{&G::gHasCoins, 0}}},
      {"OPEN after the button", {{&G::gPhoneButtonPushed, kYes}}, "OPEN", nullptr,
       {"Varo: | Oh. Some coins. Could be useful."}, 2, {{&G::gHasCoins, kYes}, {&G::gPhoneCoinsTaken, kYes}}},
      {"USE after the button", {{&G::gPhoneButtonPushed, kYes}}, "USE", nullptr,
       {"Varo: | Oh. Some coins. Could be useful."}, 2, {{&G::gHasCoins, kYes}}},
      {"OPEN once the coins are taken", {{&G::gPhoneButtonPushed, kYes}, {&G::gPhoneCoinsTaken, kYes}}, "OPEN",
       nullptr, {empty}, 1, {{&G::gHasCoins, 0}}},
  };
  for (const Case& c : cases) Play(c, kRoom, "PlayTBox", kPhoneX, kTopRow);
}

TEST(PlayhousePaper, EveryBranchInOrder) {
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | It says: Out of order."}, 2, {}},
      {"PICK UP", {}, "PICK UP", nullptr, {}, 2, {{&G::gHasPieceOfPaper, kYes}, {&G::gPhonePaperTaken, kYes}}},
      {"PULL", {}, "PULL", nullptr, {kRefusal}, 2, {{&G::gHasPieceOfPaper, 0}}},
  };
  for (const Case& c : cases) Play(c, kRoom, "PlayT3o", 8360, kTopRow);
  // 7520 is two steps short of the paper's point at 380 + 19 * 420 = 8360, so the same verb fails
  // here and the flag stays 0.
  Play({"PICK UP at the phone", {}, "PICK UP", nullptr, {kTooFar}, 1, {{&G::gHasPieceOfPaper, 0}}}, kRoom, "PlayT3o",
       kPhoneX, kTopRow);
}

// The fishing pole gets an answer of its own where the pencil is refused, but it brings no coin
// and he keeps the pole.
TEST(PlayhouseStormSewer, EveryBranchInOrder) {
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | Nothing special."}, 1, {}},
      {"the fishing pole", {{&G::gHasMoneyFishingPole, kYes}}, "USE", "btnAngel",
       {"Varo: | I wouldn't fish anything but rubbish."}, 1, {{&G::gHasMoneyFishingPole, kYes}, {&G::gHasCoin, 0}}},
      {"USE PENCIL WITH STORM SEWER", {{&G::gHasPencil, kYes}}, "USE", "btnStift", {kRefusal}, 1, {}},
      {"USE", {}, "USE", nullptr, {kRefusal}, 1, {}},
  };
  for (const Case& c : cases) Play(c, kRoom, "PlayGulli", 800, 1630);
}

// Two conditions guard the way in: the verb must be USE, and the story must have been told. OPEN
// is refused even after the story, and USE before it leaves him in the street.
TEST(PlayhouseEntrance, EveryBranchInOrder) {
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | It looks open."}, 2, {}},
      {"OPEN after the story", {{&G::gBarStoryTold, kYes}}, "OPEN", nullptr, {kRefusal}, 2,
       {{&G::gInPlayhouseStreet, kYes}}},
      {"USE before the story", {}, "USE", nullptr, {"Varo: | There's no reason."}, 1, {{&G::gInPlayhouseStreet, kYes}}},
      {"USE after the story", {{&G::gBarStoryTold, kYes}}, "USE", nullptr, {}, 4,
       {{&G::gInPlayhouseStreet, 0}, {&G::gInPlayhouseHall, kYes}}},
  };
  for (const Case& c : cases) Play(c, kRoom, "PlayEingang", 2900, kTopRow);
}

// The gates on the street's lattice (x = 380 + 420k; the top row y = 1270).
TEST(PlayhouseStreet, GatesAtTheLatticePoints) {
  // The bush answers from 5840 to 6680 and the entrance from 2900 to 3740, three points each, with
  // the points just outside listed as false. The storm sewer is reached from two rows, 1630 and
  // 1990.
  CheckGates(kRoom, {
                        {"PlayBusch", 5840, kTopRow, true},      {"PlayBusch", 6680, kTopRow, true},
                        {"PlayBusch", 5420, kTopRow, false},     {"PlayBusch", 7100, kTopRow, false},
                        {"PlayBusch", 6260, 1630, false},        {"PlayTelefonzelle", kPhoneX, kTopRow, true},
                        {"PlayTelefonzelle", kPhoneX, 1630, false}, {"PlayTKnopf", 7100, kTopRow, false},
                        {"PlayTBox", 7940, kTopRow, false},      {"PlayT3o", 8360, kTopRow, true},
                        {"PlayT3o", 8360, 1630, false},          {"PlayT3o", 7940, kTopRow, false},
                        {"PlayGulli", 800, 1630, true},          {"PlayGulli", 1220, 1990, true},
                        {"PlayGulli", 380, 1630, false},         {"PlayGulli", 1640, 1630, false},
                        {"PlayGulli", 800, kTopRow, false},      {"PlayEingang", 2900, kTopRow, true},
                        {"PlayEingang", 3740, kTopRow, true},    {"PlayEingang", 2480, kTopRow, false},
                        {"PlayEingang", 4160, kTopRow, false},   {"PlayEingang", 2900, 1630, false},
                    });
}

// GoogleTest makes a new fixture object for each test, so each one gets its own game, already in
// the street and with the random draw fixed.
class PlayhouseStreetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.Start();
    Enter(d, kRoom);  // from the house street: the girl is away, her window empty
    d.host.injectRandom(0.0);
  }
  Driver d;
};

TEST_F(PlayhouseStreetTest, TheWindowsAnswerFromAnywhereLeftOfTheEntrance) {
  ASSERT_TRUE(d.main().PlayGirlWeg.visible());
  struct Spot {
    int x, y;
  };
  // 2480 is the last column that works and 2900 the first that does not, so the 2500 below falls
  // between two lattice points. The spots also vary the row, which must make no difference.
  for (const Spot& s : {Spot{380, 1630}, Spot{2480, kTopRow}, Spot{2480, 2350}, Spot{2900, kTopRow}}) {
    for (const char* window : {"PlayFenster", "PlayGirlWeg"}) {
      SCOPED_TRACE(std::string(window) + " from " + std::to_string(s.x) + "," + std::to_string(s.y));
      d.PlaceHero(s.x, s.y);
      d.Act(QStringLiteral("LOOK AT"), QString::fromLatin1(window));
      const Lines boxes = d.Boxes();
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0] == kTooFar, s.x > 2500) << boxes[0];
      // The empty window leaves the sentence standing, so it is cleared before the next Act builds
      // a new one.
      d.game->panel->ResetSentence();
    }
  }
}

TEST_F(PlayhouseStreetTest, TheEmptyWindowKeepsTheSentenceButForARefusal) {
  const QString look = QStringLiteral("LOOK AT WINDOWS");
  d.PlaceHero(2900, kTopRow);
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("PlayGirlWeg"));
  EXPECT_EQ(d.Boxes(), Lines{kTooFar});
  EXPECT_EQ(d.line(), look);
  EXPECT_EQ(d.g().gVerbLookAt, kYes);

  d.PlaceHero(2480, kTopRow);
  d.ClickOn(QStringLiteral("PlayGirlWeg"));  // the same sentence still stands
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | Just windows (not MS® Windows(tm)!!)."});
  EXPECT_EQ(d.line(), look);
  EXPECT_EQ(d.g().gVerbLookAt, kYes);
  EXPECT_EQ(d.g().gHeroPose, 2);

  // A refusal does clear the sentence, unlike the two answers above.
  d.Act(QStringLiteral("PULL"), QStringLiteral("PlayGirlWeg"));
  EXPECT_EQ(d.Boxes(), Lines{kRefusal});
  EXPECT_TRUE(d.idle());
}

// Three looks from the bush's leftmost point: dirt, refusal, dirt. The boxes are read once at the
// end and must show all three in order.
TEST_F(PlayhouseStreetTest, TheBushGivesDirtAgainOnceTheGlassesAreGone) {
  d.PlaceHero(5840, kTopRow);
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("PlayBusch"));
  EXPECT_TRUE(d.Thing(QStringLiteral("btnDreck")).visible());
  d.g().gHasDirt = 0;
  d.g().gHasGlasses = kYes;  // looked at the dirt
  d.game->panel->ArrangeInventory();
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("PlayBusch"));
  EXPECT_EQ(d.g().gHasDirt, 0);
  d.g().gHasGlasses = 0;  // worn at the harbour
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("PlayBusch"));
  EXPECT_EQ(d.g().gHasDirt, kYes);
  EXPECT_EQ(d.Boxes(), (Lines{"Varo: | Wow! Now I've got my own dirt!", kRefusal, "Varo: | Wow! Now I've got my own dirt!"}));
}

TEST_F(PlayhouseStreetTest, ThePaperIsGoneFromThePhoneBoxOnceTaken) {
  const QImage withNote = d.main().Bild1.picture();
  d.PlaceHero(8360, kTopRow);
  d.Act(QStringLiteral("PICK UP"), QStringLiteral("PlayT3o"));
  // Comparing with the old picture as well proves that taking the paper changed something; the
  // bitmap below is converted because images of different formats do not compare equal.
  EXPECT_NE(d.main().Bild1.picture(), withNote);
  EXPECT_EQ(d.main().Bild1.picture(), tk::BuiltInBitmap(136).convertToFormat(d.main().Bild1.picture().format()));
  EXPECT_FALSE(d.Thing(QStringLiteral("PlayT3o")).visible());
  EXPECT_TRUE(d.Thing(QStringLiteral("btn3oNote")).visible());
}

TEST_F(PlayhouseStreetTest, TheEntranceOpensInFramesAndLeadsIntoTheHall) {
  d.g().gBarStoryTold = kYes;
  d.PlaceHero(3320, kTopRow);
  const int64_t start = d.host.nowMicros();
  d.Act(QStringLiteral("USE"), QStringLiteral("PlayEingang"));
  EXPECT_GT(d.host.nowMicros(), start);  // the frames took their time
  EXPECT_FALSE(d.main().PlayAni.visible());
  EXPECT_EQ(d.g().gInPlayhouseHall, kYes);
  EXPECT_TRUE(d.Thing(QStringLiteral("PlayInTyp")).visible());
  EXPECT_TRUE(d.idle());
}

// The phone box and the bush as a player finds them, walking in from the house street.
TEST(PlayhouseStreet, APlayerGetsCoinsPaperAndDirt) {
  Driver d;
  d.Start();
  d.WalkDown();
  // At most 12 steps, ended early by the flag once the street is reached; if he never gets there
  // the loop still ends and the ASSERT reports it.
  for (int i = 0; i < 12 && d.g().gInPlayhouseStreet != kYes; ++i) d.WalkRight();  // past the house door
  ASSERT_EQ(d.g().gInPlayhouseStreet, kYes);
  ASSERT_EQ(d.g().gFigureFront[0], 380);
  d.Mark();
  const auto act = [&](const char* verb, const char* thing) { Say(d, verb, nullptr, thing); };
  // Seventeen steps bring him to 7520 but not yet to the top row, so the coin box is still too far
  // until he steps up.
  d.WalkRight(17);
  act("OPEN", "PlayTBox");
  EXPECT_EQ(d.Boxes(), Lines{kTooFar});
  d.WalkUp();
  act("OPEN", "PlayTBox");
  act("PUSH", "PlayTKnopf");
  act("OPEN", "PlayTBox");
  act("PUSH", "PlayTKnopf");
  act("PICK UP", "PlayT3o");
  // Five sentences but four boxes, as the first push is silent.
  EXPECT_EQ(d.Boxes(), (Lines{"Varo: | It's empty.", "Varo: | Oh. Some coins. Could be useful.",
                              "Varo: | This wouldn't do anything.", kTooFar}));
  // Two steps right reach 8360 for the paper; later 8360 - 5 * 420 = 6260 is at the bush and 6260
  // - 8 * 420 = 2900 at the entrance.
  d.WalkDown();
  d.WalkRight(2);
  d.WalkUp();
  act("PICK UP", "PlayT3o");
  d.WalkDown();
  d.WalkLeft(5);
  d.WalkUp();
  act("LOOK AT", "PlayBusch");
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | Wow! Now I've got my own dirt!"});
  d.WalkLeft(8);
  // This walk never sets gBarStoryTold, so the entrance answers but does not open.
  act("USE", "PlayEingang");
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | There's no reason."});
  for (const char* item : {"btnCoins", "btn3oNote", "btnDreck"}) {
    EXPECT_TRUE(d.Thing(QString::fromLatin1(item)).visible()) << item;
  }
  EXPECT_TRUE(d.idle());
}

}  // namespace
