#include <functional>

#include "HeroFixture.h"

namespace {

using Box = std::array<int16, 4>;

Box StrideBox(const GameState& g, int number) {
  const int16* e = g.gFigureStride.data() + 4 * (number - 1);
  return {e[0], e[1], e[2], e[3]};
}

}  // namespace

TEST_F(HeroTest, WalkPosesPutTheirKneeBoxesInFrontOfTheLeg) {
  hero().DrawRightWalkPose();
  EXPECT_EQ(StrideBox(g(), 3), (Box{2224, 2308, 2294, 2148}));
  EXPECT_EQ(StrideBox(g(), 2), (Box{2230, 2278, 2320, 2198}));
  EXPECT_EQ(shownAt(2285, 2228), kBlue);
  hero().DrawLeftWalkPose();
  EXPECT_EQ(StrideBox(g(), 3), (Box{1934, 2308, 2004, 2148}));
  EXPECT_EQ(StrideBox(g(), 2), (Box{1910, 2278, 2000, 2198}));
  EXPECT_EQ(shownAt(1925, 2238), kBlue);
  EXPECT_EQ(shownAt(2285, 2228), sceneAt(2285, 2228));  // the right pose went with the clear
}

// Facing right phase 0 draws the bent rear leg and phase 2 the leg's front edge; facing left
// it is the other way round; any other phase draws no strokes.
TEST_F(HeroTest, WalkPoseStrokesFollowTheLegPhase) {
  struct Stroke {
    const char* name;
    int x, y;  // a point on it, twips
  };
  struct PhaseCase {
    const char* pose;
    std::function<void(int16)> draw;
    Stroke bentLeg, singleLine;
    int bentPhase, linePhase;
  };
  const PhaseCase cases[] = {
      {"right",
       [this](int16 phase) {
         g().gRightLegPhase = phase;
         hero().DrawRightWalkPose();
       },
       {"bent rear leg", 2175, 2200}, {"front edge", 2263, 2200}, 0, 2},
      {"left",
       [this](int16 phase) {
         g().gLeftLegPhase = phase;
         hero().DrawLeftWalkPose();
       },
       {"bent rear leg", 2060, 2150}, {"single stroke", 1969, 2350}, 2, 0},
  };
  // Lines may fall a pixel either side of the exact point.
  auto blackNear = [this](int x, int y) {
    for (int dx : {-15, 0, 15}) {
      if (shownAt(x + dx, y) == kBlack) return true;
    }
    return false;
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.pose);
    for (int16 phase : {0, 1, 2, -1, 5}) {
      SCOPED_TRACE(phase);
      c.draw(phase);
      EXPECT_EQ(blackNear(c.bentLeg.x, c.bentLeg.y), phase == c.bentPhase) << c.bentLeg.name;
      EXPECT_EQ(blackNear(c.singleLine.x, c.singleLine.y), phase == c.linePhase) << c.singleLine.name;
    }
  }
}

