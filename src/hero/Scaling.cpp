#include <cmath>

#include "hero/Hero.h"
#include "shell/Game.h"

namespace {

// How far each element moves per unit of gFigureScaleStep; 0 keeps it in place. The feet
// (both reference points and the shoe bottoms) have 0, so the hero grows about them.
constexpr std::array<double, 107> kFrontCoefficients = {
    0, 0, +1, -1,                // shoe A
    +1, 0, +2, -1,               // shoe B
    0, -4, +1, -1,               // trouser leg A
    +1, -4, +2, -1,              // trouser leg B
    0, -4, +2, -8,               // shirt
    +2.1, -7.9, +2.8, -3.8,      // sleeve B
    -0.7, -3.8, 0, -7.9,         // sleeve A
    0, -4, +2, -4.5,             // belt
    +0.7, -8.5, +1.4, -9,        // neck
    +1.05, -9.2, +0.6,           // head
    -1, -8, +3, -8.5,            // shoulder bar
    -0.55, -3.6, -0.1, -3.1,     // hand A
    +2.2, -3.6, +2.65, -3.1,     // hand B
    0, -4, 0, -7,                // arm line A
    +2.1, -4, +2.1, -7,          // arm line B
    +1, -3.4, +1.2, -4.1,        // crotch
    +0.6, -9, +1, -8.9,          // mouth line 1
    +1.1, -9, +1.8, -9,          // mouth line 2
    +1.1, -9.6, +1.1, -8.5,      // nose
    +1.1, -9.3, +0.6, -9.5,      // eye white A
    +1.6, -9.3, +1.4, -9.5,      // eye white B
    +0.9, -9.3, +0.75, -9.5,     // pupil A
    +1.4, -9.3, +1.3, -9.5,      // pupil B
    +0.4, -9.4, +1.7, -9.9,      // hair top
    +0.2, -9, +0.6, -9.5,        // sideburn A
    +1.5, -9, +1.9, -9.5,        // sideburn B
    +0.4, -9, +1.8, -8.5,        // back of the head
};

constexpr std::array<double, 67> kLeftCoefficients = {
    -1, 0, 0, -1,                // shoe
    -1, -4, 0, -1,               // trouser leg
    -1, -4, 0, -8,               // shirt
    -0.5, -3.4, -0.3, -9,        // sleeve
    -1, -4, -0.8, -4.5,          // belt piece A
    0, -4, 0, -4.5,              // belt piece B
    -1, -8, 0, -8.5,             // neck
    -0.5, -9.2, +0.6,            // head
    -1, -8, 0, -8.5,             // shoulder bar
    -0.5, -3.4, -0.3, -3,        // hand
    -0.7, -4, -0.7, -7.5,        // arm line A
    -0.1, -4, -0.1, -7.5,        // arm line B
    -1, -9, -1, -9,              // mouth
    -0.9, -9.5, -0.9, -9.5,      // eye
    -1, -9.4, 0, -9.9,           // hair top
    0, -9, 0, -9.5,              // back of the head
    -0.5, -9.2, 0, -9,           // hair over the temple
};

constexpr std::array<double, 67> kRightCoefficients = {
    0, 0, +1, -1,                // shoe
    0, -4, +1, -1,               // trouser leg
    0, -4, +1, -8,               // shirt
    +0.3, 0, +0.5, -9,           // sleeve
    +1.5, -4, +1.8, -4.5,        // belt piece A
    -0.8, -4, -0.8, -4.5,        // belt piece B
    0, -8, +1, -8.5,             // neck
    +0.5, -9.2, +0.6,            // head
    0, -8, +1, -8.5,             // shoulder bar
    +0.3, -3.4, +0.5, -3,        // hand
    +0.1, -4, +0.1, -7.5,        // arm line A
    +0.7, -4, +0.7, -7.5,        // arm line B
    +1, -8.9, +0.8, -9.1,        // mouth
    +0.9, -9.5, +0.9, -9.5,      // eye
    0, -9.4, +1, -9.9,           // hair top
    0, -9, 0, -9.5,              // back of the head
    0, -9.2, +0.5, -9,           // hair over the temple
};

// Halves go to the even twip (nearbyint under the default rounding mode), so a shrink and a
// grow do not always give back the same figure. Whole coefficients come out exact.
template <std::size_t N>
void Scale(std::array<int16, N>& table, const std::array<double, N>& coefficients, int step) {
  for (std::size_t i = 0; i < N; ++i) {
    if (coefficients[i] == 0) continue;
    table[i] = int16(int(std::nearbyint(table[i] + coefficients[i] * step)));
  }
}

// Grow and shrink put right the same ten points, in opposite directions.
void CorrectSize(GameState& g, int sign) {
  g.gFigureRight[13] = int16(g.gFigureRight[13] - 40 * sign);  // sleeve y1
  g.gFigureRight[16] = int16(g.gFigureRight[16] - 20 * sign);  // belt piece A x1
  g.gFigureRight[18] = int16(g.gFigureRight[18] - 20 * sign);  // belt piece A x2
  g.gFigureRight[20] = int16(g.gFigureRight[20] + 20 * sign);  // belt piece B x1
  g.gFigureRight[22] = int16(g.gFigureRight[22] + 30 * sign);  // belt piece B x2
  g.gFigureFront[47] = int16(g.gFigureFront[47] + 10 * sign);  // hand B x1
  g.gFigureFront[79] = int16(g.gFigureFront[79] - 10 * sign);  // eye white B x1
  g.gFigureFront[85] = int16(g.gFigureFront[85] + 10 * sign);  // pupil A x2
  g.gFigureFront[87] = int16(g.gFigureFront[87] - 10 * sign);  // pupil B x1
  g.gFigureFront[95] = int16(g.gFigureFront[95] + 10 * sign);  // sideburn A x1
}

}  // namespace

// Scaling draws nothing: callers set gFigureSize and redraw.
void Hero::ScaleHero() {
  GameState& g = game_.g;
  Scale(g.gFigureFront, kFrontCoefficients, g.gFigureScaleStep);
  Scale(g.gFigureLeft, kLeftCoefficients, g.gFigureScaleStep);
  Scale(g.gFigureRight, kRightCoefficients, g.gFigureScaleStep);
}

void Hero::GrowHero() {
  game_.g.gFigureScaleStep = 15;
  ScaleHero();
  CorrectSize(game_.g, +1);
}

void Hero::ShrinkHero() {
  game_.g.gFigureScaleStep = -15;
  ScaleHero();
  CorrectSize(game_.g, -1);
}
