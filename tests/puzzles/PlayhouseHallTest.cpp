/*
 * Checks the playhouse hall and the girl's room behind its door. The table tests hand each row to
 * the shared Play with a room, a thing and the hero's point, and list the boxes and flags it must
 * bring. Separate tests follow what a single row can't show: the walk to the floor tiles, the
 * reach of the things, the pictures after several actions, and a whole pass through both rooms.
 * Paper, pencil and key depend on each other through the state flags, so the order of the actions
 * matters.
 */
#include <gtest/gtest.h>

#include "puzzles/BranchTable.h"
#include "scenes/PatchCatalogue.h"
#include "toolkit/Bitmaps.h"

namespace {

using namespace table;

const char* const kHall = "PlayInnen";
const char* const kGirlsRoom = "PlayInnen2";
// The door, the door split and the keyhole share this one point: 140 + 8 * 420 = 3500 and 2350 - 2
// * 360 = 1630.
constexpr int kDoorX = 3500, kDoorY = 1630;

const Lines kThrownOut = {"Girl to Varo: | Are you mad? Get out of here!!",
                          "Varo: | Women!! (Sorry to all women!!! the authors)"};

TEST(PlayhousePen, EveryBranchInOrder) {
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | It looks like a pencil."}, 2, {{&G::gHasPencil, 0}}},
      {"PICK UP", {}, "PICK UP", nullptr, {}, 2, {{&G::gHasPencil, kYes}, {&G::gPenTaken, kYes}}},
      {"PUSH", {}, "PUSH", nullptr, {kRefusal}, 2, {{&G::gPenTaken, 0}}},
  };
  for (const Case& c : cases) Play(c, kHall, "PlayInPen", 140, 1990);
}

// With the bill in hand TALK TO does the same as OFFER: both bribe the man and take the bill away.
// An offer of something else, the pencil here, is turned down and the item stays.
TEST(PlayhouseSleepingMan, EveryBranchInOrder) {
  const Lines bribe = {"Varo to sleepy man: | How about a $100-dream?", "Sleepy man to Varo: | OK."};
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | He's sleeping."}, 2, {}},
      {"TALK TO without the bill", {}, "TALK TO", nullptr, {"Varo: | There's no reason."}, 2,
       {{&G::gSleeperBribed, 0}}},
      {"TALK TO with the bill", {{&G::gHasHundredDollarBill, kYes}}, "TALK TO", nullptr, bribe, 2,
       {{&G::gSleeperBribed, kYes}, {&G::gHasHundredDollarBill, 0}}},
      {"OFFER $100 BILL", {{&G::gHasHundredDollarBill, kYes}}, "OFFER", "btnMoney", bribe, 2,
       {{&G::gSleeperBribed, kYes}, {&G::gHasHundredDollarBill, 0}}},
      {"OFFER PENCIL", {{&G::gHasPencil, kYes}}, "OFFER", "btnStift", {"Sleepy man to Varo: | I'm not interested in it."},
       2, {{&G::gSleeperBribed, 0}, {&G::gHasPencil, kYes}}},
      {"PUSH", {}, "PUSH", nullptr, {kRefusal}, 2, {}},
  };
  for (const Case& c : cases) Play(c, kHall, "PlayInTyp", 2660, 2350);
}

// The paper goes under the door only while the playhouse key is still missing. Once he has the key
// the sentence is refused and the paper stays with him.
TEST(PlayhouseDoorSplit, EveryBranchInOrder) {
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | Nothing special."}, 2, {}},
      {"the paper slid under", {{&G::gHasPieceOfPaper, kYes}}, "USE", "btn3oNote", {"Varo: | That's tricky!"}, 2,
       {{&G::gPaperUnderDoor, kYes}, {&G::gHasPieceOfPaper, 0}}},
      {"the paper, the key already got", {{&G::gHasPieceOfPaper, kYes}, {&G::gHasPlayhouseKey, kYes}}, "USE",
       "btn3oNote", {kRefusal}, 2, {{&G::gPaperUnderDoor, 0}, {&G::gHasPieceOfPaper, kYes}}},
      {"USE PENCIL WITH DOOR SPLIT", {{&G::gHasPencil, kYes}}, "USE", "btnStift", {kRefusal}, 2,
       {{&G::gPaperUnderDoor, 0}}},
      {"USE", {}, "USE", nullptr, {kRefusal}, 2, {}},
  };
  for (const Case& c : cases) Play(c, kHall, "PlayInTuerspalt", kDoorX, kDoorY);
}

