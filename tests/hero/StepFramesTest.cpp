#include "WalkingFixture.h"
#include "driver/Pixels.h"

// Every frame of a step reaches the screen, in order: the frames a step draws one after
// another inside its handler are each put on the screen, as the old platform's drawing
// straight to the screen showed them.

namespace {

class StepFramesTest : public WalkingTest {
 protected:
  // The hero in the scene box of the house street with no room's bounds around him, so
  // that every step is taken; he stands in the front view at (x, y).
  void OpenFloorAt(int x, int y) {
    d().Do([&] { scenes().ClearRoomFlags(); });
    d().PlaceHero(x, y);
    d().Advance(1700);  // the walking reference catches up with the bars
  }
  // The frames put on the screen while the player clicks an arrow of a bar once.
  std::vector<QImage> FramesOf(tk::ScrollBar& bar, int direction) {
    std::vector<QImage> frames;
    d().host.onFrame = [&] { frames.push_back(main().Bild1.shown()); };
    d().Do([&] { bar.ArrowClick(direction); });
    d().host.onFrame = nullptr;
    return frames;
  }
  std::vector<QRect> HeroInEach(const std::vector<QImage>& frames) {
    std::vector<QRect> places;
    // Where the hero stands in a frame of the scene box: the pixels that differ from the scene.
    for (const QImage& frame : frames) places.push_back(Difference(frame, main().Bild1.picture()).box);
    return places;
  }
  void FastWalk() { d().DblClick(main().picxyLauf); }
};

constexpr int kSidewaysPx = 28;  // 420 twips
constexpr int kHalfStepPx = 12;  // 180 twips, half a vertical step

}  // namespace

// The walk pose, the stride with its leg strokes, the walk pose one step on.
TEST_F(StepFramesTest, ASidewaysStepShowsItsStride) {
  for (int direction : {+1, -1}) {
    SCOPED_TRACE(direction > 0 ? "right" : "left");
    OpenFloorAt(3000, 1630);
    const std::vector<QImage> frames = FramesOf(main().xLauf, direction);
    ASSERT_EQ(frames.size(), 3u);
    const std::vector<QRect> hero = HeroInEach(frames);
    EXPECT_NE(frames[1], frames[0]);
    EXPECT_NE(frames[1], frames[2]);
    EXPECT_GT(hero[1].width(), hero[0].width());  // the legs apart
    EXPECT_EQ(hero[1].top(), hero[0].top());
    EXPECT_EQ(hero[2].left() - hero[0].left(), direction * kSidewaysPx);
    EXPECT_EQ(hero[2].top(), hero[0].top());
  }
}

// Six frames: right foot up, half a step, right foot down, left foot up, the other half.
TEST_F(StepFramesTest, AVerticalStepShowsItsSixFrames) {
  for (int direction : {+1, -1}) {
    SCOPED_TRACE(direction > 0 ? "down" : "up");
    OpenFloorAt(3000, direction > 0 ? 1630 : 2350);
    const std::vector<QImage> frames = FramesOf(main().yLauf, direction);
    ASSERT_EQ(frames.size(), 6u);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_NE(frames[i], frames[i - 1]) << "frame " << i;
    const std::vector<QRect> hero = HeroInEach(frames);
    const int top = hero[0].top(), half = direction * kHalfStepPx;
    const std::vector<int> tops = {hero[0].top(), hero[1].top(), hero[2].top(),
                                   hero[3].top(), hero[4].top(), hero[5].top()};
    EXPECT_EQ(tops, (std::vector<int>{top, top, top + half, top + half, top + half, top + 2 * half}));
  }
}

// A fast walk is seen to walk: every step of it with all its frames, one step on each time.
TEST_F(StepFramesTest, AFastWalkShowsEveryFrameOfEveryStep) {
  struct Case {
    const char* name;
    bool sideways;
    int direction, x, y;
    size_t steps, framesPerStep;
  };
  const Case cases[] = {
      {"right", true, +1, 600, 1630, 8, 3},
      {"left", true, -1, 4200, 1630, 8, 3},
      {"down", false, +1, 3000, 1270, 4, 6},
      {"up", false, -1, 3000, 2710, 4, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewGame();
    FastWalk();
    ASSERT_EQ(g().gFastWalk, kYes);
    OpenFloorAt(c.x, c.y);
    const std::vector<QImage> frames = FramesOf(c.sideways ? main().xLauf : main().yLauf, c.direction);
    ASSERT_EQ(frames.size(), c.steps * c.framesPerStep);
    const std::vector<QRect> hero = HeroInEach(frames);
    const int pitch = c.direction * (c.sideways ? kSidewaysPx : 2 * kHalfStepPx);
    for (size_t step = 0; step < c.steps; ++step) {
      const QPoint moved =
          hero[step * c.framesPerStep + c.framesPerStep - 1].topLeft() - hero[step * c.framesPerStep].topLeft();
      EXPECT_EQ(c.sideways ? moved.x() : moved.y(), pitch) << "step " << step;
    }
    const QPoint walked = hero.back().topLeft() - hero.front().topLeft();
    EXPECT_EQ(c.sideways ? walked.x() : walked.y(), int(c.steps) * pitch);
  }
}
