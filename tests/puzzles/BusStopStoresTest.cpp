/*
 * These tests drive the bus stop, the zebra crossing and the stores through the Driver harness,
 * saying sentences to the things there and checking the answers, the hero's pose and the game's
 * flags. Most are tables of Case rows run by Play, which starts a fresh game for each row, so no
 * row depends on an earlier one. Things that break that pattern, such as the bench that keeps its
 * sentence, the bar door and the coin's cut scene, have bodies of their own. Two longer tests
 * carry one game through several steps on foot, so there each step needs the state left by the one
 * before.
 */
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "panel/Panel.h"
#include "puzzles/BranchTable.h"
#include "scenes/Scenes.h"
#include "toolkit/Bitmaps.h"

namespace {

using namespace table::basics;

// The bus stop is entered from the house street (where a game starts), the zebra crossing
// from the bus stop, the stores from the zebra crossing.
void Enter(Driver& d, const char* room) {
  const QLatin1String key(room);
  // The flags are rewritten before the scene change so that they name the place he comes from. For
  // "Stores" that leaves house street 0, bus stop 0 and zebra crossing kYes; for "Zebra" only the
  // bus stop is set. "Busplatz" needs no change in a fresh game.
  if (key != QLatin1String("Busplatz")) {
    d.g().gInHouseStreet = 0;
    d.g().gInBusStop = key == QLatin1String("Zebra") ? kYes : 0;
    d.g().gInZebraCrossing = key == QLatin1String("Stores") ? kYes : 0;
  }
  d.Do([&] { d.game->scenes->GoToTownScene(QString::fromLatin1(room)); });
  d.Mark();
}

// The stores' door is tested on the right view's point: the figure is moved so that it
// lands there.
void PlaceByRightView(Driver& d, int rightX, int y) {
  // The horizontal gap between the two views is taken from their current positions. If the right
  // view stood 100 to the right of the front one, a rightX of 7350 would place the front view at
  // 7250.
  d.PlaceHero(rightX - (d.g().gFigureRight[0] - d.g().gFigureFront[0]), y);
}

// One sentence said to a thing of these rooms, and what it must bring.
struct Case {
  const char* name;
  // Written into the game after the room is entered, so entering cannot overwrite these values.
  Flags given;
  const char* verb;
  const char* item;  // the first object of USE ... WITH, or none
  // Compared as a whole list: an extra box fails the row, and an empty list demands that no box
  // came.
  Lines boxes;
  int16 pose;  // 2 turned to look in, 1 the front view (also as he was placed)
  // Only the fields listed here are checked, so an empty list says nothing about the state. A
  // field that must stay unchanged has to be listed with its old value.
  Flags after;
};

struct Spot {
  const char* room;
  const char* thing;
  int x, y;
  // When true, x is where the right view must land; rows that leave it out place the front view.
  bool byRightView = false;
};

// Runs one row in a game of its own. The order matters: the room first, then the spot and the
// flags, then the inventory, and only then the sentence.
void Play(const Case& c, const Spot& at) {
  SCOPED_TRACE(c.name);
  Driver d;
  d.Start();
  Enter(d, at.room);
  if (at.byRightView)
    PlaceByRightView(d, at.x, at.y);
  else
    d.PlaceHero(at.x, at.y);
  for (const auto& [field, value] : c.given) d.g().*field = value;
  // Has to follow the flags, since the items a sentence may name depend on what the hero now
  // carries.
  d.game->panel->ArrangeInventory();
  // The refusal is drawn from three; fixing the draw at 0 gives the one in kRefusal, so the boxes
  // can be compared exactly.
  d.host.injectRandom(0.0);
  Say(d, c.verb, c.item, at.thing);
  EXPECT_EQ(d.Boxes(), c.boxes);
  EXPECT_EQ(d.g().gHeroPose, c.pose);
  for (const auto& [field, value] : c.after) EXPECT_EQ(d.g().*field, value);
  // A sentence still standing in the line would fail here, which is why the bench, which keeps its
  // sentence, cannot be tested through Play.
  EXPECT_TRUE(d.idle()) << "line: " << d.line().toStdString();
}

TEST(BusStopBench, AnswersEverythingAndKeepsTheSentence) {
  Driver d;
  d.Start();
  Enter(d, "Busplatz");
  d.g().gHasCoins = kYes;
  d.game->panel->ArrangeInventory();
  // Within this test the struct hides the helper function Say, so the loop calls Act and ActWith
  // directly.
  struct Say {
    const char* verb;
    const char* item;
    const char* line;
  };
  for (const Say& say : {Say{"LOOK AT", nullptr, "LOOK AT BENCH"}, Say{"USE", nullptr, "USE BENCH"},
                         Say{"USE", "btnCoins", "USE COINS WITH BENCH"}, Say{"TALK TO", nullptr, "TALK TO BENCH"}}) {
    SCOPED_TRACE(say.line);
    if (say.item)
      d.ActWith(QString::fromLatin1(say.verb), QString::fromLatin1(say.item), QStringLiteral("BusBank"));
    else
      d.Act(QString::fromLatin1(say.verb), QStringLiteral("BusBank"));
    EXPECT_EQ(d.Boxes(), Lines{"Varo: | Are you mad??"});
    EXPECT_EQ(d.line().toStdString(), say.line);
    EXPECT_FALSE(d.idle());
    d.Click(d.Thing(QStringLiteral("BusBank")));  // the same click, the same answer
    EXPECT_EQ(d.Boxes(), Lines{"Varo: | Are you mad??"});
    EXPECT_EQ(d.line().toStdString(), say.line);
    // The bench leaves the sentence standing, so it is cleared by hand before the next verb is
    // tried.
    d.game->panel->ResetSentence();
  }
  EXPECT_EQ(d.g().gHeroPose, 1);  // never turned
}

TEST(BusStopBus, AnswersFromAnywhere) {
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | The bus is GELB!"}, 2, {}},
      {"USE COINS WITH BUS",
       {{&G::gHasCoins, kYes}},
       "USE",
       "btnCoins",
       {"Varo: | My bus isn't going now."},
       2,
       {{&G::gHasCoins, kYes}}},
      {"PUSH", {}, "PUSH", nullptr, {kRefusal}, 2, {}},
  };
  // 360 is one row of the walking grid, so he stands at y 2250, one row above 2610.
  for (const Case& c : cases) Play(c, {"Busplatz", "BusBus", 320, 2610 - 360});
}

