/*
 * Checks how ScaleHero changes the figure tables by gFigureScaleStep, and how ShrinkHero and
 * GrowHero use it with steps of -15 and 15. Elements without a coefficient anchor the figure, so
 * his feet stay on the floor at whatever size he has. The stride table takes no part in scaling.
 */
#include <random>
#include <set>

#include "HeroFixture.h"

namespace {

// The elements whose scale coefficient is 0: both reference points and every shoe bottom.
const std::set<int> kFrontFixed = {0, 1, 5, 8, 16, 26, 28, 51, 53};
// Element 0 is missing here, unlike in the other two tables: in the left table it does scale.
const std::set<int> kLeftFixed = {1, 2, 6, 10, 20, 22, 26, 33, 57, 59, 61, 65};
const std::set<int> kRightFixed = {0, 1, 4, 8, 13, 24, 31, 55, 59, 61, 63};

// Gives the indices that kept their value. Comparing the whole set fails both when a fixed element
// moves and when a scaled one stays.
template <std::size_t N>
std::set<int> Unchanged(const std::array<int16, N>& before, const std::array<int16, N>& after) {
  std::set<int> same;
  for (std::size_t i = 0; i < N; ++i) {
    if (before[i] == after[i]) same.insert(int(i));
  }
  return same;
}

}  // namespace

TEST_F(HeroTest, ScalingMovesEveryElementButThoseWithoutACoefficient) {
  // A step of 33 moves every other element by at least three twips.
  const Figure before = figure();
  g().gFigureScaleStep = 33;
  hero().ScaleHero();
  EXPECT_EQ(Unchanged(before.front, g().gFigureFront), kFrontFixed);
  EXPECT_EQ(Unchanged(before.left, g().gFigureLeft), kLeftFixed);
  EXPECT_EQ(Unchanged(before.right, g().gFigureRight), kRightFixed);
}

TEST_F(HeroTest, ElementsWithoutACoefficientNeverChangeThroughAnyScaling) {
  const Figure before = figure();
  std::mt19937 random(7);
  std::uniform_int_distribution<int> steps(-60, 60);
  // The steps pile up on one figure without a reset, so even a small drift in a fixed element
  // would show.
  for (int i = 0; i < 200; ++i) {
    g().gFigureScaleStep = int16(steps(random));
    hero().ScaleHero();
    for (int e : kFrontFixed) ASSERT_EQ(g().gFigureFront[e], before.front[e]) << "front " << e;
    for (int e : kLeftFixed) ASSERT_EQ(g().gFigureLeft[e], before.left[e]) << "left " << e;
    for (int e : kRightFixed) ASSERT_EQ(g().gFigureRight[e], before.right[e]) << "right " << e;
    // The three head radii must stay equal, or his head would change size when he turns.
    ASSERT_EQ(g().gFigureLeft[30], g().gFigureFront[38]);
    ASSERT_EQ(g().gFigureRight[30], g().gFigureFront[38]);
  }
  EXPECT_EQ(g().gFigureStride, before.stride);
}

TEST_F(HeroTest, ScalingByZeroChangesNothing) {
  const Figure before = figure();
  g().gFigureScaleStep = 0;
  hero().ScaleHero();
  EXPECT_EQ(figure(), before);
}

TEST_F(HeroTest, GrowAndShrinkKeepTheFeetAndLeaveSizeAndDrawingToTheCaller) {
  const QImage shown = bild1().shown();
  const int16 pose = g().gHeroPose;
  for (int i = 0; i < 5; ++i) {
    hero().ShrinkHero();
    EXPECT_EQ(g().gFigureScaleStep, -15);
    EXPECT_EQ(g().gFigureFront[0], 2000);
    EXPECT_EQ(g().gFigureRight[0], 2130);
    EXPECT_EQ(g().gFigureFront[1], 2500);
    EXPECT_EQ(g().gFigureRight[1], 2500);
    hero().GrowHero();
    EXPECT_EQ(g().gFigureScaleStep, 15);
  }
  // Neither routine updates gFigureSize or redraws, so after five rounds the size, the pose and
  // the picture are as before. A caller that wants the small hero has to set the size and draw him
  // itself.
  EXPECT_EQ(g().gFigureSize, 10);
  EXPECT_EQ(g().gHeroPose, pose);
  EXPECT_EQ(bild1().shown(), shown);
}
