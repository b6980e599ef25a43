#include "hero/Hero.h"
#include "hero/HeroFigure.h"
#include "shell/Game.h"
#include "shell/Main.h"

namespace {

struct Box {
  int x1, y1, x2, y2;
};

// gFigureStride holds five boxes: the thighs, shins and rear shoe of the walk frames.
void SetStride(GameState& g, int number, Box b) {
  int16* e = g.gFigureStride.data() + 4 * (number - 1);
  e[0] = int16(b.x1);
  e[1] = int16(b.y1);
  e[2] = int16(b.x2);
  e[3] = int16(b.y2);
}

void DrawStride(tk::PictureBox& box, const GameState& g, int number, const QColor& colour) {
  const int16* e = g.gFigureStride.data() + 4 * (number - 1);
  box.DrawBox(e[0], e[1], e[2], e[3], colour, true);
}

}  // namespace

// The unit u of every offset is gFigureSize, so one set of formulas serves both sizes.

void Hero::DrawRightWalkPose() {
  GameState& g = game_.g;
  tk::PictureBox& box = game_.main().Bild1;
  const auto& R = g.gFigureRight;
  const int u = g.gFigureSize;
  SetStride(g, 3, {R[22] - 4 * u, R[17] + 31 * u, R[22] + 3 * u, R[17] + 15 * u});
  SetStride(g, 2, {R[16] + 10 * u, R[17] + 28 * u, R[16] + 19 * u, R[17] + 20 * u});
  DrawView(View::Right);
  DrawStride(box, g, 3, hero::kTrouserBlue);
  DrawStride(box, g, 2, hero::kTrouserBlue);
  if (g.gRightLegPhase == 0) {
    // The rear leg, bent, with its shoe.
    const int kneeX = R[16] + 6 * u, kneeY = R[17] + 27 * u;
    const int footX = R[16] - u, footY = R[17] + 43 * u;
    box.DrawLine(R[16], R[17], kneeX, kneeY, hero::kFore);
    box.DrawLine(kneeX, kneeY, footX, footY, hero::kFore);
    box.DrawBox(footX, footY, R[16] + 10 * u, R[17] + 48 * u, hero::kBlack, true);
  } else if (g.gRightLegPhase == 2) {
    box.DrawLine(R[22], R[23], R[6], R[7], hero::kFore);  // the front edge of the leg
  }
}

// Its boxes come from the belt of the view facing right: that puts them just in front of
// this view's leg at both sizes.
void Hero::DrawLeftWalkPose() {
  GameState& g = game_.g;
  tk::PictureBox& box = game_.main().Bild1;
  const auto& L = g.gFigureLeft;
  const auto& R = g.gFigureRight;
  const int u = g.gFigureSize;
  SetStride(g, 3, {R[22] - 33 * u, R[17] + 31 * u, R[22] - 26 * u, R[17] + 15 * u});
  SetStride(g, 2, {R[16] - 22 * u, R[17] + 28 * u, R[16] - 13 * u, R[17] + 20 * u});
  DrawView(View::Left);
  DrawStride(box, g, 3, hero::kTrouserBlue);
  DrawStride(box, g, 2, hero::kTrouserBlue);
  if (g.gLeftLegPhase == 2) {
    const int kneeX = L[22] - 6 * u, kneeY = L[23] + 27 * u;
    const int footX = L[22] + u, footY = L[23] + 45 * u;
    box.DrawLine(L[22], L[23], kneeX, kneeY, hero::kFore);
    box.DrawLine(kneeX, kneeY, footX, footY, hero::kFore);
    box.DrawBox(footX, footY, L[22] - 10 * u, L[23] + 50 * u, hero::kBlack, true);
  } else if (g.gLeftLegPhase == 0) {
    box.DrawLine(L[16], L[17], L[6] - 13 * u, L[7] + 5 * u, hero::kFore);
  }
}

// Two thighs (boxes 3 and 1) and two shins (4 and 2) apart; box 5 is the rear shoe.
void Hero::DrawRightStridePose() {
  GameState& g = game_.g;
  tk::PictureBox& box = game_.main().Bild1;
  auto& R = g.gFigureRight;
  const int u = g.gFigureSize;
  SetStride(g, 3, {R[22] - 18 * u, R[17] + 30 * u, R[22] - 9 * u, R[17] + 10 * u});
  SetStride(g, 2, {R[16] + 10 * u, R[17] + 42 * u, R[16] + 19 * u, R[17] + 25 * u});
  SetStride(g, 1, {R[16] + 9 * u, R[17] + 30 * u, R[16] + 18 * u, R[17] + 10 * u});
  SetStride(g, 4, {R[22] - 19 * u, R[17] + 42 * u, R[22] - 10 * u, R[17] + 25 * u});
  SetStride(g, 5, {R[22] - 19 * u, R[17] + 50 * u, R[22] - 6 * u, R[17] + 43 * u});
  R[0] = int16(R[0] + 4 * u);
  DrawView(View::Right);
  for (int number : {3, 1, 4, 2}) DrawStride(box, g, number, hero::kTrouserBlue);
  DrawStride(box, g, 5, hero::kBlack);
  R[0] = int16(R[0] - 4 * u);
}

