#include <gtest/gtest.h>

#include <algorithm>

#include "driver/Driver.h"
#include "puzzles/Puzzles.h"
#include "puzzles/TheEnd.h"
#include "toolkit/Twips.h"

namespace {

constexpr int kTickMs = tk::Timer::kShortestTickMs;  // the 3 ms asked for, as the toolkit delivers them

int CreditsTopPx(TheEnd& end) { return tk::px(end.Abspann.top()); }

long MusicOpens(Driver& d, const char* file) {
  const auto& calls = d.host.calls();
  return std::count_if(calls.begin(), calls.end(),
                       [file](const std::string& c) { return c.starts_with("music open") && c.ends_with(file); });
}

class TheEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.Start();
    d.Mark();
    ASSERT_TRUE(d.Do([&] { end().Show(); }));
  }
  TheEnd& end() { return d.game->puzzles->theEnd(); }

  Driver d;
};

TEST_F(TheEndTest, LoadingHidesTheGameAndTheAirplaneCrossesOnce) {
  EXPECT_EQ(d.g().gQuitWithoutAsking, kYes);
  EXPECT_EQ(d.g().gCreditsRunning, kYes);
  EXPECT_FALSE(d.main().shown());
  EXPECT_EQ(end().left(), (d.game->screen.widthTwips() - 9600) / 2);
  EXPECT_EQ(end().top(), (d.game->screen.heightTwips() - 4800) / 2);
  // From just beyond the right edge, 1441 steps of 10 twips: out past the left edge.
  EXPECT_EQ(end().Airplane.left(), 9600 - 14410);
  EXPECT_LE(end().Airplane.left() + end().Airplane.width(), 0);
  EXPECT_TRUE(end().picOben.visible());
  EXPECT_TRUE(end().picUnten.visible());
  EXPECT_TRUE(end().Abspann.visible());
  EXPECT_EQ(CreditsTopPx(end()), 128);  // just below the band, under the bottom picture
  EXPECT_EQ(MusicOpens(d, "ZI95004.MID"), 1);
}

// One pixel a tick; the tick after the credits' edge reached the top band ends the program,
// asking nothing.
TEST_F(TheEndTest, TheCreditsScrollThroughTheBandThenTheProgramEnds) {
  d.Advance(kTickMs);
  EXPECT_EQ(CreditsTopPx(end()), 127);
  d.Advance(791 * kTickMs);
  ASSERT_FALSE(d.ended());
  EXPECT_EQ(CreditsTopPx(end()) + tk::px(end().Abspann.height()), 46);
  EXPECT_EQ(d.g().gCreditsRunning, kYes);

  EXPECT_FALSE(d.Do([&] { d.host.advance(kTickMs); }));  // the 793rd tick
  EXPECT_TRUE(d.ended());
  EXPECT_EQ(d.g().gCreditsRunning, 0);
  EXPECT_EQ(CreditsTopPx(end()) + tk::px(end().Abspann.height()), 46);
  EXPECT_TRUE(d.Boxes().empty());  // no question, no farewell
  EXPECT_FALSE(end().loaded());
  EXPECT_GE(d.host.cursorCounter(), 0);
}

// Coming back to the window flies the airplane again, now counted in pixels, and starts
// the credits' music afresh; the scroll goes on where it was.
TEST_F(TheEndTest, ASecondActivationFliesAgainAndRestartsTheMusic) {
  d.Advance(100 * kTickMs);
  const int top = CreditsTopPx(end());
  const int plane = end().Airplane.left();
  tk::Form other(d.game->screen, QStringLiteral("Other"), 1500, 1500);
  ASSERT_TRUE(d.Do([&] {
    other.Show();
    other.Hide();
  }));
  EXPECT_EQ(end().Airplane.left(), plane - 1441 * 10 * 15);
  EXPECT_EQ(MusicOpens(d, "ZI95004.MID"), 2);
  EXPECT_EQ(CreditsTopPx(end()), top);
  d.Advance(kTickMs);
  EXPECT_EQ(CreditsTopPx(end()), top - 1);
}

}  // namespace
