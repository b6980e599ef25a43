/*
 * Plays sentences such as USE COIN WITH TELESCOPE against the things of the hotel scene and
 * compares the message boxes, the game state and the hero's position with what is expected. The
 * table tests hand their rows to Play, which starts a new Driver for each row, so no row inherits
 * state from the one before it. The approach test and the two longer stories drive a Driver
 * directly, because there the walking or the state left by an earlier sentence matters. All of
 * them come in through EnterHotel, which sets the carried state before the scene is entered.
 */
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "panel/Panel.h"
#include "puzzles/BranchTable.h"
#include "scenes/Scenes.h"

namespace {

using namespace table::basics;

// The flags are written after Start and before both ArrangeInventory and the scene change, so the
// item grid and the hotel entry work from the carried state. Setting them later would leave both
// built from a new game's values.
void EnterHotel(Driver& d, const Flags& carried = {}) {
  d.Start();
  // A Flags entry pairs a pointer to a member of G with a value, so {&G::gHasCoin, kYes} writes
  // gHasCoin in the running game.
  for (const auto& [field, value] : carried) d.g().*field = value;
  d.game->panel->ArrangeInventory();
  d.Do([&] { d.game->scenes->GoToHolidayScene(QStringLiteral("Hotel")); });
  d.Mark();
}

// One row: the state before, the sentence, and what must follow. Fields missing from after are not
// compared, so a row whose sentence must leave something alone has to list that field as well.
struct Case {
  const char* name;
  Flags given;
  const char* verb;
  const char* item;  // the first object of USE ... WITH, or none
  Lines boxes;
  Flags after = {};
  // Zero stands for "not given" and each coordinate falls back by itself, so a row can't place the
  // hero at coordinate 0.
  int x = 0, y = 0;  // where he stands; none: the thing's own spot
};

void Play(const Case& c, const char* thing, int x, int y) {
  SCOPED_TRACE(c.name);
  Driver d;
  EnterHotel(d, c.given);
  d.PlaceHero(c.x ? c.x : x, c.y ? c.y : y);
  // Fixes the random value before the sentence is said, so a reply that draws on chance comes out
  // the same in each run.
  d.host.injectRandom(0.0);
  Say(d, c.verb, c.item, thing);
  EXPECT_EQ(d.Boxes(), c.boxes);
  for (const auto& [field, value] : c.after) EXPECT_EQ(d.g().*field, value);
  EXPECT_TRUE(d.idle()) << "line: " << d.line().toStdString();
  // Pose -10 is what the harbour tests expect while the hero is inside the cubicle; no sentence in
  // these tables may leave him in it.
  EXPECT_EQ(d.g().gHeroPose == -10, false);
}

TEST(HotelCityAndSign, EveryBranchInOrder) {
  // Distance counts sideways but not in height: he is answered at 4520,3880, 720 below the usual
  // spot, yet refused at 3260, one step of 420 left of 3680.
  const Case city[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr,
       {"Varo: | Everybody of my travel group is having fun in this center of happiness and luxury hotels. I hate "
        "this unfair world."}},
      {"LOOK AT from any height", {}, "LOOK AT", nullptr,
       {"Varo: | Everybody of my travel group is having fun in this center of happiness and luxury hotels. I hate "
        "this unfair world."}, {}, 4520, 3880},
      {"LOOK AT from the left", {}, "LOOK AT", nullptr, {kTooFar}, {}, 3260, 3160},
      {"USE", {}, "USE", nullptr, {kRefusal}},
  };
  for (const Case& c : city) Play(c, "HotelStadt", 3680, 3160);