// The key lets him in only when the girl is away and her room still holds something. With both the
// door key and the straw hat taken he is thrown out as if she were there; the last row has the hat
// alone and still gets in.
TEST(PlayhouseDoor, EveryBranchInOrder) {
  const std::string useKey = "Varo: | Use the key!";
  const Flags key = {{&G::gHasPlayhouseKey, kYes}};
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | Just a wooden door."}, 2, {}},
      {"USE", {}, "USE", nullptr, {useKey}, 2, {}},
      {"OPEN", {}, "OPEN", nullptr, {useKey}, 2, {}},
      {"USE PENCIL WITH DOOR", {{&G::gHasPencil, kYes}}, "USE", "btnStift", {useKey}, 2, {}},
      {"PUSH", {}, "PUSH", nullptr, {kRefusal}, 2, {}},
      {"the key, the girl in", {{&G::gHasPlayhouseKey, kYes}, {&G::gGirlAway, 0}}, "USE", "btnPlayKey", kThrownOut, 1,
       {{&G::gInPlayhouseHall, kYes}}},
      {"the key, the girl away", {{&G::gHasPlayhouseKey, kYes}, {&G::gGirlAway, kYes}}, "USE", "btnPlayKey", {}, 3,
       {{&G::gInGirlsRoom, kYes}}},
      {"the key, the girl away, her room cleared",
       {{&G::gHasPlayhouseKey, kYes}, {&G::gGirlAway, kYes}, {&G::gHasDoorKey, kYes}, {&G::gHasStrawHat, kYes}},
       "USE", "btnPlayKey", kThrownOut, 1, {{&G::gInPlayhouseHall, kYes}}},
      {"the key, the girl away, only the hat",
       {{&G::gHasPlayhouseKey, kYes}, {&G::gGirlAway, kYes}, {&G::gHasStrawHat, kYes}}, "USE", "btnPlayKey", {}, 3,
       {{&G::gInGirlsRoom, kYes}}},
  };
  for (const Case& c : cases) Play(c, kHall, "PlayInDoor", kDoorX, kDoorY);
}

// The pencil works only with the paper under the door and the key not yet got. Success gives back
// the paper but leaves gPaperUnderDoor set, so it is gHasPlayhouseKey that stops a second try. The
// playhouse key acts differently here than on the door: with the girl away it lets him in even
// when her room is cleared.
TEST(PlayhouseKeyhole, EveryBranchInOrder) {
  const std::string nothing = "Varo: | That wouldn't do anything.";
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | No, I've seen enough  keyholes in my life!"}, 1, {}},
      {"the door key", {{&G::gHasDoorKey, kYes}}, "USE", "btnKey", {"Varo: | My key opens not every door"}, 2, {}},
      {"the playhouse key, the girl away, her room cleared",
       {{&G::gHasPlayhouseKey, kYes}, {&G::gGirlAway, kYes}, {&G::gHasDoorKey, kYes}, {&G::gHasStrawHat, kYes}},
       "USE", "btnPlayKey", {}, 3, {{&G::gInGirlsRoom, kYes}}},
      {"the playhouse key, the girl in", {{&G::gHasPlayhouseKey, kYes}, {&G::gGirlAway, 0}}, "USE", "btnPlayKey",
       kThrownOut, 1, {{&G::gInPlayhouseHall, kYes}}},
      {"USE", {}, "USE", nullptr, {kRefusal}, 2, {}},
      {"the pencil, no paper under the door", {{&G::gHasPencil, kYes}}, "USE", "btnStift", {nothing}, 1,
       {{&G::gHasPlayhouseKey, 0}}},
      {"the pencil, the key already got",
       {{&G::gHasPencil, kYes}, {&G::gPaperUnderDoor, kYes}, {&G::gHasPlayhouseKey, kYes}}, "USE", "btnStift",
       {nothing}, 1, {{&G::gHasPieceOfPaper, 0}}},
      {"the pencil, the paper under the door", {{&G::gHasPencil, kYes}, {&G::gPaperUnderDoor, kYes}}, "USE",
       "btnStift", {"Varo: | I got it!"}, 2,
       {{&G::gHasPlayhouseKey, kYes}, {&G::gHasPieceOfPaper, kYes}, {&G::gPaperUnderDoor, kYes}}},
  };
  for (const Case& c : cases) Play(c, kHall, "PlayInSchluesselloch", kDoorX, kDoorY);
}