TEST(StormSewers, OnlyTheZebraCrossingHidesAnything) {
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | Nothing special."}, 1, {}},
      {"fishing",
       {{&G::gHasMoneyFishingPole, kYes}},
       "USE",
       "btnAngel",
       {"Varo: | I wouldn't fish anything but rubbish."},
       1,
       {{&G::gHasCoin, 0}, {&G::gHasMoneyFishingPole, kYes}}},
      {"USE", {}, "USE", nullptr, {kRefusal}, 1, {}},
      {"OPEN", {}, "OPEN", nullptr, {kRefusal}, 1, {}},
  };
  // The two stores spots lie 420 apart, one column of the grid. With four rows at each of three
  // spots, Play runs twelve times.
  for (const Spot& at : {Spot{"Busplatz", "BusGulli", 4040, 1720}, Spot{"Stores", "StoresGulli", 6920, 1630},
                         Spot{"Stores", "StoresGulli", 7340, 1630}}) {
    SCOPED_TRACE(std::string(at.thing) + " " + std::to_string(at.x));
    for (const Case& c : cases) Play(c, at);
  }
}

TEST(BusStopTrashCan, EveryBranchInOrder) {
  // The rows that refuse an item also check that it is still carried; only the package row moves
  // something, clearing gHasPackage and setting gPackageInBusBin together.
  const Case cases[] = {
      {"LOOK AT while empty", {}, "LOOK AT", nullptr, {"Varo: | It's empty."}, 2, {}},
      {"LOOK AT once the package is in",
       {{&G::gPackageInBusBin, kYes}},
       "LOOK AT",
       nullptr,
       {"Varo: | It's full now."},
       2,
       {}},
      {"PICK UP", {{&G::gHasPackage, kYes}}, "PICK UP", nullptr, {kRefusal}, 2, {{&G::gHasPackage, kYes}}},
      {"the microfilm alone",
       {{&G::gHasMicrofilm, kYes}},
       "USE",
       "btnMicrofilm",
       {"Varo: | I'm not crazy!! I don't sink a $1000000000  microfilm in bloody, dirty junk!!"},
       2,
       {{&G::gHasMicrofilm, kYes}, {&G::gPackageInBusBin, 0}}},
      {"the newspaper",
       {{&G::gHasNewspaper, kYes}},
       "USE",
       "btnZeitung",
       {"Varo: | I don't want to."},
       2,
       {{&G::gHasNewspaper, kYes}}},
      {"USE without an item",
       {{&G::gHasPackage, kYes}},
       "USE",
       nullptr,
       {"Varo: | I don't want to."},
       2,
       {{&G::gHasPackage, kYes}, {&G::gPackageInBusBin, 0}}},
      {"the package goes in",
       {{&G::gHasPackage, kYes}},
       "USE",
       "btnParcel",
       {"Varo: | Maybe it's a good idea."},
       2,
       {{&G::gHasPackage, 0}, {&G::gPackageInBusBin, kYes}}},
  };
  for (const Case& c : cases) Play(c, {"Busplatz", "BusBin", 6560, 1360});
}

