#pragma once

#include <cstdint>

class Game;

// The hero: a stick figure drawn from coordinate tables on the scene box, in four views,
// two sizes, with walk and stride frames and gestures; and his walking.
class Hero {
 public:
  explicit Hero(Game& game);

  // The figure: start values, shaped to the normal size 10.
  void BuildHeroFigure();

  // The four views: each sets gHeroPose, clears the scene box and draws from its table.
  void DrawHeroFront();
  void DrawHeroBack();
  void DrawHeroLeft();
  void DrawHeroRight();
  void RedrawHero();  // by gHeroPose: 1 front, 2 back, 3 left, 4 right, else nothing

  // Walk and stride frames of a sideways step; none of them touches gHeroPose.
  void DrawRightWalkPose();
  void DrawLeftWalkPose();
  void DrawRightStridePose();
  void DrawLeftStridePose();
  void ShowRightStride();  // moves the leading shoe and trouser leg gStepSize to the right
  void ShowLeftStride();   // the same to the left

  // The shoes of the front and back views, by gFootLift, for a vertical step.
  void RaiseLeftFoot();
  void LowerLeftFoot();
  void RaiseRightFoot();
  void LowerRightFoot();

  // Gestures: one drawing with the arm moved; the tables are put back at once.
  void AnimateHandGesture(int16_t kind);  // kGestureReach, kGestureCables, kGestureHandOver
  void DrawHeroReachingUp();
  static constexpr int16_t kGestureReach = 0, kGestureCables = 1, kGestureHandOver = 2;

  // Scaling about the feet: by gFigureScaleStep; size 9 to 10 and back.
  void ScaleHero();
  void GrowHero();
  void ShrinkHero();

  // Movement: the shifts of a walking step by gStepSize, and placing by (gFigureDX, gFigureDY).
  void ShiftFigureLeft();
  void ShiftFigureRight();
  void ShiftFigureDown();
  void ShiftFigureUp();
  void MoveFigureBy();

  // Walking steps, room bounds and exits.
  void WalkLeft();
  void WalkRight();
  void WalkUp();
  void WalkDown();

  // The scroll-bar cross.
  void HorizontalWalk();
  void VerticalWalk();
  void PicxyLaufClick();
  void PicxyLaufDblClick();
  void Zeit1Tick();
  void StopTimerTick();

 private:
  enum class View { Front, Back, Left, Right };
  void DrawView(View view);  // clears the scene box and draws, leaving gHeroPose alone

  Game& game_;
};