TEST(PlayhouseStrawHat, EveryBranchInOrder) {
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | Nothing special."}, 2, {}},
      {"PICK UP", {}, "PICK UP", nullptr, {"Varo: | Could be useful."}, 2, {{&G::gHasStrawHat, kYes}}},
      {"USE", {}, "USE", nullptr, {kRefusal}, 2, {{&G::gHasStrawHat, 0}}},
  };
  for (const Case& c : cases) Play(c, kGirlsRoom, "gZiHut", 4280, 1630);
}

// USE finds the key even when an item such as the pencil is named. Once he holds the key, a
// further look is refused.
TEST(PlayhouseMousehole, EveryBranchInOrder) {
  const Lines found = {"Varo: | Amazing. I found my spare door key!  Funy place for a key, isn't it?"};
  // The mousehole has two gate points, 4700 - 3 * 420 = 3440 and 4700 - 2 * 420 = 3860, and must
  // behave the same at both.
  for (int x : {3440, 3860}) {
    SCOPED_TRACE(x);
    const Case cases[] = {
        {"LOOK AT", {}, "LOOK AT", nullptr, found, 2, {{&G::gHasDoorKey, kYes}}},
        {"USE", {}, "USE", nullptr, found, 2, {{&G::gHasDoorKey, kYes}}},
        {"USE PENCIL WITH MOUSEHOLE", {{&G::gHasPencil, kYes}}, "USE", "btnStift", found, 2, {{&G::gHasDoorKey, kYes}}},
        {"LOOK AT with the key", {{&G::gHasDoorKey, kYes}}, "LOOK AT", nullptr, {kRefusal}, 2, {}},
        {"PICK UP", {}, "PICK UP", nullptr, {kRefusal}, 2, {{&G::gHasDoorKey, 0}}},
    };
    for (const Case& c : cases) Play(c, kGirlsRoom, "gZiMLoch", x, 1630);
  }
  Play({"LOOK AT from the hat", {}, "LOOK AT", nullptr, {kTooFar}, 1, {{&G::gHasDoorKey, 0}}}, kGirlsRoom, "gZiMLoch",
       4280, 1630);
}

// The gum is used up by the sentence: gHasUsedGum goes to 0 as gGumOnTiles is set. The rows start
// from the room's entry point.
TEST(PlayhouseFloorTiles, EveryBranchInOrder) {
  const Lines stuck = {"Girl (to herself): | My left foot tells me to clean up.  But I have to comb my hair FIRST!",
                       "Varo (to himself): | OK. Now she's hearing her own footsteps  and not my footsteps."};
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | Stop using this stupid LOOK AT button!!"}, 1, {}},
      {"USE", {}, "USE", nullptr, {kRefusal}, 1, {}},
      {"the gum", {{&G::gHasUsedGum, kYes}}, "USE", "btnGumg", stuck, 2,
       {{&G::gGumOnTiles, kYes}, {&G::gHasUsedGum, 0}}},
  };
  for (const Case& c : cases) Play(c, kGirlsRoom, "gZiBoden", 4280, 3070);
}

