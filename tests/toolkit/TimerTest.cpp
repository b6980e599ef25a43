/*
 * Runs timers on the headless host's clock, which starts at 0 and moves only when a test advances
 * it. Ticks note the moment or the name of their timer, so the tests can demand exact milliseconds
 * and an exact order without waiting.
 */
#include <gtest/gtest.h>

#include "toolkit/HeadlessHost.h"
#include "toolkit/Timer.h"

class TimerTest : public ::testing::Test {
 protected:
  tk::HeadlessHost host;
  std::vector<int64_t> ticks;
  void count(tk::Timer& t) {
    t.Tick = [this] { ticks.push_back(host.nowMs()); };
  }
};

TEST_F(TimerTest, TicksEveryIntervalWhileEnabled) {
  tk::Timer t(host, "t", 100, true);
  count(t);
  host.advance(350);
  EXPECT_EQ(ticks, (std::vector<int64_t>{100, 200, 300}));
  t.setEnabled(false);
  host.advance(500);
  EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(TimerTest, EnablingARunningTimerDoesNotRestartIt) {
  tk::Timer t(host, "t", 100, true);
  count(t);
  host.advance(60);
  t.setEnabled(true);
  host.advance(40);
  // 60 + 40 reaches the first moment, 100; a restart at 60 would have put the tick off to 160.
  EXPECT_EQ(ticks, (std::vector<int64_t>{100}));
}

TEST_F(TimerTest, ANewIntervalRestartsTheCountAndZeroStops) {
  tk::Timer t(host, "t", 100, true);
  count(t);
  host.advance(60);
  t.setInterval(200);
  host.advance(199);
  EXPECT_TRUE(ticks.empty());
  host.advance(1);
  // The new count starts at 60, where the interval was set: 60 + 200 = 260, and at 259 nothing had
  // ticked.
  EXPECT_EQ(ticks, (std::vector<int64_t>{260}));
  t.setInterval(0);
  host.advance(1000);
  EXPECT_EQ(ticks.size(), 1u);
  EXPECT_FALSE(t.running());
}

TEST_F(TimerTest, NoTimerTicksFasterThanTheOldClock) {
  tk::Timer t(host, "t", 1, true);
  count(t);
  host.advance(120);
  // An interval of 1 is raised to 55, and the third tick, at 165, lies beyond the 120 advanced.
  EXPECT_EQ(ticks, (std::vector<int64_t>{55, 110}));
}

TEST_F(TimerTest, TimersTickInOrderOfTheirMoments) {
  std::vector<std::string> order;
  tk::Timer slow(host, "slow", 300, true), fast(host, "fast", 200, true);
  slow.Tick = [&] { order.push_back("slow"); };
  fast.Tick = [&] { order.push_back("fast"); };
  host.advance(600);
  // At 600 both are due, and slow, which was made first, comes first.
  EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow", "fast", "slow", "fast"}));
}
