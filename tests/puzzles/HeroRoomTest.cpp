/*
 * Plays the hero's room with its suitcase, cord, console, two drawers and safe. The tables give,
 * for each hotspot, a sentence, the flags set beforehand, and the boxes and flags expected
 * afterwards, played from the spot where the hotspot is in reach. The fixture's tests follow what
 * a single row can't show: the hero's steps, the patches drawn over the room, and what one
 * sentence leaves for the next. The last test clears the room in one go, in an order that matters:
 * a drawer holds the code for the safe, and the safe holds the scissor for the cord.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "puzzles/BranchTable.h"
#include "scenes/PatchCatalogue.h"

namespace {

using namespace table;

const char* const kRoom = "HalliGalli";
const std::string kAlwaysLookAt = "Varo: | You're mad, you're saying always look at!";
// Both lie on the room's lattice: 4640 - 5 * 420 = 2540 and 2350 - 2 * 360 = 1630.
constexpr int kDrawersX = 2540, kBackRow = 1630;

TEST(HeroRoomSuitcase, EveryBranchInOrder) {
  // A row reads: label, flags before, verb, inventory control or nullptr, boxes, a number, flags
  // after. The number agrees with gHeroPose where a later test reads it at a drawer: 4 after OPEN,
  // 2 after PICK UP. Rows that change nothing still name the flag, to show that it stayed at 0.
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | That's my packed suitcase."}, 2, {{&G::gHasCase, 0}}},
      {"PICK UP", {}, "PICK UP", nullptr, {}, 2, {{&G::gHasCase, kYes}}},
      {"OPEN", {}, "OPEN", nullptr, {"Varo: | Actually...I don't know where the key is."}, 2, {{&G::gHasCase, 0}}},
      {"USE", {}, "USE", nullptr, {kRefusal}, 2, {{&G::gHasCase, 0}}},
  };
  for (const Case& c : cases) Play(c, kRoom, "ZiCase", 440, 2350);
}

TEST(HeroRoomCord, EveryBranchInOrder) {
  const std::string likeIt = "Varo: | I like it the way it is.";
  // btnSunoil is the control used with gHasScissor, whatever its name says. The scissor cuts the
  // cord without a word and is kept. The pencil gets the same answer as USE with no item, so an
  // unsuitable item has no branch of its own here.
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | A long cord, my lord."}, 2, {}},
      {"USE SCISSOR WITH CORD", {{&G::gHasScissor, kYes}}, "USE", "btnSunoil", {}, 2,
       {{&G::gHasCord, kYes}, {&G::gHasScissor, kYes}}},
      {"PICK UP", {}, "PICK UP", nullptr, {"Varo: | It's fixed!"}, 2, {{&G::gHasCord, 0}}},
      {"PULL", {}, "PULL", nullptr, {likeIt}, 2, {{&G::gHasCord, 0}}},
      {"USE", {}, "USE", nullptr, {likeIt}, 2, {{&G::gHasCord, 0}}},
      {"USE PENCIL WITH CORD is only USE", {{&G::gHasPencil, kYes}}, "USE", "btnStift", {likeIt}, 2,
       {{&G::gHasCord, 0}}},
      {"CLOSE", {}, "CLOSE", nullptr, {kRefusal}, 2, {}},
  };
  for (const Case& c : cases) Play(c, kRoom, "ZiSchnur", 1700, kBackRow);
}

TEST(HeroRoomSegendo, EveryBranchInOrder) {
  // USE expects no box, so this row shows only that the sentence isn't refused. What it starts and
  // what it redraws is checked in TheConsoleStartsSolitaireAndRedrawsTheRoomFromTheFlags.
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr,
       {"Varo: | That's what I call 'state-of-the-art': MS® Windows(tm) for Segendo(tm)."}, 4, {}},
      {"USE", {}, "USE", nullptr, {}, 4, {}},
      {"PUSH", {}, "PUSH", nullptr, {kRefusal}, 4, {}},
  };
  for (const Case& c : cases) Play(c, kRoom, "ZiSegendo", 6320, 2350);
}

// Each drawer's state: 0 shut with its thing inside, -1 open, 1 emptied.
TEST(HeroRoomDrawers, EveryBranchInOrder) {
  const std::string leer = "Varo: | It's already leer!";
  // Pointers to members let one table serve both drawers. They differ in the hotspot, the two
  // flags and the remark on taking: the magnet gets one, the code none.
  struct Drawer {
    const char* hotspot;
    int16 G::*state;
    int16 G::*item;
    Lines taken;
  };
  const Drawer drawers[] = {
      {"ZiSchub1", &G::gDrawer1State, &G::gHasMagnet, {"Varo: | That's a big one!"}},
      {"ZiSchub2", &G::gDrawer2State, &G::gHasCode, {}},
  };
  for (const Drawer& dr : drawers) {
    SCOPED_TRACE(dr.hotspot);
    // kYes serves as the open state. OPEN or PULL leads from 0 to kYes, CLOSE or PUSH leads back
    // to 0, and PICK UP leads from kYes to 1. From 1 there is no way back in these rows: OPEN and
    // PICK UP only get the line that it's empty, and the item isn't given a second time.
    const Case cases[] = {
        {"LOOK AT", {}, "LOOK AT", nullptr, {kAlwaysLookAt}, 2, {{dr.state, 0}}},
        {"LOOK AT emptied", {{dr.state, 1}}, "LOOK AT", nullptr, {kAlwaysLookAt}, 2, {{dr.state, 1}}},
        {"OPEN emptied", {{dr.state, 1}}, "OPEN", nullptr, {leer}, 2, {{dr.state, 1}}},
        {"PICK UP emptied", {{dr.state, 1}}, "PICK UP", nullptr, {leer}, 2, {{dr.state, 1}, {dr.item, 0}}},
        {"OPEN", {}, "OPEN", nullptr, {}, 4, {{dr.state, kYes}}},
        {"PULL", {}, "PULL", nullptr, {}, 4, {{dr.state, kYes}}},
        {"CLOSE", {{dr.state, kYes}}, "CLOSE", nullptr, {}, 4, {{dr.state, 0}}},
        {"PUSH", {{dr.state, kYes}}, "PUSH", nullptr, {}, 4, {{dr.state, 0}}},
        {"PICK UP the thing", {{dr.state, kYes}}, "PICK UP", nullptr, dr.taken, 2, {{dr.state, 1}, {dr.item, kYes}}},
        {"OPEN open", {{dr.state, kYes}}, "OPEN", nullptr, {kRefusal}, 2, {{dr.state, kYes}}},
        {"CLOSE shut", {}, "CLOSE", nullptr, {kRefusal}, 2, {{dr.state, 0}}},
        {"PICK UP shut", {}, "PICK UP", nullptr, {kRefusal}, 2, {{dr.state, 0}, {dr.item, 0}}},
        {"TALK TO", {{dr.state, kYes}}, "TALK TO", nullptr, {kRefusal}, 2, {{dr.state, kYes}}},
    };
    for (const Case& c : cases) Play(c, kRoom, dr.hotspot, kDrawersX, kBackRow);
  }
}

// The safe: 0 behind the painting, 1 shut, 2 open and full, 5 emptied.
TEST(HeroRoomSafe, EveryBranchInOrder) {
  const std::string needCode = "Varo: | I need the code.";
  // The state decides what the hotspot stands for, and so which sentences work. PULL or PICK UP
  // takes the painting and leads from 0 to 1, the code leads from 1 to 2 and is used up, and PICK
  // UP leads from 2 to 5 with three things gained. In state 5 OPEN asks for the code just as in
  // state 1, but PICK UP is refused, so the contents can't be taken twice.
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {kAlwaysLookAt}, 4, {}},
      {"OPEN SAFE, shut", {{&G::gSafeState, 1}}, "OPEN", nullptr, {needCode}, 4, {{&G::gSafeState, 1}}},
      {"OPEN SAFE, emptied", {{&G::gSafeState, 5}}, "OPEN", nullptr, {needCode}, 4, {{&G::gSafeState, 5}}},
      {"OPEN PAINTING", {}, "OPEN", nullptr, {kRefusal}, 4, {{&G::gSafeState, 0}}},
      {"OPEN SAFE CONTENTS", {{&G::gSafeState, 2}}, "OPEN", nullptr, {kRefusal}, 4, {{&G::gSafeState, 2}}},
      {"PULL PAINTING", {}, "PULL", nullptr, {"Varo: | Could be useful..."}, 4,
       {{&G::gSafeState, 1}, {&G::gHasPainting, kYes}}},
      {"PICK UP PAINTING", {}, "PICK UP", nullptr, {"Varo: | Could be useful..."}, 4,
       {{&G::gSafeState, 1}, {&G::gHasPainting, kYes}}},
      {"PULL SAFE", {{&G::gSafeState, 1}}, "PULL", nullptr, {kRefusal}, 4, {{&G::gSafeState, 1}}},
      {"USE CODE WITH PAINTING", {{&G::gHasCode, kYes}}, "USE", "btnZettel", {kRefusal}, 4,
       {{&G::gSafeState, 0}, {&G::gHasCode, kYes}}},
      {"USE CODE WITH SAFE", {{&G::gSafeState, 1}, {&G::gHasCode, kYes}}, "USE", "btnZettel", {}, 4,
       {{&G::gSafeState, 2}, {&G::gHasCode, 0}}},
      {"PICK UP SAFE CONTENTS", {{&G::gSafeState, 2}}, "PICK UP", nullptr, {"Varo: | Shit. I left the code in the safe!"},
       4, {{&G::gSafeState, 5}, {&G::gHasScissor, kYes}, {&G::gHasTools, kYes}, {&G::gHasGoldBarDummy, kYes}}},
      {"PICK UP SAFE, emptied", {{&G::gSafeState, 5}}, "PICK UP", nullptr, {kRefusal}, 4,
       {{&G::gSafeState, 5}, {&G::gHasScissor, 0}}},
      {"USE PAINTING WITH SAFE", {{&G::gSafeState, 1}, {&G::gHasPainting, kYes}}, "USE", "btnPainting",
       {"Varo: | I better keep it."}, 4, {{&G::gSafeState, 1}, {&G::gHasPainting, kYes}}},
      {"USE SAFE", {{&G::gSafeState, 1}}, "USE", nullptr, {kRefusal}, 4, {{&G::gSafeState, 1}}},
  };
  for (const Case& c : cases) Play(c, kRoom, "ZiSafe", 6320, kBackRow);
}

// The gates on the room's lattice (x = 4640 - 420k, y = 2350 - 360k).
TEST(HeroRoom, GatesAtTheLatticePoints) {
  // Each true row is the hotspot's own spot, and the false rows lie one step away from it: 440 is
  // k = 10, and 860, k = 9, is already too far. The right side of the room has negative k, 6320
  // being k = -4. The drawers' left neighbour, 2120, is left out because the hero steps up from
  // there by himself.
  CheckGates(kRoom, {
                        {"ZiCase", 440, 2350, true},     {"ZiCase", 860, 2350, false},
                        {"ZiCase", 440, 1990, false},    {"ZiSchnur", 1700, kBackRow, true},
                        {"ZiSchnur", 1700, 1990, false}, {"ZiSchnur", 2120, kBackRow, false},
                        {"ZiSegendo", 6320, 2350, true}, {"ZiSegendo", 5900, 2350, false},
                        {"ZiSegendo", 6320, 1990, false}, {"ZiSafe", 6320, kBackRow, true},
                        {"ZiSafe", 5900, kBackRow, false}, {"ZiSafe", 6320, 1990, false},
                        {"ZiSchub1", 2960, kBackRow, false}, {"ZiSchub2", 2540, 1990, false},
                    });
}

// A room fixture for the pictures and the steps.
class HeroRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.Start();
    Enter(d, kRoom);
    // A fixed random number makes the runs repeatable.
    d.host.injectRandom(0.0);
  }
  // Takes the thing before the item, so that the item can be left out; Say wants them the other
  // way round.
  void Act(const char* verb, const char* thing, const char* item = nullptr) { Say(d, verb, item, thing); }
  int x() { return d.g().gFigureFront[0]; }
  int y() { return d.g().gFigureFront[1]; }
  bool Visible(const char* hotspot) { return d.Thing(QString::fromLatin1(hotspot)).visible(); }

  Driver d;
};

TEST_F(HeroRoomTest, TheDrawersStepTheHeroOnAndOffTheirSpot) {
  // From one step to the left he steps up to them first, whatever the sentence.
  d.PlaceHero(2120, kBackRow);
  Act("LOOK AT", "ZiSchub2");
  EXPECT_EQ(d.Boxes(), Lines{kAlwaysLookAt});
  EXPECT_EQ(x(), kDrawersX);

  // Opening leaves him a step back, looking at the drawer; taking leaves him in front of it.
  d.PlaceHero(2120, kBackRow);
  Act("OPEN", "ZiSchub1");
  EXPECT_EQ(x(), 2120);
  EXPECT_EQ(d.g().gHeroPose, 4);
  EXPECT_EQ(d.g().gDrawer1State, kYes);
  d.HoverOver(QStringLiteral("ZiSchub1"));
  // He stands at 2120 again after opening, so this sentence first takes him forward by 420 to
  // 2540, and this time he stays there.
  Act("PICK UP", "ZiSchub1");
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | That's a big one!"});
  EXPECT_EQ(x(), kDrawersX);
  EXPECT_EQ(d.g().gHeroPose, 2);
  EXPECT_EQ(d.g().gHasMagnet, kYes);
  EXPECT_TRUE(d.idle());

  // From anywhere else they are too far away.
  for (const auto& [px, py] : {std::pair{2960, kBackRow}, std::pair{1700, kBackRow}, std::pair{2540, 1990}}) {
    // 2960 is one step to the right, 1700 two to the left and 1990 one row off. The check on x
    // shows that he is refused where he stands, without being moved first.
    d.PlaceHero(px, py);
    Act("LOOK AT", "ZiSchub1");
    EXPECT_EQ(d.Boxes(), Lines{kTooFar});
    EXPECT_EQ(x(), px);
    EXPECT_TRUE(d.idle());
  }
}

TEST_F(HeroRoomTest, EachDrawerKeepsTheOtherDrawnOpen) {
  d.PlaceHero(kDrawersX, kBackRow);
  Act("OPEN", "ZiSchub1");
  EXPECT_TRUE(Shows(d, kUpperDrawerOpenPatch));
  // Opening left him a step back, at 2120. This puts him on the drawers' spot again, and the same
  // holds for the walks after the next sentences.
  d.WalkRight();
  Act("OPEN", "ZiSchub2");  // only the lower front, the upper one stays open above it
  EXPECT_TRUE(Shows(d, kUpperDrawerOpenPatch));
  EXPECT_TRUE(Shows(d, kLowerDrawerOpenBelowPatch));
  d.WalkRight();
  Act("CLOSE", "ZiSchub1");  // its shut front, and the lower one open again
  EXPECT_TRUE(Shows(d, kLowerDrawerOpenPatch));
  EXPECT_EQ(d.g().gDrawer1State, 0);
  d.WalkRight();
  Act("OPEN", "ZiSchub1");
  d.WalkRight();
  Act("PICK UP", "ZiSchub2");  // the code; the upper one is pasted open again
  EXPECT_TRUE(Shows(d, kUpperDrawerOpenPatch));
  EXPECT_EQ(d.g().gHasCode, kYes);
  EXPECT_EQ(d.g().gDrawer2State, 1);
  // Neither moving the drawers nor taking the code brings up a box, so the whole sequence stays
  // silent.
  EXPECT_EQ(d.Boxes(), Lines{});
}

TEST_F(HeroRoomTest, TheConsoleStartsSolitaireAndRedrawsTheRoomFromTheFlags) {
  for (int16 safe : {int16(1), int16(2)}) {
    SCOPED_TRACE(safe);
    // The flags are written straight into the state, with no sentence that would draw anything.
    // The patches found below can therefore only come from the redraw after the console.
    d.g().gHasPainting = kYes;
    d.g().gSafeState = safe;
    d.g().gHasCase = kYes;
    d.g().gHasMoneyFishingPole = kYes;  // the cord tied to the magnet is gone from the ceiling too
    d.PlaceHero(6320, 2350);
    // The host's list of calls goes on growing over both rounds, so only the part added by this
    // sentence is counted.
    const size_t before = d.host.calls().size();
    Act("USE", "ZiSegendo");
    const std::vector<std::string> calls(d.host.calls().begin() + long(before), d.host.calls().end());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "start sol"), 1);
    EXPECT_FALSE(Shows(d, kSegendoOnPatch)) << "the console is off again";
    // State 2 shows the open safe, and state 1 only the wall without the painting.
    EXPECT_TRUE(Shows(d, safe == 2 ? kSafeOpenPatch : kPaintingGonePatch));
    EXPECT_TRUE(Shows(d, kCaseGonePatch));
    EXPECT_TRUE(Shows(d, kCordCutPatch));
    EXPECT_FALSE(Visible("ZiCase"));
    EXPECT_FALSE(Visible("ZiSchnur"));
    EXPECT_EQ(d.g().gHeroPose, 4);
    EXPECT_TRUE(d.idle());
  }
}

TEST_F(HeroRoomTest, TheSafeIsDrawnShutOnceEmptiedAndTheCodeIsGone) {
  d.g().gHasCode = kYes;
  // The flag alone doesn't put the code among the things; the inventory has to be arranged anew
  // before btnZettel can be used.
  d.game->panel->ArrangeInventory();
  d.PlaceHero(6320, kBackRow);
  d.HoverOver(QStringLiteral("ZiSafe"));
  Act("PULL", "ZiSafe");
  EXPECT_TRUE(Shows(d, kPaintingGonePatch));
  Act("USE", "ZiSafe", "btnZettel");
  EXPECT_TRUE(Shows(d, kSafeOpenPatch));
  EXPECT_FALSE(d.Thing(QStringLiteral("btnZettel")).visible());
  Act("PICK UP", "ZiSafe");
  // State 5 is drawn with the same patch as state 1, so the picture doesn't tell an emptied safe
  // from a shut one.
  EXPECT_TRUE(Shows(d, kPaintingGonePatch));
  for (const char* item : {"btnSunoil", "btnTools", "btnGold"}) EXPECT_TRUE(d.Thing(QString::fromLatin1(item)).visible());
  EXPECT_EQ(d.Boxes(), (Lines{"Varo: | Could be useful...", "Varo: | Shit. I left the code in the safe!"}));
  d.ChooseVerb(QStringLiteral("LOOK AT"));
  d.CrossScene();
  d.HoverOver(QStringLiteral("ZiSafe"));
  // Emptied, the hotspot is called SAFE and no longer by its contents.
  EXPECT_EQ(d.line(), QStringLiteral("LOOK AT SAFE"));
}

// The whole room as a player clears it, walking from the door.
TEST(HeroRoom, APlayerEmptiesTheRoom) {
  // Uses its own driver and comes in through the door, so the hero starts where the game puts him
  // and not where a test places him.
  Driver d;
  d.Start();
  d.g().gHasDoorKey = kYes;
  d.game->panel->ArrangeInventory();
  d.WalkDown();
  d.WalkRight(8);
  d.Act(QStringLiteral("OPEN"), QStringLiteral("HausTuer"));
  // An ASSERT, since the walks below mean nothing in another room.
  ASSERT_EQ(d.g().gInHeroRoom, kYes);
  d.Mark();
  const auto act = [&](const char* verb, const char* thing, const char* item = nullptr) { Say(d, verb, item, thing); };

  d.WalkLeft(4);
  d.WalkUp();
  d.WalkLeft();  // before the drawers
  act("PULL", "ZiSchub1");
  act("PICK UP", "ZiSchub1");
  act("OPEN", "ZiSchub2");
  act("PICK UP", "ZiSchub2");
  // The next check, after the cord, names only the cord's line, so the boxes already read here
  // don't come up again.
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | That's a big one!"});
  // The walks follow the lattice: from 2540 two steps left give 1700 for the cord, then two down
  // and three left give 440, 2350 for the suitcase.
  d.WalkLeft(2);
  act("PICK UP", "ZiSchnur");
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | It's fixed!"});
  d.WalkDown(2);
  d.WalkLeft(3);
  act("PICK UP", "ZiCase");
  // 440 + 14 * 420 = 6320, the console's spot; two rows up from it is the safe's.
  d.WalkRight(14);
  act("USE", "ZiSegendo");
  d.WalkUp(2);
  // The same sentence comes twice with different results: here it takes the painting and bares the
  // safe, and after the code it takes the contents.
  act("PICK UP", "ZiSafe");
  act("USE", "ZiSafe", "btnZettel");
  act("PICK UP", "ZiSafe");
  EXPECT_EQ(d.Boxes(), (Lines{"Varo: | Could be useful...", "Varo: | Shit. I left the code in the safe!"}));
  // He goes round by the middle row: one down, eight left to 2960, one up and three left to 1700.
  // The cord has to wait until now, because the scissor was in the safe.
  d.WalkDown();
  d.WalkLeft(8);
  d.WalkUp();
  d.WalkLeft(3);
  act("USE", "ZiSchnur", "btnSunoil");

  const GameState& g = d.g();
  // The scissor is among the things still held, as cutting the cord doesn't use it up. The code is
  // the one thing spent.
  for (int16 held : {g.gHasMagnet, g.gHasCase, g.gHasPainting, g.gHasScissor, g.gHasTools, g.gHasGoldBarDummy,
                     g.gHasCord}) {
    EXPECT_EQ(held, kYes);
  }
  EXPECT_EQ(g.gHasCode, 0);
  EXPECT_EQ(g.gSafeState, 5);
  EXPECT_EQ(g.gDrawer1State, 1);
  EXPECT_EQ(g.gDrawer2State, 1);
  EXPECT_FALSE(d.Thing(QStringLiteral("ZiCase")).visible());
  EXPECT_FALSE(d.Thing(QStringLiteral("ZiSchnur")).visible());
  EXPECT_EQ(d.Boxes(), Lines{});
  EXPECT_TRUE(d.idle());
}

}  // namespace