// Sticking the gum: he walks from where he stands toward the tiles, one step more each way
// than the distance, and not at all from the tiles' own column or row.
TEST(PlayhouseFloorTiles, TheWalkToTheTiles) {
  struct Walk {
    int fromX, fromY, toX, toY;
  };
  // The steps can be read off the numbers: 4280 - 5 * 420 = 2180 and 3070 - 3 * 360 = 1990, while
  // from the left 1760 + 3 * 420 = 3020. A start in the tiles' column holds back the walk upward
  // too, and one in their row the walk sideways.
  const Walk walks[] = {
      {4280, 3070, 2180, 1990},  // the entry point: five steps left, three up
      {4280, 2710, 2180, 1990}, {3860, 3070, 2180, 1990},
      {2180, 3070, 2180, 3070},  // the tiles' column
      {3440, 1990, 3440, 1990},  // their row
      {2600, 2350, 2600, 2350},  // no distance either way: nothing but the step of nothing
      {1760, 3070, 3020, 1990},  // from the left he walks past them
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(std::to_string(w.fromX) + "," + std::to_string(w.fromY));
    Driver d;
    d.Start();
    Enter(d, kGirlsRoom);
    d.PlaceHero(w.fromX, w.fromY);
    d.g().gHasUsedGum = kYes;
    d.game->panel->ArrangeInventory();
    d.ActWith(QStringLiteral("USE"), QStringLiteral("btnGumg"), QStringLiteral("gZiBoden"));
    EXPECT_EQ(d.g().gFigureFront[0], w.toX);
    EXPECT_EQ(d.g().gFigureFront[1], w.toY);
    // These checks hold for the rows without a step as well: the gum sticks and both boxes come
    // wherever he stands.
    EXPECT_EQ(d.g().gInGirlsRoom, kYes);
    EXPECT_EQ(d.g().gGumOnTiles, kYes);
    EXPECT_TRUE(d.main().Blinken.enabled());
    EXPECT_EQ(d.Boxes().size(), 2u);
  }
}

// The gates on the lattices of the hall (x = 140 + 420k, y = 2350 - 360k) and of the girl's
// room (x = 4700 - 420k, y = 3070 - 360k).
TEST(PlayhouseHall, GatesAtTheLatticePoints) {
  // The false rows sit one lattice step from a point that works. The tiles get a far point
  // instead, 4700 - 10 * 420 = 500, to show that they answer from across the room.
  CheckGates(kHall, {
                        {"PlayInPen", 140, 1990, true},          {"PlayInPen", 140, 2350, false},
                        {"PlayInPen", 560, 1990, false},         {"PlayInTyp", 2660, 2350, true},
                        {"PlayInTyp", 3080, 2350, false},        {"PlayInTyp", 2660, 1990, false},
                        {"PlayInDoor", kDoorX, kDoorY, true},    {"PlayInDoor", kDoorX, 1990, false},
                        {"PlayInDoor", 3920, kDoorY, false},     {"PlayInTuerspalt", kDoorX, kDoorY, true},
                        {"PlayInTuerspalt", 3080, kDoorY, false}, {"PlayInSchluesselloch", kDoorX, kDoorY, true},
                        {"PlayInSchluesselloch", kDoorX, 1990, false},
                    });
  CheckGates(kGirlsRoom, {
                             {"gZiHut", 4280, 1630, true},   {"gZiHut", 3860, 1630, false},
                             {"gZiHut", 4280, 1990, false},  {"gZiMLoch", 3020, 1630, false},
                             {"gZiMLoch", 3440, 1990, false}, {"gZiBoden", 500, 3070, true},
                         });
}