TEST_F(HeroTest, StrideFramesMoveTheLeadingLegOneStepAndDrawTheStride) {
  const Figure start = figure();
  g().gStepSize = 420;
  bild1().setAutoRedraw(false);
  hero().ShowRightStride();
  EXPECT_TRUE(bild1().autoRedraw());
  // Drawn: the front shoe from 2230 to 2363, the rear shoe (box 5) behind it, and the
  // trouser leg ending at 2207, above the thighs.
  EXPECT_EQ(shownAt(2240, 2470), kBlack);
  EXPECT_EQ(shownAt(2355, 2470), kBlack);
  EXPECT_EQ(shownAt(2380, 2470), sceneAt(2380, 2470));
  EXPECT_EQ(shownAt(2220, 2470), sceneAt(2220, 2470));
  EXPECT_EQ(shownAt(2130, 2470), kBlack);
  EXPECT_EQ(shownAt(2200, 2190), kBlue);
  EXPECT_EQ(shownAt(2200, 2240), sceneAt(2200, 2240));
  // Left behind: the shoe and the trouser leg one step ahead, the leg's bottom back.
  const auto& R = g().gFigureRight;
  EXPECT_EQ((Box{R[0], R[1], R[2], R[3]}), (Box{2550, 2500, 2723, 2427}));
  EXPECT_EQ((Box{R[4], R[5], R[6], R[7]}), (Box{2550, 1998, 2683, 2427}));
  for (std::size_t i = 8; i < 67; ++i) EXPECT_EQ(R[i], start.right[i]) << i;
  EXPECT_EQ(g().gFigureLeft, start.left);
  EXPECT_EQ(g().gFigureFront, start.front);

  hero().ShowLeftStride();
  EXPECT_EQ(shownAt(1880, 2470), kBlack);
  EXPECT_EQ(shownAt(1990, 2470), kBlack);
  const auto& L = g().gFigureLeft;
  EXPECT_EQ((Box{L[0], L[1], L[2], L[3]}), (Box{1507, 2500, 1680, 2427}));
  EXPECT_EQ((Box{L[4], L[5], L[6], L[7]}), (Box{1547, 1998, 1680, 2417}));
  for (std::size_t i = 8; i < 67; ++i) EXPECT_EQ(L[i], start.left[i]) << i;
}

TEST_F(HeroTest, FramesAndFootRoutinesLeaveThePoseAndPutBackWhatTheyBorrow) {
  struct FrameCase {
    const char* routine;
    std::function<void(Hero&)> run;
  };
  const FrameCase cases[] = {
      {"DrawRightWalkPose", [](Hero& h) { h.DrawRightWalkPose(); }},
      {"DrawLeftWalkPose", [](Hero& h) { h.DrawLeftWalkPose(); }},
      {"DrawRightStridePose", [](Hero& h) { h.DrawRightStridePose(); }},
      {"DrawLeftStridePose", [](Hero& h) { h.DrawLeftStridePose(); }},
      {"RaiseLeftFoot, LowerLeftFoot", [](Hero& h) { h.RaiseLeftFoot(); h.LowerLeftFoot(); }},
      {"RaiseRightFoot, LowerRightFoot", [](Hero& h) { h.RaiseRightFoot(); h.LowerRightFoot(); }},
  };
  for (const FrameCase& c : cases) {
    for (int16 pose : {1, 3, -10}) {
      SCOPED_TRACE(c.routine);
      g().gHeroPose = pose;
      const Figure before = figure();
      c.run(hero());
      EXPECT_EQ(g().gHeroPose, pose);
      EXPECT_EQ(g().gFigureFront, before.front);
      EXPECT_EQ(g().gFigureLeft, before.left);
      EXPECT_EQ(g().gFigureRight, before.right);
    }
  }
  g().gHeroPose = 2;
  g().gStepSize = 420;
  hero().ShowRightStride();
  hero().ShowLeftStride();
  EXPECT_EQ(g().gHeroPose, 2);
}

TEST_F(HeroTest, FootRoutinesLiftOneShoeOfTheFrontFigure) {
  const Figure start = figure();
  g().gFootLift = 20;
  hero().RaiseLeftFoot();
  EXPECT_EQ(g().gFigureFront[1], 2480);  // the standing spot goes up with shoe A
  EXPECT_EQ(g().gFigureFront[3], 2407);
  hero().RaiseRightFoot();
  EXPECT_EQ(g().gFigureFront[5], 2480);
  EXPECT_EQ(g().gFigureFront[7], 2407);
  auto changed = figure();
  changed.front[1] = start.front[1];
  changed.front[3] = start.front[3];
  changed.front[5] = start.front[5];
  changed.front[7] = start.front[7];
  EXPECT_EQ(changed, start);  // nothing else moved, the trouser legs stay
  hero().LowerLeftFoot();
  hero().LowerRightFoot();
  EXPECT_EQ(figure(), start);
}
