/*
 * Measures the shell's waits on the host's simulated clock, which lets the lengths be compared
 * exactly, and checks the shell's helpers for the program path, the colour count and the system
 * menu. The waits run in a started game, so its timers are live. They differ in what they let in:
 * WaitSeconds handles events as they fall due, while WaitSecondsBusy and Delay hold them back
 * until the test calls Advance.
 */
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "shell/AboutBox.h"
#include "shell/Shell.h"

class Waits : public ::testing::Test {
 protected:
  void SetUp() override { d.Start(); }
  Shell& shell() { return *d.game->shell; }
  Driver d;
};

TEST_F(Waits, DelayCountsPassesOfOneFixedLength) {
  for (int32_t count : {5000, 15000, 30000, 65000}) {
    const int64_t before = d.host.nowMicros();
    shell().Delay(count);
    EXPECT_EQ(d.host.nowMicros() - before, int64_t(count) * Shell::kDelayPassMicros) << count;
  }
  const int64_t before = d.host.nowMicros();
  shell().Delay(0);
  EXPECT_EQ(d.host.nowMicros() - before, Shell::kDelayPassMicros);  // the test comes after the pass
}

TEST_F(Waits, ClockWaitsEndOneSecondLate) {
  // The expected time is seconds + 1, in microseconds: asking for 1 gives 2000000 and asking for 2
  // gives 3000000. The busy wait is just as long as the other.
  struct Case {
    bool busy;
    int seconds;
    int64_t micros;
  };
  for (const Case& c : {Case{true, 1, 2000000}, Case{false, 1, 2000000}, Case{false, 2, 3000000}}) {
    const int64_t before = d.host.nowMicros();
    if (c.busy) shell().WaitSecondsBusy(c.seconds);
    else shell().WaitSeconds(c.seconds);
    EXPECT_EQ(d.host.nowMicros() - before, c.micros);
  }
}

TEST_F(Waits, AClickDuringWaitSecondsIsHandledBeforeItReturns) {
  int clicks = 0;
  d.host.post(500, [&] { ++clicks; });
  shell().WaitSeconds(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Waits, AClickDuringWaitSecondsBusyIsHandledOnlyAfter) {
  int clicks = 0;
  d.host.post(500, [&] { ++clicks; });
  shell().WaitSecondsBusy(1);
  EXPECT_EQ(clicks, 0);
  // Advancing by 0 moves no time; it only delivers what is already due.
  d.Advance(0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Waits, DelayLetsNoTimerRun) {
  int ticks = 0;
  // Takes the place of the game's own handler, so a tick does nothing but count.
  d.main().Zeit1.Tick = [&] { ++ticks; };
  shell().Delay(65000 * 2);  // 2.6 s, past a Zeit1 period
  EXPECT_EQ(ticks, 0);
  d.Advance(0);
  EXPECT_EQ(ticks, 1);
}

TEST(AppPath, EndsInTheSeparator) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The separator is a slash, whatever the method's name says. A path that already ends in one
  // gets no second, and an empty path becomes the root.
  for (const Case& c : {Case{"/opt/rozuruda", "/opt/rozuruda/"}, Case{"/", "/"}, Case{"/a b/", "/a b/"},
                        Case{"", "/"}}) {
    EXPECT_EQ(Shell::AddTrailingBackslash(c.in), c.out) << c.in;
  }
  Driver d;
  d.host.setProgramFolder(QStringLiteral("/games/rozu ruda"));
  EXPECT_EQ(d.game->shell->GetAppPath(), "/games/rozu ruda/");
}

TEST(ColourCount, CountsWithoutOverflow) {
  struct Case {
    int bits, planes;
    int32_t colours;
  };
  // The count is planes times 2 to the bits: 1 bit on 4 planes gives 4 * 2 = 8, not 16. For 32
  // bits the result is held at the largest int32_t.
  for (const Case& c : {Case{4, 1, 16}, Case{8, 1, 256}, Case{16, 1, 65536}, Case{24, 1, 16777216},
                        Case{32, 1, 2147483647}, Case{1, 4, 8}}) {
    Driver d;
    d.host.setScreen({800, 600}, c.bits, c.planes);
    EXPECT_EQ(d.game->shell->GetColourCount(), c.colours) << c.bits;
  }
}

TEST(TrimSystemMenu, RemovesOnlyEntriesThatExist) {
  Driver d;
  tk::Form& window = d.game->shell->aboutBox();
  struct Case {
    std::vector<QString> menu, trimmed;
  };
  // Positions 5, 7 and 8 go, counted in the menu as it was. Removing 5 first and then 7 would
  // strike "8" instead of "7", because the later entries move up. Seven entries lose only position
  // 5, and three lose nothing.
  const Case cases[] = {
      {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, {"0", "1", "2", "3", "4", "6", "9"}},
      {{"0", "1", "2", "3", "4", "5", "6"}, {"0", "1", "2", "3", "4", "6"}},
      {{"0", "1", "2"}, {"0", "1", "2"}},
  };
  for (const Case& c : cases) {
    window.systemMenu() = c.menu;
    d.game->shell->TrimSystemMenu(window);
    EXPECT_EQ(window.systemMenu(), c.trimmed);
  }
}