TEST(StoresBarDoor, OpensForEveryUse) {
  // Each row lists gInStores so that an answer which also let him through the door would fail.
  const Case stay[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | A wooden door."}, 2, {{&G::gInStores, kYes}}},
      {"PUSH", {}, "PUSH", nullptr, {"Varo: | That won't do anything."}, 2, {{&G::gInStores, kYes}}},
      {"PULL", {}, "PULL", nullptr, {"Varo: | That won't do anything."}, 2, {{&G::gInStores, kYes}}},
  };
  for (const Case& c : stay) Play(c, {"Stores", "StoresDoorC", 7350, 1270, true});

  // Into the bar: the door is seen open a moment, then the bar.
  for (const auto& [verb, item] :
       std::vector<std::pair<const char*, const char*>>{{"OPEN", nullptr}, {"USE", nullptr}, {"USE", "btnStift"}}) {
    SCOPED_TRACE(std::string(verb) + (item ? " with an item" : ""));
    Driver d;
    d.Start();
    Enter(d, "Stores");
    PlaceByRightView(d, 7800, 1270);
    // Carried in all three runs, though only the last one uses it, so the runs differ in the
    // sentence alone.
    d.g().gHasPencil = kYes;
    d.game->panel->ArrangeInventory();
    // Read just before the sentence, so the difference measures only the passage through the door
    // on the host's clock.
    const int64_t before = d.host.nowMs();
    if (item)
      d.ActWith(QString::fromLatin1(verb), QString::fromLatin1(item), QStringLiteral("StoresDoorC"));
    else
      d.Act(QString::fromLatin1(verb), QStringLiteral("StoresDoorC"));
    EXPECT_TRUE(d.Boxes().empty());
    EXPECT_EQ(d.g().gInBar, kYes);
    EXPECT_EQ(d.g().gInStores, 0);
    EXPECT_GE(d.host.nowMs() - before, 2000);  // the hand, the open door, the shut door: 110000 counts
    EXPECT_TRUE(d.idle());
  }
}

TEST(StoresBarDoor, TheGateNeedsTheDoorRow) {
  struct Point {
    int rightX, y;
    bool admitted;
  };
  Driver d;
  d.Start();
  Enter(d, "Stores");
  // The two admitted points are each paired with one a column farther out: 6930 fails where 7350
  // passes, and 8220 fails where 7800 passes. The last two points keep x at 7350 and move one row
  // down and one row up.
  for (const Point& p : {Point{7350, 1270, true}, Point{7800, 1270, true}, Point{7350 - 420, 1270, false},
                         Point{7800 + 420, 1270, false}, Point{7350, 1630, false}, Point{7350, 910, false}}) {
    SCOPED_TRACE(std::to_string(p.rightX) + "," + std::to_string(p.y));
    PlaceByRightView(d, p.rightX, p.y);
    d.Act(QStringLiteral("LOOK AT"), QStringLiteral("StoresDoorC"));
    EXPECT_EQ(d.Boxes(), Lines{p.admitted ? "Varo: | A wooden door." : kTooFar});
    EXPECT_TRUE(d.idle());
  }
}

