#include "WalkingFixture.h"

// What a step does besides its bounds: poses, leg phases, the special places.

TEST_F(WalkingTest, ABlockedPoseStopsEveryStepBeforeItChangesAnything) {
  g().gHeroPose = -10;
  const Figure before = figure();
  Walk("LRUD");
  EXPECT_EQ(g().gHeroPose, -10);
  EXPECT_TRUE(figure() == before);
}

TEST_F(WalkingTest, ARefusedStepSetsThePoseButDrawsNothing) {
  Walk("DRRLLLLL");  // facing left at (320, 2860) after a refused step left
  Step('R');         // (740, 2860), facing right
  Walk("LL");        // (320, 2860), then refused
  const QImage screen = main().Bild1.shown();
  Step('L');
  EXPECT_EQ(g().gHeroPose, 3);
  EXPECT_EQ(main().Bild1.shown(), screen);
}

TEST_F(WalkingTest, LegPhasesAlternateWithStepsTakenAndNotWithRefusals) {
  // Start-up's first step right left the right phase at 2.
  ASSERT_EQ(g().gRightLegPhase, 2);
  ASSERT_EQ(g().gLeftLegPhase, 0);
  Step('R');
  EXPECT_EQ(g().gRightLegPhase, 0);
  Step('R');
  EXPECT_EQ(g().gRightLegPhase, 2);
  Walk("LLLLLL");  // four steps to 320 at the house street's left edge, two refused
  EXPECT_EQ(g().gLeftLegPhase, 0);
  Step('L');
  EXPECT_EQ(g().gLeftLegPhase, 0);
  // Vertical steps leave the phases, gStepDone and the timer alone.
  d().Advance(100);
  Step('D');
  EXPECT_EQ(g().gRightLegPhase, 2);
  EXPECT_EQ(g().gLeftLegPhase, 0);
  EXPECT_FALSE(main().StopTimer.enabled());
  EXPECT_EQ(g().gStepSize, 180);
  EXPECT_EQ(g().gFootLift, 20);
}

TEST_F(WalkingTest, AStepAtTheSmallSizeLeavesNoExtraReach) {
  Enter(kStores);
  Walk("RRRR");
  EXPECT_EQ(g().gFigureSize, 9);
  EXPECT_EQ(g().gRightLegExtra, 0);
  EXPECT_EQ(x(), 620 + 4 * 420);
}

TEST_F(WalkingTest, AVerticalStepMovesAllViewsByExactlyThreeHundredSixtyAndPutsBothFeetDown) {
  const Figure before = figure();
  Step('U');
  for (size_t i : {1u, 3u, 5u, 7u}) EXPECT_EQ(g().gFigureFront[i] - before.front[i], -360) << i;
  EXPECT_EQ(g().gFigureLeft[1] - before.left[1], -360);
  EXPECT_EQ(g().gFigureRight[1] - before.right[1], -360);
  EXPECT_EQ(g().gFigureFront[0], before.front[0]);
}

TEST_F(WalkingTest, TheStoresSideExitsTurnAndPauseAndTheUpExitDoesNot) {
  Enter(kStores);
  Step('L');  // (200, 1630)
  int64_t at = d().host.nowMicros();
  Step('U');
  EXPECT_EQ(room(), kPlayhouseStreet);
  EXPECT_LT(d().host.nowMicros() - at, 100000);

  NewGame();
  Enter(kStores);
  Step('L');
  at = d().host.nowMicros();
  Step('L');
  EXPECT_EQ(room(), kPlayhouseStreet);
  EXPECT_GE(d().host.nowMicros() - at, 600000);  // Delay 30000
}

TEST_F(WalkingTest, TheAgencyDoorOpensFromTheStepsItsRangeGives) {
  Enter(kStores);  // (620, 1630): gFigureRight(0) is x + 130
  Walk("RRR");     // the steps from 750, 1170, 1590: shut
  EXPECT_EQ(g().gTravelDoorOpen, 0);
  Step('R');  // from 2010: open
  EXPECT_EQ(g().gTravelDoorOpen, kYes);

  NewGame();
  Enter(kZebraCrossing);
  Town("Stores");  // (8180, 1630)
  Walk(std::string(11, 'L'));  // to 3560
  EXPECT_EQ(g().gTravelDoorOpen, 0);
  Step('L');  // from 3690, right of the range: left as it is
  EXPECT_EQ(g().gTravelDoorOpen, 0);
  Step('L');  // from 3270: the step left opens it where the step right would not
  EXPECT_EQ(g().gTravelDoorOpen, kYes);
}

TEST_F(WalkingTest, TheSleepyManStopsHimOnEveryStepUntilHeIsBribed) {
  Enter(kPlayhouseHall);
  Walk(std::string(8, 'R'));  // (3500, 2350)
  const Figure before = figure();
  d().host.clearCalls();
  for (int16 repeat : {int16(0), kYes}) {
    g().gRepeatStep = repeat;
    d().host.expectBox({QStringLiteral("Sleepy man:"), QStringLiteral("Stop! We're closed today."), {}, 0, {}});
    Step('U');
    EXPECT_EQ(d().host.pendingReplies(), 0u);
    EXPECT_TRUE(figure() == before);
  }
  g().gRepeatStep = 0;
  EXPECT_EQ(std::count(d().host.calls().begin(), d().host.calls().end(), "modal SelectForm"), 2);
  g().gSleeperBribed = kYes;
  Walk("UU");
  EXPECT_EQ(y(), 1630);
  Step('U');
  EXPECT_EQ(y(), 1630);
}

TEST_F(WalkingTest, TheGirlThrowsHimOutUntilTheGumLiesOnHerTiles) {
  Enter(kGirlsRoom);
  Walk("UUU");  // (4280, 1990)
  g().gRepeatStep = kYes;  // also on a later step of a fast walk
  d().host.expectBox({QStringLiteral("Girl to Varo:"), QStringLiteral("What the hell..."), {}, 0, {}});
  d().host.expectBox({QStringLiteral("Varo:"), QStringLiteral("Oups! Tough girl!"), {}, 0, {}});
  Step('U');
  EXPECT_EQ(d().host.pendingReplies(), 0u);
  EXPECT_EQ(room(), kPlayhouseHall);

  NewGame();
  Enter(kGirlsRoom);
  g().gGumOnTiles = kYes;
  Walk("UUUU");
  EXPECT_EQ(y(), 1630);
  EXPECT_EQ(room(), kGirlsRoom);
}

TEST_F(WalkingTest, OutOfTheGirlsDoorHeWalksOnInTheHall) {
  Enter(kGirlsRoom);  // (4280, 3070)
  const int16 phase = g().gRightLegPhase;
  d().Advance(200);
  Step('R');
  EXPECT_EQ(room(), kPlayhouseHall);
  EXPECT_NE(g().gRightLegPhase, phase);  // the step was taken after the entry
  EXPECT_EQ(g().gStepDone, kYes);
  EXPECT_TRUE(main().StopTimer.enabled());
}

TEST_F(WalkingTest, ZebraEntryWalksUnderTheRulesOfTheRoomHeComesFrom) {
  // From the stores at (500, 1750) the stores' door range is far; the step is taken.
  Enter(kZebraCrossing);
  EXPECT_EQ(x(), 920);
  EXPECT_EQ(y(), 1750);
  Town("Busplatz");
  EXPECT_EQ(x(), 680);
  Town("Zebra");  // placed at 5540, one step left under the bus stop's rules
  EXPECT_EQ(x(), 5120);
  EXPECT_EQ(y(), 2830);
}
