/*
 * Pins the exact numbers in the hero's front, left and right tables after start-up, after a shrink
 * and after a shrink followed by a grow. The expected tables come from FigureTables.h and are
 * compared element by element. The other tests pick out single values and show that rounding costs
 * a twip in places on the first round trip but does not add up on the next.
 */
#include <functional>
#include <span>

#include "FigureTables.h"
#include "HeroFixture.h"

namespace {

using namespace figure_tables;

// Names every element that differs, so a wrong coefficient or correction shows where it is.
void ExpectTable(const char* name, std::span<const int16> actual, std::span<const int16> expected) {
  // A wrong length ends only this helper, before the loop could read past the shorter table; the
  // calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i], expected[i]) << name << "(" << i << ")";
  }
}

struct TablesCase {
  const char* when;
  std::function<void(Hero&)> act;
  // Held by reference, so the expected tables must outlive the case.
  const std::array<int16, 107>& front;
  const std::array<int16, 67>& left;
  const std::array<int16, 67>& right;
};

}  // namespace

TEST(HeroFigure, TablesHoldEveryElementAtBothSizes) {
  const TablesCase cases[] = {
      {"after start-up", [](Hero&) {}, kStartUpFront, kStartUpLeft, kStartUpRight},
      {"after ShrinkHero", [](Hero& h) { h.ShrinkHero(); }, kShrunkFront, kShrunkLeft, kShrunkRight},
      {"after ShrinkHero then GrowHero",
       [](Hero& h) {
         h.ShrinkHero();
         h.GrowHero();
       },
       kShrunkGrownFront, kShrunkGrownLeft, kShrunkGrownRight},
  };
  for (const TablesCase& c : cases) {
    SCOPED_TRACE(c.when);
    // A new game for each case, because scaling rounds and its result depends on what was scaled
    // before.
    Driver fresh;
    fresh.StartUpOnly();
    c.act(*fresh.game->hero);
    ExpectTable("gFigureFront", fresh.g().gFigureFront, c.front);
    ExpectTable("gFigureLeft", fresh.g().gFigureLeft, c.left);
    ExpectTable("gFigureRight", fresh.g().gFigureRight, c.right);
  }
}

TEST_F(HeroTest, StartUpBuildsTheNormalHeroAndShowsHimFromTheFront) {
  EXPECT_EQ(g().gFigureSize, 10);
  EXPECT_EQ(g().gFigureScaleStep, 33);
  EXPECT_EQ(g().gHeroPose, 1);
  // Halves went to the even twip.
  EXPECT_EQ(g().gFigureFront[42], 1524);
  EXPECT_EQ(g().gFigureFront[31], 1972);
  EXPECT_EQ(g().gFigureFront[99], 2234);
  // The standing spot and the reference point; the three head radii alike.
  EXPECT_EQ(g().gFigureFront[0], 2000);
  EXPECT_EQ(g().gFigureFront[1], 2500);
  EXPECT_EQ(g().gFigureRight[0], 2130);
  EXPECT_EQ(g().gFigureRight[1], 2500);
  EXPECT_EQ(g().gFigureFront[38], 100);
  EXPECT_EQ(g().gFigureLeft[30], 100);
  EXPECT_EQ(g().gFigureRight[30], 100);
}

TEST_F(HeroTest, ShrinkAndGrowComeBackOneTwipOffInPlacesThenStaySteady) {
  const Figure start = figure();
  hero().ShrinkHero();
  hero().GrowHero();
  const Figure once = figure();
  int off = 0;
  // Counts only differences of exactly one twip; a larger one would not be included in the 24.
  for (std::size_t i = 0; i < 107; ++i) off += std::abs(once.front[i] - start.front[i]) == 1;
  for (std::size_t i = 0; i < 67; ++i) off += std::abs(once.left[i] - start.left[i]) == 1;
  for (std::size_t i = 0; i < 67; ++i) off += std::abs(once.right[i] - start.right[i]) == 1;
  EXPECT_EQ(off, 24);
  EXPECT_EQ(once.front[20], 2310);
  EXPECT_EQ(once.front[32], 2102);
  EXPECT_EQ(once.left[39], 1998);
  EXPECT_EQ(once.front[38], 100);

  // The second round trip starts from the rounded figure and returns to exactly that. The head
  // radius goes from 100 to 91 and back to 100.
  hero().ShrinkHero();
  EXPECT_EQ(g().gFigureFront[38], 91);
  hero().GrowHero();
  EXPECT_EQ(figure(), once);
}