  // Reading needs the dictionary as the first object and sets gSignReadState to 1, even when the
  // telescope had already moved it on to kYes. A wrong item such as the coin is refused and leaves
  // the state at 0.
  const Case sign[] = {
      {"LOOK AT, from anywhere", {}, "LOOK AT", nullptr, {"Varo: | I don't know what it means."}},
      {"read", {{&G::gHasDictionary, kYes}}, "USE", "btnDic",
       {"Varo: | It says: Five hours to the beach!", "Varo: | No way! - I'm not the IRON MAN!"},
       {{&G::gSignReadState, 1}, {&G::gHasDictionary, kYes}}},
      {"read again after the telescope", {{&G::gHasDictionary, kYes}, {&G::gSignReadState, kYes}}, "USE", "btnDic",
       {"Varo: | It says: Five hours to the beach!", "Varo: | No way! - I'm not the IRON MAN!"},
       {{&G::gSignReadState, 1}}},
      {"USE COIN WITH SIGN", {{&G::gHasCoin, kYes}}, "USE", "btnCoin", {kRefusal}, {{&G::gSignReadState, 0}}},
      {"USE", {}, "USE", nullptr, {kRefusal}},
  };
  for (const Case& c : sign) Play(c, "HotelSchild", 320, 3880);
}

TEST(HotelTelescope, EveryBranchInOrder) {
  // The coin is spent only while gSignReadState is exactly 1, and the state then becomes kYes.
  // With 0 (not read) and with kYes (jungle already seen) the same remark comes and the coin
  // stays. USE without the coin as object asks for one even though he carries it.
  const Case cases[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | Never look at, always look through."}},
      {"USE alone", {{&G::gSignReadState, 1}, {&G::gHasCoin, kYes}}, "USE", nullptr, {"Varo: | I need a coin."},
       {{&G::gHasCoin, kYes}}},
      {"the coin, the sign read", {{&G::gSignReadState, 1}, {&G::gHasCoin, kYes}}, "USE", "btnCoin",
       {"Varo: | That's it! The jungle!! Right-Left-Right-Left!!!"}, {{&G::gHasCoin, 0}, {&G::gSignReadState, kYes}}},
      {"the coin, the sign not read", {{&G::gHasCoin, kYes}}, "USE", "btnCoin",
       {"Varo: | There's no reason. I won't waste my money."}, {{&G::gHasCoin, kYes}, {&G::gSignReadState, 0}}},
      {"the coin, the jungle seen", {{&G::gHasCoin, kYes}, {&G::gSignReadState, kYes}}, "USE", "btnCoin",
       {"Varo: | There's no reason. I won't waste my money."}, {{&G::gHasCoin, kYes}}},
      {"PICK UP", {}, "PICK UP", nullptr, {kRefusal}},
      {"one step away", {}, "LOOK AT", nullptr, {kTooFar}, {}, 4100, 3160},
  };
  for (const Case& c : cases) Play(c, "HotelFernglas", 4520, 3160);
}