// Starts each test in the hall with the random draw fixed. The tests set their flags after that,
// so one that uses an item must call ArrangeInventory first.
class PlayhouseHallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.Start();
    Enter(d, kHall);
    d.host.injectRandom(0.0);
  }
  // Takes the thing before the item, the other way round from Say, so that the item can be left
  // out.
  void Act(const char* verb, const char* thing, const char* item = nullptr) { Say(d, verb, item, thing); }
  // Images of different formats do not compare equal, so the bitmap is converted to the format of
  // the picture it is held against.
  QImage hall() { return tk::BuiltInBitmap(117).convertToFormat(d.main().Bild1.picture().format()); }

  Driver d;
};

// Uses the split, the keyhole and the door in turn, and after each the hall must look as its plain
// bitmap does. The boxes are read before the key is used, so the lines of being thrown out are not
// among them.
TEST_F(PlayhouseHallTest, TheDoorPicturesComeAndGo) {
  d.PlaceHero(kDoorX, kDoorY);
  d.g().gHasPieceOfPaper = d.g().gHasPencil = kYes;
  d.g().gPenTaken = kYes;  // the hall's picture is bare once the pen is gone
  d.game->panel->ArrangeInventory();
  Act("USE", "PlayInTuerspalt", "btn3oNote");
  EXPECT_EQ(d.main().Bild1.picture(), hall()) << "the door stands as it was";
  Act("USE", "PlayInSchluesselloch", "btnStift");
  EXPECT_EQ(d.main().Bild1.picture(), hall());
  EXPECT_EQ(d.Boxes(), (Lines{"Varo: | That's tricky!", "Varo: | I got it!"}));
  EXPECT_TRUE(d.Thing(QStringLiteral("btnPlayKey")).visible());
  EXPECT_TRUE(d.Thing(QStringLiteral("btn3oNote")).visible());
  Act("USE", "PlayInDoor", "btnPlayKey");  // the girl is in
  EXPECT_EQ(d.main().Bild1.picture(), hall());
}

TEST_F(PlayhouseHallTest, ThePenStaysDrawnWhenThePaperGoesUnderTheDoorFirst) {
  const QImage withPen = d.main().Bild1.picture();
  // Asserted first, because the comparison below would prove little if the pen had not been drawn
  // to begin with.
  ASSERT_TRUE(Shows(d, kPenSprite));
  d.PlaceHero(kDoorX, kDoorY);
  d.g().gHasPieceOfPaper = kYes;
  d.game->panel->ArrangeInventory();
  Act("USE", "PlayInTuerspalt", "btn3oNote");
  EXPECT_EQ(d.main().Bild1.picture(), withPen);
  EXPECT_TRUE(d.Thing(QStringLiteral("PlayInPen")).visible());
}

// The hat is taken first here; finding the key afterwards must leave kHatGonePatch on the picture
// and not bring kKeyFoundPatch.
TEST_F(PlayhouseHallTest, TheKeyFoundInTheMouseholeLeavesTheHatGone) {
  Enter(d, kGirlsRoom);
  d.g().gGumOnTiles = kYes;
  d.PlaceHero(4280, 1630);
  d.Act(QStringLiteral("PICK UP"), QStringLiteral("gZiHut"));
  EXPECT_FALSE(d.Thing(QStringLiteral("gZiHut")).visible());
  EXPECT_TRUE(Shows(d, kHatGonePatch));
  d.WalkLeft();
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("gZiMLoch"));
  EXPECT_TRUE(Shows(d, kHatGonePatch));
  EXPECT_FALSE(Shows(d, kKeyFoundPatch));
  EXPECT_EQ(d.g().gHeroPose, 2);
  d.Act(QStringLiteral("USE"), QStringLiteral("gZiMLoch"));
  EXPECT_EQ(d.Boxes(), (Lines{"Varo: | Could be useful.",
                              "Varo: | Amazing. I found my spare door key!  Funy place for a key, isn't it?",
                              kRefusal}));
}

