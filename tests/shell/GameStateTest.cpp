/*
 * Checks the values the game state holds before and after start-up, and the fixed-length strings
 * it is partly made of. A bare GameState shows the zeros, a started Driver the values of a new
 * game. The difference between a string never assigned and one assigned empty matters in both.
 */
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "shell/FixedString.h"

TEST(FixedString, HoldsExactlyItsLength) {
  FixedString<5> s;
  // Until the first assignment it holds zero characters, not blanks.
  EXPECT_EQ(s.str(), std::string(5, '\0'));
  // Shorter text is filled up with blanks on the right, longer text is cut at the end: "abcdefg"
  // becomes "abcde".
  s = "ab";
  EXPECT_EQ(s.str(), "ab   ");
  s = "abcdefg";
  EXPECT_EQ(s.str(), "abcde");
  // Assigning nothing still fills with blanks, so the result differs from the untouched string
  // above.
  s = "";
  EXPECT_EQ(s.str(), "     ");
  s = QStringLiteral("Varo");
  EXPECT_EQ(s.str(), "Varo ");
}

TEST(GameState, BeforeStartUpEverythingIsZero) {
  // Made without a Driver, so no start-up code has touched it.
  GameState g;
  EXPECT_EQ(g.gInHouseStreet, 0);
  EXPECT_EQ(g.gHeroDrink, 0);
  EXPECT_EQ(g.gJungleScreen.str(), std::string(1, '\0'));
  EXPECT_EQ(g.gSlotName1.str(), std::string(20, '\0'));
  EXPECT_TRUE(g.gSentencePrefix.isEmpty());
  EXPECT_EQ(g.gAboutBoxRef, nullptr);
}

TEST(GameState, StartUpGivesTheNewGameValues) {
  Driver d;
  d.Start();
  const GameState& g = d.g();
  struct Field {
    const char* name;
    int16 value;
    int16 expected;
  };
  // Yes is stored as -1, so a flag that is set shows up as -1 here and not as 1.
  const Field fields[] = {
      {"gInHouseStreet", g.gInHouseStreet, -1}, {"gHeroDrink", g.gHeroDrink, -10},
      {"gBarkeeperDrink", g.gBarkeeperDrink, -10}, {"gStoryValue168", g.gStoryValue168, 8000},
      {"gFigureSize", g.gFigureSize, 10},      {"gFigureScaleStep", g.gFigureScaleStep, 33},
      {"gHeroPose", g.gHeroPose, 1},           {"gWalkRefX", g.gWalkRefX, 350},
      {"gWalkRefY", g.gWalkRefY, 350},         {"gMusicState", g.gMusicState, -1},
      {"gRightLegPhase", g.gRightLegPhase, 2}, {"gStepDone", g.gStepDone, -1},
      {"gFootLift", g.gFootLift, 20},          {"gCreditsRunning", g.gCreditsRunning, 0},
      {"gRedrawOnActivate", g.gRedrawOnActivate, 0}, {"gQuitWithoutAsking", g.gQuitWithoutAsking, 0},
      {"gFastWalk", g.gFastWalk, 0},           {"gRepeatStep", g.gRepeatStep, 0},
  };
  // The name is printed because a failure inside the loop would not tell which field it was.
  for (const Field& f : fields) EXPECT_EQ(f.value, f.expected) << f.name;

  const int16 rooms[] = {g.gInHouseStreet, g.gInHeroRoom, g.gInPlayhouseStreet, g.gInPlayhouseHall,
                         g.gInGirlsRoom, g.gInBusStop, g.gInPark, g.gInBar, g.gInTravelAgency, g.gInStores,
                         g.gInZebraCrossing, g.gInBusDeparture, g.gInJourney, g.gInHotel, g.gInJunglePath,
                         g.gInHarbour};
  // The hero is in exactly one room. As gInHouseStreet is checked to be -1 above, the other
  // fifteen must not be.
  EXPECT_EQ(std::count(std::begin(rooms), std::end(rooms), -1), 1);
  const int16 verbs[] = {g.gVerbUse,    g.gVerbOpen,   g.gVerbClose,  g.gVerbPush, g.gVerbPull,
                         g.gVerbLookAt, g.gVerbTalkTo, g.gVerbPickUp, g.gVerbOffer};
  EXPECT_EQ(std::count(std::begin(verbs), std::end(verbs), 0), 9);
  const int16 items[] = {g.gHasChewingGum, g.gHasNewspaper, g.gHasDoorKey, g.gHasTickets, g.gHasDictionary};
  EXPECT_EQ(std::count(std::begin(items), std::end(items), 0), 5);
  // Start-up does not assign this one: it still holds the zero character and not a blank.
  EXPECT_EQ(g.gJungleScreen.str(), std::string(1, '\0'));
  EXPECT_EQ(d.main().Run.caption(), "");
}

TEST(GameState, TheSeparatorIsTwoBlanks) {
  Driver d;
  d.Start();
  // The separator gets its blanks at start-up, so the message is built only after Start.
  const QString message = QStringLiteral("First half.") + d.g().gMsgSeparator.qstr() + QStringLiteral("Second half.");
  EXPECT_EQ(message, "First half.  Second half.");
}
