#pragma once

class Game;

// The hero: a stick figure drawn from coordinate tables on the scene box, in four views,
// two sizes, with walk and stride frames and gestures; and his walking.
class Hero {
 public:
  explicit Hero(Game& game);

  // The figure.
  void BuildHeroFigure();
  void DrawHeroFront();
  void DrawHeroBack();
  void DrawHeroLeft();
  void DrawHeroRight();
  void RedrawHero();  // by gHeroPose: 1 front, 2 back, 3 left, 4 right, else nothing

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
  Game& game_;
};