// The zebra crossing's sewer: he first steps onto it from the spots around it.
TEST(ZebraSewer, TheHeroStepsOntoTheSewerFirst) {
  struct Walk {
    int x, y;
    bool reaches;
  };
  // Six grid points are accepted, x 1340 to 2180 in rows 2110 and 2470. The two refused ones lie
  // one column farther left (920) and one row farther down (2830).
  const Walk walks[] = {
      {1760, 2110, true}, {1340, 2110, true}, {2180, 2110, true}, {1340, 2470, true},
      {1760, 2470, true}, {2180, 2470, true}, {920, 2110, false}, {1760, 2830, false},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(std::to_string(w.x) + "," + std::to_string(w.y));
    Driver d;
    d.Start();
    Enter(d, "Zebra");
    d.PlaceHero(w.x, w.y);
    d.Act(QStringLiteral("LOOK AT"), QStringLiteral("ZebraGulli"));
    EXPECT_EQ(d.Boxes(), Lines{w.reaches ? "Varo: | Mmmmh...might be a big deal." : kTooFar});
    // Wherever he started, an accepted look ends on the same point, 1760,2110; a refused one must
    // leave him where he was.
    EXPECT_EQ(d.g().gFigureFront[0], w.reaches ? 1760 : w.x);
    EXPECT_EQ(d.g().gFigureFront[1], w.reaches ? 2110 : w.y);
    EXPECT_EQ(d.g().gHeroPose, 1);
    EXPECT_TRUE(d.idle());
  }
}

TEST(ZebraSewer, EveryBranchInOrder) {
  // Bare USE must not fish even with the pole in hand, and a coin already carried stops a second
  // catch. The last row expects no box at all: the coin is the only answer, and the pole is kept.
  const Case cases[] = {
      {"USE", {{&G::gHasMoneyFishingPole, kYes}}, "USE", nullptr, {kRefusal}, 1, {{&G::gHasCoin, 0}}},
      {"fishing with the coin carried",
       {{&G::gHasMoneyFishingPole, kYes}, {&G::gHasCoin, kYes}},
       "USE",
       "btnAngel",
       {"Varo: | You wanna make money?"},
       1,
       {{&G::gHasCoin, kYes}}},
      {"fishing",
       {{&G::gHasMoneyFishingPole, kYes}},
       "USE",
       "btnAngel",
       {},
       1,
       {{&G::gHasCoin, kYes}, {&G::gHasMoneyFishingPole, kYes}}},
  };
  for (const Case& c : cases) Play(c, {"Zebra", "ZebraGulli", 1760, 2110});
}

TEST(ZebraSewer, TheCoinComesUpInACutScene) {
  Driver d;
  d.Start();
  Enter(d, "Zebra");
  d.PlaceHero(1760, 2110);
  d.g().gHasMoneyFishingPole = kYes;
  d.game->panel->ArrangeInventory();
  const int cursorBefore = d.host.cursorCounter();
  // Starts equal to the count before, so if the posted callback never ran, the check for a lower
  // count would fail.
  int cursorDuring = cursorBefore;
  QImage sceneDuring;
  // Posted before the sentence because ActWith returns only once the scene is over; at 500 ms the
  // callback falls inside its minimum of 1000 ms.
  d.host.post(500, [&] {
    cursorDuring = d.host.cursorCounter();
    sceneDuring = d.main().Bild1.picture();
  });
  const int64_t before = d.host.nowMs();
  d.ActWith(QStringLiteral("USE"), QStringLiteral("btnAngel"), QStringLiteral("ZebraGulli"));
  EXPECT_GE(d.host.nowMs() - before, 1000);  // a second with window events running
  EXPECT_LT(cursorDuring, cursorBefore);
  EXPECT_NE(sceneDuring, tk::BuiltInBitmap(129));  // the hero crouched over the sewer
  // The counter must come back to exactly its old value, so what the scene takes off it is also
  // put back.
  EXPECT_EQ(d.host.cursorCounter(), cursorBefore);
  EXPECT_EQ(d.main().Bild1.picture(), tk::BuiltInBitmap(129));
  EXPECT_TRUE(d.Thing(QStringLiteral("btnCoin")).visible());
  EXPECT_TRUE(d.Thing(QStringLiteral("btnAngel")).visible());
  EXPECT_EQ(d.host.beeps(), 0);
  EXPECT_TRUE(d.idle());
}