TEST(HotelWallDoorTrunks, EveryBranchInOrder) {
  // The last row stands one row lower, 3160 + 360 = 3520, and is already too far.
  const Case wall[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | A nice pattern!"}},
      {"PUSH", {}, "PUSH", nullptr, {kRefusal}},
      {"below the terrace", {}, "LOOK AT", nullptr, {kTooFar}, {}, 4100, 3520},
  };
  for (const Case& c : wall) Play(c, "HotelMauer", 4100, 3160);

  // Checking in trades the case for the beach towel, by PUSH here and by OPEN in the story below.
  // Without the case the door gives the beach remark whether or not he has the towel, and PULL is
  // refused even with the case in hand.
  const Case door[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | Uahhh. A spider."}},
      {"PUSH with the case", {{&G::gHasCase, kYes}}, "PUSH", nullptr,
       {"Tumbledown shanty | Five houres later...",
        "Varo: | My room is dirty and I can't see the sea.  What an epic place!"},
       {{&G::gHasCase, 0}, {&G::gHasBeachTowel, kYes}}},
      {"USE without the case", {{&G::gHasBeachTowel, kYes}}, "USE", nullptr,
       {"Varo: | No! I wanna go to the beach!"}, {{&G::gHasBeachTowel, kYes}}},
      {"OPEN without the case", {}, "OPEN", nullptr, {"Varo: | No! I wanna go to the beach!"}},
      {"PULL with the case", {{&G::gHasCase, kYes}}, "PULL", nullptr, {kRefusal}, {{&G::gHasCase, kYes}}},
      {"three steps away", {}, "LOOK AT", nullptr, {kTooFar}, {}, 1160, 3160},
  };
  for (const Case& c : door) Play(c, "HotelDoor", 2420, 3160);

  // Only the fishing pole brings the trunks; it does so without a box and stays in the inventory.
  // The money pole and PICK UP get a remark and must leave gHasSwimmingTrunks at 0.
  const Case trunks[] = {
      {"LOOK AT", {}, "LOOK AT", nullptr, {"Varo: | Hmm, perhaps original ORV-Trunks."}},
      {"the money pole", {{&G::gHasMoneyFishingPole, kYes}}, "USE", "btnAngel",
       {"Varo: | These are trunks, not money! Anyway, I would break a window!"}, {{&G::gHasSwimmingTrunks, 0}}},
      {"the fishing pole", {{&G::gHasFishingPole, kYes}}, "USE", "btnRute", {},
       {{&G::gHasSwimmingTrunks, kYes}, {&G::gHasFishingPole, kYes}, {&G::gHeroPose, 1}}},
      {"PICK UP", {}, "PICK UP", nullptr, {"Varo: | I can't reach it!"}, {{&G::gHasSwimmingTrunks, 0}}},
      {"PULL", {}, "PULL", nullptr, {kRefusal}},
      {"too far", {}, "LOOK AT", nullptr, {kTooFar}, {}, 1580, 3520},
  };
  for (const Case& c : trunks) Play(c, "HotelBadehose", 740, 3520);
}

// From the known points nearby the hero is walked to the thing before the gate.
TEST(HotelApproach, TheHeroIsWalkedOntoTheGate) {
  struct Walk {
    const char* thing;
    int x, y;
    int toX, toY;
    int16 pose;  // the view he answers in: the back view after the gate
  };
  // Points lie 420 apart across and 360 down. The trunks are tried from all eight neighbours of
  // 740,3520, the wall from one step on either side, and the door from one and two steps to its
  // left.
  const Walk walks[] = {
      {"HotelDoor", 1580, 3160, 2420, 3160, 2},     {"HotelDoor", 2000, 3160, 2420, 3160, 2},
      {"HotelMauer", 3680, 3160, 4100, 3160, 2},    {"HotelMauer", 4520, 3160, 4100, 3160, 2},
      {"HotelBadehose", 320, 3160, 740, 3520, 2},   {"HotelBadehose", 740, 3160, 740, 3520, 2},
      {"HotelBadehose", 1160, 3160, 740, 3520, 2},  {"HotelBadehose", 320, 3520, 740, 3520, 2},
      {"HotelBadehose", 1160, 3520, 740, 3520, 2},  {"HotelBadehose", 320, 3880, 740, 3520, 2},
      {"HotelBadehose", 740, 3880, 740, 3520, 2},   {"HotelBadehose", 1160, 3880, 740, 3520, 2},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(std::string(w.thing) + " from " + std::to_string(w.x) + "," + std::to_string(w.y));
    Driver d;
    EnterHotel(d);
    d.PlaceHero(w.x, w.y);
    d.Act(QStringLiteral("LOOK AT"), QString::fromLatin1(w.thing));
    const Lines said = d.Boxes();
    // An ASSERT because said[0] is read next; it leaves the whole test, so the remaining walks are
    // not tried after a failure here.
    ASSERT_EQ(said.size(), 1u);
    // The wording is covered by the tables above; here it is enough that the distance check let
    // him through after the walk.
    EXPECT_NE(said[0], kTooFar);
    EXPECT_EQ(d.g().gFigureFront[0], w.toX);
    EXPECT_EQ(d.g().gFigureFront[1], w.toY);
    EXPECT_EQ(d.g().gHeroPose, w.pose);
  }
}

