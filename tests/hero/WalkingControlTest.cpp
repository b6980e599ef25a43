#include "WalkingFixture.h"

// The scroll-bar cross: each change judged against the reference Zeit1 takes every 1.6 s.

namespace {

class WalkingControlTest : public WalkingTest {
 protected:
  void SetUp() override {
    WalkingTest::SetUp();
    // Zeit1 starts its period now, so the test knows when it next takes the reference.
    main().Zeit1.setEnabled(false);
    main().Zeit1.setEnabled(true);
  }
  void Bar(tk::ScrollBar& bar, int by) {
    d().Do([&] { bar.ArrowClick(by); });
  }
};

}  // namespace

TEST_F(WalkingControlTest, ChangesWithinOnePeriodCountFromTheSameReference) {
  ASSERT_EQ(x(), 2000);
  Bar(main().xLauf, +1);  // 351
  EXPECT_EQ(x(), 2420);
  d().Advance(500);
  Bar(main().xLauf, +1);  // 352
  EXPECT_EQ(x(), 2840);
  Bar(main().xLauf, -1);  // 351: still above the reference
  EXPECT_EQ(x(), 3260);
  d().Advance(1100);      // Zeit1: the reference is 351 now
  EXPECT_EQ(g().gWalkRefX, 351);
  Bar(main().xLauf, -1);  // 350
  EXPECT_EQ(x(), 2840);
  Bar(main().xLauf, +1);  // 351, the reference: nowhere
  EXPECT_EQ(x(), 2840);
  Bar(main().yLauf, +1);
  EXPECT_EQ(y(), 2860);
}

TEST_F(WalkingControlTest, EveryChangeClearsTheSentenceAlsoOneThatWalksNowhere) {
  d().Click(*main().cmdVerbs[4]);
  ASSERT_TRUE(main().Run.caption().startsWith(QStringLiteral("LOOK AT")));
  Bar(main().xLauf, +1);
  EXPECT_EQ(main().Run.caption(), QString());
  d().Click(*main().cmdVerbs[4]);
  Bar(main().xLauf, -1);  // back to the reference: no step
  EXPECT_EQ(x(), 2420);
  EXPECT_EQ(main().Run.caption(), QString());
  EXPECT_EQ(g().gVerbLookAt, 0);
}

TEST_F(WalkingControlTest, ClickChoosesSingleStepsAndDoubleClickTheFastWalk) {
  d().DblClick(main().picxyLauf);
  EXPECT_EQ(g().gFastWalk, kYes);
  EXPECT_EQ(main().picxyLauf.picture(), main().imgxyLaufRed.picture());
  d().DblClick(main().picxyLauf);  // the click before it sets single steps, then fast again
  EXPECT_EQ(g().gFastWalk, kYes);
  d().Click(main().picxyLauf);
  EXPECT_EQ(g().gFastWalk, 0);
  EXPECT_EQ(main().picxyLauf.picture(), main().imgxyLaufGrey.picture());
}

TEST_F(WalkingControlTest, FastWalkTakesEightStepsSidewaysAndFourUpOrDown) {
  Enter(kZebraCrossing);  // (920, 1750)
  d().DblClick(main().picxyLauf);
  Bar(main().yLauf, +1);
  EXPECT_EQ(y(), 1750 + 4 * 360);
  d().Advance(1600);
  Bar(main().yLauf, -1);  // the reference is 351 now: four steps up
  EXPECT_EQ(y(), 1750);

  NewGame();
  d().DblClick(main().picxyLauf);
  Step('D');  // (2000, 2860): nothing stops him for eight steps right
  Bar(main().xLauf, +1);
  EXPECT_EQ(x(), 2000 + 8 * 420);
  EXPECT_EQ(g().gRepeatStep, 0);
}