// As a player: the package into the bus-stop bin, then into the stores and through the
// bar door.
TEST(BusStopStores, ThePlayerDropsThePackageAndGoesToTheBar) {
  Driver d;
  d.Start();
  Enter(d, "Busplatz");
  d.g().gHasPackage = kYes;
  d.game->panel->ArrangeInventory();
  const int startX = d.g().gFigureFront[0], startY = d.g().gFigureFront[1];
  // Steps are 420 wide and 360 high. A remainder would be lost in the division below and leave him
  // beside the bin's spot.
  ASSERT_EQ((startX - 6560) % 420, 0);
  d.WalkLeft((startX - 6560) / 420);
  d.WalkUp((startY - 1360) / 360);
  ASSERT_EQ(d.g().gFigureFront[0], 6560);
  ASSERT_EQ(d.g().gFigureFront[1], 1360);
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("BusBin"));
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | It's empty."});
  d.ActWith(QStringLiteral("USE"), QStringLiteral("btnParcel"), QStringLiteral("BusBin"));
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | Maybe it's a good idea."});
  EXPECT_FALSE(d.Thing(QStringLiteral("btnParcel")).visible());
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("BusBin"));
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | It's full now."});

  // Enter resets the place flags itself, so the same game can go on from the bus stop without
  // walking the crossing.
  Enter(d, "Stores");  // from the zebra crossing, at the right edge
  d.Act(QStringLiteral("OPEN"), QStringLiteral("StoresDoorC"));
  EXPECT_EQ(d.Boxes(), Lines{kTooFar});
  d.WalkUp();
  d.WalkLeft(2);
  // 1270 is the row in which the door's gate admits him; the answer to the look that follows
  // confirms the column.
  ASSERT_EQ(d.g().gFigureFront[1], 1270);
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("StoresDoorC"));
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | A wooden door."});
  d.Act(QStringLiteral("OPEN"), QStringLiteral("StoresDoorC"));
  EXPECT_TRUE(d.Boxes().empty());
  EXPECT_EQ(d.g().gInBar, kYes);
  EXPECT_TRUE(d.Thing(QStringLiteral("CockStuhl")).visible());
}

}  // namespace

// As a player: over from the bus stop, down the crossing to the sewer, the pole into it.
TEST(ZebraSewer, ThePlayerFishesTheCoinOut) {
  Driver d;
  d.Start();
  Enter(d, "Zebra");
  d.g().gHasMoneyFishingPole = kYes;
  d.game->panel->ArrangeInventory();
  const int startX = d.g().gFigureFront[0], startY = d.g().gFigureFront[1];
  ASSERT_EQ((startX - 1340) % 420, 0) << startX;
  ASSERT_EQ((startY - 2470) % 360, 0) << startY;
  // The crossing runs up to the left: along the kerb first, then one row up, then on.
  const int alongKerb = (startX - 4920 + 419) / 420;
  // Adding 419 rounds the division up, so he stops at or just left of 4920. From 5540, for
  // example, 1039 / 420 gives 2 steps, to 4700; the last walk then takes the remaining 8 of 10
  // steps, to 1340.
  d.WalkLeft(alongKerb);
  d.WalkUp((startY - 2470) / 360);
  d.WalkLeft((startX - 1340) / 420 - alongKerb);
  ASSERT_EQ(d.g().gFigureFront[0], 1340);
  ASSERT_EQ(d.g().gFigureFront[1], 2470);
  d.Act(QStringLiteral("LOOK AT"), QStringLiteral("ZebraGulli"));  // up and right onto it first
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | Mmmmh...might be a big deal."});
  d.ActWith(QStringLiteral("USE"), QStringLiteral("btnAngel"), QStringLiteral("ZebraGulli"));
  EXPECT_TRUE(d.Boxes().empty());
  EXPECT_TRUE(d.Thing(QStringLiteral("btnCoin")).visible());
  // The same sentence again now meets the coin won a moment ago, so the answer changes without any
  // flag being set by the test.
  d.ActWith(QStringLiteral("USE"), QStringLiteral("btnAngel"), QStringLiteral("ZebraGulli"));
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | You wanna make money?"});
}