// Steps 12 to 18 of the story as a player makes them: from the street's entrance through
// the hall into the girl's room and out again with the key and the hat.
TEST(PlayhouseHall, APlayerGetsTheKeyAndTheHat) {
  Driver d;
  d.Start();
  Enter(d, "PlayHouse");
  GameState& g = d.g();
  // Without gBarStoryTold the entrance would answer USE with a box and keep him in the street.
  g.gBarStoryTold = kYes;
  g.gHasHundredDollarBill = g.gHasPieceOfPaper = g.gHasUsedGum = kYes;
  d.game->panel->ArrangeInventory();
  const auto act = [&](const char* verb, const char* thing, const char* item = nullptr) { Say(d, verb, item, thing); };

  d.WalkUp();
  d.WalkRight(6);
  act("USE", "PlayEingang");
  ASSERT_EQ(g.gInPlayhouseHall, kYes);
  ASSERT_EQ(g.gFigureFront[0], 140);
  // Up one row to the pen at 1990 and back, then 140 + 6 * 420 = 2660 to the sleeping man; two
  // more right and two up give the door's point.
  d.WalkUp();
  act("PICK UP", "PlayInPen");
  d.WalkDown();
  d.WalkRight(6);
  act("OFFER", "PlayInTyp", "btnMoney");
  EXPECT_EQ(g.gSleeperBribed, kYes);
  d.WalkRight(2);
  d.WalkUp(2);
  ASSERT_EQ(g.gFigureFront[1], kDoorY);
  // This first try comes before the paper lies under the door and must bring nothing but a box;
  // the second, after the paper, gets the key.
  act("USE", "PlayInSchluesselloch", "btnStift");
  act("USE", "PlayInTuerspalt", "btn3oNote");
  act("USE", "PlayInSchluesselloch", "btnStift");
  EXPECT_EQ(d.Boxes(), (Lines{"Varo to sleepy man: | How about a $100-dream?", "Sleepy man to Varo: | OK.",
                              "Varo: | That wouldn't do anything.", "Varo: | That's tricky!", "Varo: | I got it!"}));

  g.gGirlAway = kYes;  // as if he had gone out and come back while she was away
  act("USE", "PlayInDoor", "btnPlayKey");
  ASSERT_EQ(g.gInGirlsRoom, kYes);
  // The gum walks him from 4280, 3070 to 2180, 1990. One up and three right then make 3440, 1630
  // at the mousehole, and two more right 4280 at the hat.
  act("USE", "gZiBoden", "btnGumg");
  d.WalkUp();
  d.WalkRight(3);
  act("LOOK AT", "gZiMLoch");
  d.WalkRight(2);
  act("PICK UP", "gZiHut");
  EXPECT_EQ(d.Boxes(),
            (Lines{"Girl (to herself): | My left foot tells me to clean up.  But I have to comb my hair FIRST!",
                   "Varo (to himself): | OK. Now she's hearing her own footsteps  and not my footsteps.",
                   "Varo: | Amazing. I found my spare door key!  Funy place for a key, isn't it?",
                   "Varo: | Could be useful."}));
  d.Advance(2000);  // she combs her hair
  // 1630 + 4 * 360 = 3070, the row he came in on; a further step right leaves the room for the
  // hall.
  d.WalkDown(4);
  d.WalkRight();
  EXPECT_EQ(g.gInPlayhouseHall, kYes);
  // The paper is among them because fetching the key gave it back; the gum and the bill were used
  // up.
  for (const char* item : {"btnKey", "btnHut", "btnPlayKey", "btn3oNote", "btnStift"}) {
    EXPECT_TRUE(d.Thing(QString::fromLatin1(item)).visible()) << item;
  }
  EXPECT_FALSE(d.Thing(QStringLiteral("btnGumg")).visible());
  EXPECT_FALSE(d.Thing(QStringLiteral("btnMoney")).visible());
  EXPECT_TRUE(d.idle());
}

}  // namespace
