#include "hero/Hero.h"
#include "hero/HeroFigure.h"
#include "hero/RoomBounds.h"
#include "shell/Game.h"
#include "shell/Main.h"

// One step of the hero: the room's bounds first (a refusal, an exit, or the way clear),
// then the step, 420 twips sideways or 2 x 180 twips up or down, drawn frame by frame with
// no pause and no events between the frames.

namespace {

// Half units of the leg strokes round up: the twip then lands on the pixel the exact
// point lies on.
int Half(int units) { return (units + 1) / 2; }

// The legs between the stride and the next walk pose: three plain lines, chosen by the leg
// phase of the direction, which then turns over.
void DrawLegStrokes(Game& game, bool right) {
  GameState& g = game.g;
  tk::PictureBox& box = game.main().Bild1;
  int16& phase = right ? g.gRightLegPhase : g.gLeftLegPhase;
  if (phase != 0 && phase != 2) return;
  const auto& T = right ? g.gFigureRight : g.gFigureLeft;
  const auto& S = g.gFigureStride;
  const int s = g.gFigureSize;
  const int hipX = T[16], hipY = T[17];
  const auto line = [&](int x1, int y1, int x2, int y2) { box.DrawLine(x1, y1, x2, y2, hero::kFore); };

  if (!right && phase == 0) {
    line(hipX + 7 * s + 20, hipY + 20 * s + 20, T[0] + 59 * s + 10, T[1]);
    line(hipX, hipY, hipX + 2 * s, hipY + 10 * s);
    line(hipX + 2 * s, hipY + 10 * s, hipX + 7 * s + 40, hipY + 20 * s + 30);
  } else if (!right) {
    line(S[18] - 16 * s, S[19], hipX + 6 * s, hipY + 18 * s);
    line(hipX + Half(29 * s), hipY, hipX + 12 * s, hipY + 10 * s);
    line(hipX + 12 * s, hipY + 10 * s, hipX + 6 * s - 10, hipY + 19 * s + 10);
  } else if (phase == 0) {
    // At the small size the rear foot reaches a little further back.
    if (s == 9) g.gRightLegExtra = 50;
    line(hipX + 7 * s, hipY + 20 * s, T[0] - 30 * s - g.gRightLegExtra, T[1]);
    line(hipX, hipY, hipX + 2 * s, hipY + 10 * s);
    line(hipX + 2 * s, hipY + 10 * s, hipX + 7 * s, hipY + 20 * s);
    g.gRightLegExtra = 0;
  } else {
    line(S[18] - 4 * s, S[19], hipX + 6 * s, hipY + 18 * s);
    line(hipX + Half(29 * s), hipY, hipX + 12 * s, hipY + 10 * s);
    line(hipX + 12 * s, hipY + 10 * s, hipX + 6 * s, hipY + 19 * s);
  }
  phase = phase == 0 ? 2 : 0;
}

void TakeSidewaysStep(Game& game, bool right) {
  GameState& g = game.g;
  Main& m = game.main();
  Hero& hero = *game.hero;
  tk::PictureBox& box = m.Bild1;
  const auto walkPose = [&] {
    box.setAutoRedraw(true);
    right ? hero.DrawRightWalkPose() : hero.DrawLeftWalkPose();
    box.setAutoRedraw(false);
  };

  g.gStepSize = 420;
  walkPose();
  right ? hero.ShowRightStride() : hero.ShowLeftStride();
  m.StopTimer.setEnabled(false);
  g.gStepDone = 0;
  DrawLegStrokes(game, right);
  box.setAutoRedraw(false);
  right ? hero.ShiftFigureRight() : hero.ShiftFigureLeft();
  walkPose();
  g.gStepDone = kYes;
  // The standing view comes back 100 ms after the last step.
  m.StopTimer.setEnabled(true);
}

// Six frames: right foot up, half a step, right foot down, left foot up, the other half.
// The last frame still shows the left foot raised; the tables have both feet down.
void TakeVerticalStep(Game& game, bool down) {
  GameState& g = game.g;
  tk::PictureBox& box = game.main().Bild1;
  Hero& hero = *game.hero;
  const auto draw = [&] {
    box.setAutoRedraw(true);
    down ? hero.DrawHeroFront() : hero.DrawHeroBack();
    box.setAutoRedraw(false);
  };
  const auto shift = [&] { down ? hero.ShiftFigureDown() : hero.ShiftFigureUp(); };

  g.gStepSize = 180;
  draw();
  hero.RaiseRightFoot();
  draw();
  shift();
  draw();
  hero.LowerRightFoot();
  draw();
  hero.RaiseLeftFoot();
  draw();
  shift();
  draw();
  hero.LowerLeftFoot();
}

}  // namespace

void Hero::WalkLeft() {
  GameState& g = game_.g;
  if (g.gHeroPose < 0) return;
  g.gHeroPose = 3;
  if (walking::TestBounds(game_, walking::LeftBounds()) == walking::Then::Stop) return;
  TakeSidewaysStep(game_, false);
}

void Hero::WalkRight() {
  GameState& g = game_.g;
  if (g.gHeroPose < 0) return;
  g.gHeroPose = 4;
  if (walking::TestBounds(game_, walking::RightBounds()) == walking::Then::Stop) return;
  TakeSidewaysStep(game_, true);
}

void Hero::WalkUp() {
  GameState& g = game_.g;
  if (g.gHeroPose < 0) return;
  g.gHeroPose = 2;
  if (walking::TestBounds(game_, walking::UpBounds()) == walking::Then::Stop) return;
  TakeVerticalStep(game_, false);
}

void Hero::WalkDown() {
  GameState& g = game_.g;
  if (g.gHeroPose < 0) return;
  g.gHeroPose = 1;
  if (walking::TestBounds(game_, walking::DownBounds()) == walking::Then::Stop) return;
  TakeVerticalStep(game_, true);
}