// Facing left box 5 lies under box 2, the rear shin, its toe forward.
void Hero::DrawLeftStridePose() {
  GameState& g = game_.g;
  tk::PictureBox& box = game_.main().Bild1;
  auto& L = g.gFigureLeft;
  const int u = g.gFigureSize;
  SetStride(g, 3, {L[22] - 18 * u, L[17] + 30 * u, L[22] - 9 * u, L[17] + 10 * u});
  SetStride(g, 2, {L[16] + 10 * u, L[17] + 42 * u, L[16] + 19 * u, L[17] + 25 * u});
  SetStride(g, 1, {L[16] + 9 * u, L[17] + 30 * u, L[16] + 18 * u, L[17] + 10 * u});
  SetStride(g, 4, {L[22] - 19 * u, L[17] + 42 * u, L[22] - 10 * u, L[17] + 25 * u});
  SetStride(g, 5, {L[22] - 8 * u, L[17] + 50 * u, L[22] + 6 * u, L[17] + 43 * u});
  L[0] = int16(L[0] - 6 * u);
  L[2] = int16(L[2] - 10 * u);
  DrawView(View::Left);
  for (int number : {3, 1, 4, 2}) DrawStride(box, g, number, hero::kTrouserBlue);
  DrawStride(box, g, 5, hero::kBlack);
  L[0] = int16(L[0] + 6 * u);
  L[2] = int16(L[2] + 10 * u);
}

// The leading shoe and trouser leg end one step ahead; while the stride shows, the trouser leg
// ends 220 twips higher so that the stride boxes show below it.
void Hero::ShowRightStride() {
  GameState& g = game_.g;
  auto& R = g.gFigureRight;
  const int step = g.gStepSize;
  R[0] = int16(R[0] + step - 360);
  R[2] = int16(R[2] + step - 360);
  R[4] = int16(R[4] + step - 430);
  R[6] = int16(R[6] + step - 400);
  R[7] = int16(R[7] - 220);
  game_.main().Bild1.setAutoRedraw(true);
  DrawRightStridePose();
  R[7] = int16(R[7] + 220);
  R[0] = int16(R[0] + 360);
  R[2] = int16(R[2] + 360);
  R[4] = int16(R[4] + 430);
  R[6] = int16(R[6] + 400);
}

void Hero::ShowLeftStride() {
  GameState& g = game_.g;
  auto& L = g.gFigureLeft;
  const int step = g.gStepSize;
  L[0] = int16(L[0] - step + 420);
  L[2] = int16(L[2] - step + 420);
  L[4] = int16(L[4] - step + 400);
  L[6] = int16(L[6] - step + 430);
  L[7] = int16(L[7] - 220);
  game_.main().Bild1.setAutoRedraw(true);
  DrawLeftStridePose();
  L[7] = int16(L[7] + 220);
  L[0] = int16(L[0] - 420);
  L[2] = int16(L[2] - 420);
  L[4] = int16(L[4] - 400);
  L[6] = int16(L[6] - 430);
}

// A vertical step lifts one shoe of the front and back views; the trouser legs stay.
namespace {
void LiftShoe(std::array<int16, 107>& front, int firstY, int by) {
  front[firstY] = int16(front[firstY] - by);
  front[firstY + 2] = int16(front[firstY + 2] - by);
}
constexpr int kShoeAY = 1, kShoeBY = 5;
}  // namespace

void Hero::RaiseLeftFoot() { LiftShoe(game_.g.gFigureFront, kShoeAY, game_.g.gFootLift); }
void Hero::LowerLeftFoot() { LiftShoe(game_.g.gFigureFront, kShoeAY, -game_.g.gFootLift); }
void Hero::RaiseRightFoot() { LiftShoe(game_.g.gFigureFront, kShoeBY, game_.g.gFootLift); }
void Hero::LowerRightFoot() { LiftShoe(game_.g.gFigureFront, kShoeBY, -game_.g.gFootLift); }