// Off the bus with the case, the dictionary and the coin: check in, read the sign, look
// through the telescope, then over the wall into the jungle.
TEST(Hotel, FromTheCheckInOverTheWall) {
  Driver d;
  EnterHotel(d, {{&G::gHasCase, kYes}, {&G::gHasDictionary, kYes}, {&G::gHasCoin, kYes}});
  // One step left of the door, so the check-in also relies on his being walked to 2420.
  d.PlaceHero(2000, 3160);
  // Taken before the first scene, as hiding and showing the pointer must balance: one unmatched
  // call would leave the counter off by one at the comparisons below.
  const int pointer = d.host.cursorCounter();
  d.Act(QStringLiteral("OPEN"), QStringLiteral("HotelDoor"));
  EXPECT_EQ(d.g().gHasBeachTowel, kYes);
  EXPECT_TRUE(d.Thing(QStringLiteral("btnHandtuch")).visible());
  EXPECT_FALSE(d.Thing(QStringLiteral("btnKoffer")).visible());
  EXPECT_EQ(d.host.cursorCounter(), pointer);  // the pointer is back
  EXPECT_EQ(d.g().gHeroPose, 1);

  d.ActWith(QStringLiteral("USE"), QStringLiteral("btnDic"), QStringLiteral("HotelSchild"));
  EXPECT_EQ(d.g().gSignReadState, 1);
  // From the door at 2420 five steps lead to 2420 + 5 * 420 = 4520, the telescope's spot. The sign
  // between them is answered from where he stands and moves him nowhere.
  d.WalkRight(5);
  ASSERT_EQ(d.g().gFigureFront[0], 4520);
  d.Mark();
  d.ActWith(QStringLiteral("USE"), QStringLiteral("btnCoin"), QStringLiteral("HotelFernglas"));
  EXPECT_EQ(d.Boxes(), Lines{"Varo: | That's it! The jungle!! Right-Left-Right-Left!!!"});
  EXPECT_FALSE(d.Thing(QStringLiteral("btnCoin")).visible());
  EXPECT_EQ(d.g().gHeroPose, 4);

  // The wall's spot is 4100, one step to the left of the telescope, so he is walked there first.
  d.Act(QStringLiteral("USE"), QStringLiteral("HotelMauer"));
  EXPECT_EQ(d.host.beeps(), 0);  // every frame was pasted
  EXPECT_EQ(d.g().gInJunglePath, kYes);
  EXPECT_EQ(d.g().gInHotel, 0);
  EXPECT_EQ(d.host.cursorCounter(), pointer);  // the pointer is back
  EXPECT_TRUE(d.idle());
}

// The trunks come down onto the frames drawn before them: in the hotel a patch keeps
// what the scene box shows under it.
TEST(Hotel, TheFishingPoleFetchesTheTrunks) {
  Driver d;
  EnterHotel(d, {{&G::gHasFishingPole, kYes}});
  // QImage shares its data until one copy is written to, so this keeps the picture as it was on
  // entry, for the comparison at the end.
  const QImage bare = d.main().Bild1.picture();
  // One row above the trunks' spot; the check for 3520 below shows that he was walked down before
  // fishing.
  d.PlaceHero(740, 3160);
  d.ActWith(QStringLiteral("USE"), QStringLiteral("btnRute"), QStringLiteral("HotelBadehose"));
  EXPECT_EQ(d.host.beeps(), 0);
  EXPECT_FALSE(d.Thing(QStringLiteral("HotelBadehose")).visible());
  EXPECT_TRUE(d.Thing(QStringLiteral("btnBadehose")).visible());
  EXPECT_EQ(d.g().gFigureFront[1], 3520);
  // The line without its trunks stays on the picture, as the hotel entry pastes it.
  EXPECT_NE(d.main().Bild1.picture(), bare);
  EXPECT_EQ(d.g().gHeroPose, 1);  // the scene's end lets him walk, whatever view it drew
  EXPECT_TRUE(d.idle());
}

}  // namespace
