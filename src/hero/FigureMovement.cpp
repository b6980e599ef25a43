#include "hero/Hero.h"
#include "hero/HeroFigure.h"
#include "shell/Game.h"

namespace {

using hero::IsX;
using hero::IsY;

// Adds `by` to every x (or y) value of a table from element `from` on; radii stay.
template <std::size_t N>
void MoveX(std::array<int16, N>& table, int radius, int by, std::size_t from = 0) {
  for (std::size_t i = from; i < N; ++i) {
    if (IsX(int(i), radius)) table[i] = int16(table[i] + by);
  }
}

template <std::size_t N>
void MoveY(std::array<int16, N>& table, int radius, int by) {
  for (std::size_t i = 0; i < N; ++i) {
    if (IsY(int(i), radius)) table[i] = int16(table[i] + by);
  }
}

// The leading shoe and trouser leg of the view that walks (x elements 0, 2, 4, 6) are left to
// the stride frame of the same step, which moves them while it draws the stride.
constexpr std::size_t kAfterLeadingLeg = 8;

}  // namespace

void Hero::ShiftFigureLeft() {
  GameState& g = game_.g;
  MoveX(g.gFigureFront, hero::kFrontRadius, -g.gStepSize);
  MoveX(g.gFigureLeft, hero::kSideRadius, -g.gStepSize, kAfterLeadingLeg);
  MoveX(g.gFigureRight, hero::kSideRadius, -g.gStepSize);
}

void Hero::ShiftFigureRight() {
  GameState& g = game_.g;
  MoveX(g.gFigureFront, hero::kFrontRadius, g.gStepSize);
  MoveX(g.gFigureLeft, hero::kSideRadius, g.gStepSize);
  MoveX(g.gFigureRight, hero::kSideRadius, g.gStepSize, kAfterLeadingLeg);
}

void Hero::ShiftFigureDown() {
  GameState& g = game_.g;
  MoveY(g.gFigureFront, hero::kFrontRadius, g.gStepSize);
  MoveY(g.gFigureLeft, hero::kSideRadius, g.gStepSize);
  MoveY(g.gFigureRight, hero::kSideRadius, g.gStepSize);
}

void Hero::ShiftFigureUp() {
  GameState& g = game_.g;
  MoveY(g.gFigureFront, hero::kFrontRadius, -g.gStepSize);
  MoveY(g.gFigureLeft, hero::kSideRadius, -g.gStepSize);
  MoveY(g.gFigureRight, hero::kSideRadius, -g.gStepSize);
}

// Placing the hero: the caller aims (gFigureRight(0), gFigureRight(1)) at the target point.
void Hero::MoveFigureBy() {
  GameState& g = game_.g;
  MoveX(g.gFigureFront, hero::kFrontRadius, g.gFigureDX);
  MoveY(g.gFigureFront, hero::kFrontRadius, g.gFigureDY);
  MoveX(g.gFigureLeft, hero::kSideRadius, g.gFigureDX);
  MoveY(g.gFigureLeft, hero::kSideRadius, g.gFigureDY);
  MoveX(g.gFigureRight, hero::kSideRadius, g.gFigureDX);
  MoveY(g.gFigureRight, hero::kSideRadius, g.gFigureDY);
  MoveX(g.gFigureStride, hero::kNoRadius, g.gFigureDX);
  MoveY(g.gFigureStride, hero::kNoRadius, g.gFigureDY);
}