TEST_F(WalkingControlTest, FastWalkStopsQuietlyAtABoundAndSpeaksOnlyOnItsFirstStep) {
  Enter(kBusStop);
  Walk("RRRD");  // (1940, 1720), below the bus
  d().DblClick(main().picxyLauf);
  const size_t boxes = d().host.boxes().size();
  Bar(main().yLauf, -1);  // one step up, then the bus refuses three times in silence
  EXPECT_EQ(y(), 1360);
  EXPECT_EQ(d().host.boxes().size(), boxes);
  d().host.expectBox({QStringLiteral("Varo:"), QStringLiteral("My bus isn't going now."), {}, 0, {}});
  Bar(main().yLauf, -1);  // the first step is refused: one word, then silence
  EXPECT_EQ(d().host.boxes().size(), boxes + 1);
  EXPECT_EQ(d().host.pendingReplies(), 0u);
}

TEST_F(WalkingControlTest, ZeitTickDuringARefusalEndsTheRestOfTheFastWalk) {
  Enter(kPlayhouseHall);
  Walk(std::string(8, 'R'));  // (3500, 2350), the sleepy man's band
  d().DblClick(main().picxyLauf);
  const QString who = QStringLiteral("Sleepy man:"), stop = QStringLiteral("Stop! We're closed today.");

  // Without a tick he is stopped on every one of the four steps.
  size_t boxes = d().host.boxes().size();
  Bar(main().yLauf, -1);
  EXPECT_EQ(d().host.boxes().size(), boxes + 4);
  EXPECT_EQ(d().host.boxes().back().request.title, who);

  // Zeit1 ticks while the first box is open: the reference is the bar's value, and the
  // three steps left walk nowhere.
  main().Zeit1.setEnabled(false);
  main().Zeit1.setEnabled(true);
  boxes = d().host.boxes().size();
  d().host.expectBox({who, stop, {}, 1600, {}});
  Bar(main().yLauf, -1);
  EXPECT_EQ(d().host.boxes().size(), boxes + 1);
  EXPECT_EQ(g().gWalkRefY, main().yLauf.value());
  EXPECT_EQ(y(), 2350);
}

TEST_F(WalkingControlTest, AnExitEndsTheFastWalk) {
  Walk("D" + std::string(8, 'R'));  // (5360, 2860)
  d().DblClick(main().picxyLauf);
  Bar(main().xLauf, +1);  // 5780, 6200, then out into the playhouse street
  EXPECT_EQ(room(), kPlayhouseStreet);
  EXPECT_EQ(x(), 380);  // where the entry left him: the entry took the reference
  EXPECT_EQ(g().gWalkRefX, main().xLauf.value());
}

TEST_F(WalkingControlTest, DraggingTheThumbWalksOnEveryScrollAndOnceMoreAtRelease) {
  d().Do([&] { main().xLauf.DragTo(352); });
  d().Do([&] { main().xLauf.DragTo(353); });
  EXPECT_EQ(x(), 2840);
  d().Do([&] { main().xLauf.Release(); });
  EXPECT_EQ(x(), 3260);
}

TEST_F(WalkingControlTest, TheStandingViewComesBackAHundredMillisecondsAfterTheLastSidewaysStep) {
  tk::PictureBox& box = main().Bild1;
  Bar(main().xLauf, +1);
  EXPECT_TRUE(main().StopTimer.enabled());
  EXPECT_EQ(g().gStepDone, kYes);
  d().Advance(60);
  Bar(main().xLauf, -1);  // 350: the reference, nowhere
  Bar(main().xLauf, -1);  // 349: a step left restarts the 100 ms
  d().Advance(99);
  const QImage walking = box.shown();
  EXPECT_TRUE(main().StopTimer.enabled());
  d().Advance(1);
  EXPECT_FALSE(main().StopTimer.enabled());
  const QImage standing = box.shown();
  EXPECT_NE(standing, walking);
  // He stands facing the way of the last step, drawn to last.
  EXPECT_EQ(g().gHeroPose, 3);
  EXPECT_EQ(standing, box.image());
  d().Do([&] { hero().DrawHeroLeft(); });
  EXPECT_EQ(box.shown(), standing);

  // A vertical step leaves the timer alone; no redraw after it.
  d().Advance(1600);
  Bar(main().yLauf, +1);
  EXPECT_FALSE(main().StopTimer.enabled());
}
