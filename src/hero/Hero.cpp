#include "hero/Hero.h"

#include "shell/Game.h"
#include "shell/Main.h"

Hero::Hero(Game& game) : game_(game) {
  Main& m = game_.main();
  m.xLauf.Change = [this] { HorizontalWalk(); };
  m.xLauf.Scroll = [this] { HorizontalWalk(); };
  m.yLauf.Change = [this] { VerticalWalk(); };
  m.yLauf.Scroll = [this] { VerticalWalk(); };
  m.picxyLauf.Click = [this] { PicxyLaufClick(); };
  m.picxyLauf.DblClick = [this] { PicxyLaufDblClick(); };
  m.Zeit1.Tick = [this] { Zeit1Tick(); };
  m.StopTimer.Tick = [this] { StopTimerTick(); };
}

void Hero::BuildHeroFigure() {
  GameState& g = game_.g;
  g.gFigureScaleStep = 33;
  g.gFigureSize = 10;
}

void Hero::DrawHeroFront() { game_.g.gHeroPose = 1; }
void Hero::DrawHeroBack() { game_.g.gHeroPose = 2; }
void Hero::DrawHeroLeft() { game_.g.gHeroPose = 3; }
void Hero::DrawHeroRight() { game_.g.gHeroPose = 4; }

void Hero::RedrawHero() {
  switch (game_.g.gHeroPose) {
    case 1: DrawHeroFront(); break;
    case 2: DrawHeroBack(); break;
    case 3: DrawHeroLeft(); break;
    case 4: DrawHeroRight(); break;
    default: break;
  }
}

void Hero::WalkLeft() {}

void Hero::WalkRight() {
  GameState& g = game_.g;
  Main& m = game_.main();
  m.StopTimer.setEnabled(false);
  g.gStepDone = 0;
  g.gRightLegPhase = g.gRightLegPhase == 0 ? 2 : 0;
  g.gStepDone = kYes;
  m.StopTimer.setEnabled(true);
}

void Hero::WalkUp() {}

void Hero::WalkDown() { game_.g.gStepSize = 180; }
