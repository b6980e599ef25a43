#include "hero/HeroFigure.h"

#include "hero/Hero.h"
#include "shell/Game.h"

namespace {

// The raw figure, before start-up shapes it to size 10.
constexpr std::array<int16, 107> kFrontStart = {
    2000, 2500, 2100, 2460,  // shoe A
    2130, 2500, 2230, 2460,  // shoe B
    2000, 2130, 2100, 2450,  // trouser leg A
    2130, 2130, 2230, 2450,  // trouser leg B
    2000, 2130, 2240, 1810,  // shirt
    2240, 1830, 2280, 2160,  // sleeve B
    1950, 2160, 1990, 1830,  // sleeve A
    2000, 2130, 2230, 2120,  // belt
    2080, 1800, 2150, 1760,  // neck
    2115, 1690, 80,          // head
    2180, 1800, 2050, 1805,  // shoulder bar
    1950, 2160, 1980, 2220,  // hand A
    2250, 2160, 2280, 2220,  // hand B
    2000, 2130, 2000, 1900,  // arm line A
    2230, 2130, 2230, 1900,  // arm line B
    2100, 2170, 2130, 2150,  // crotch
    2120, 1740, 2160, 1730,  // mouth line 1
    2080, 1740, 2120, 1740,  // mouth line 2
    2115, 1710, 2115, 1670,  // nose
    2060, 1685, 2090, 1674,  // eye white A
    2130, 1685, 2130, 1674,  // eye white B
    2070, 1685, 2080, 1674,  // pupil A
    2140, 1685, 2150, 1674,  // pupil B
    2035, 1630, 2195, 1600,  // hair top
    2035, 1650, 2045, 1630,  // sideburn A
    2185, 1650, 2195, 1630,  // sideburn B
    2050, 1590, 2170, 1750,  // back of the head
};

constexpr std::array<int16, 67> kLeftStart = {
    1960, 2500, 2100, 2460,  // shoe
    2000, 2130, 2100, 2450,  // trouser leg
    2000, 2130, 2100, 1810,  // shirt
    2020, 2160, 2080, 1830,  // sleeve
    2000, 2130, 2020, 2120,  // belt piece A
    2080, 2130, 2100, 2120,  // belt piece B
    2030, 1800, 2070, 1760,  // neck
    2050, 1690, 80,          // head
    2020, 1800, 2080, 1805,  // shoulder bar
    2030, 2160, 2070, 2220,  // hand
    2020, 2130, 2020, 1870,  // arm line A
    2080, 2130, 2080, 1870,  // arm line B
    2000, 1740, 2040, 1730,  // mouth
    1970, 1685, 1990, 1674,  // eye
    1970, 1630, 2130, 1600,  // hair top
    2090, 1730, 2140, 1620,  // back of the head
    2040, 1680, 2090, 1600,  // hair over the temple
};

constexpr std::array<int16, 67> kRightStart = {
    2130, 2500, 2270, 2460,  // shoe
    2130, 2130, 2230, 2460,  // trouser leg
    2130, 2130, 2230, 1810,  // shirt
    2150, 1830, 2210, 2160,  // sleeve
    2130, 2130, 2150, 2120,  // belt piece A
    2210, 2130, 2230, 2120,  // belt piece B
    2160, 1800, 2200, 1760,  // neck
    2180, 1690, 80,          // head
    2150, 1800, 2210, 1805,  // shoulder bar
    2160, 2160, 2200, 2220,  // hand
    2150, 2130, 2150, 1870,  // arm line A
    2210, 2130, 2210, 1870,  // arm line B
    2250, 1740, 2210, 1730,  // mouth
    2230, 1685, 2250, 1674,  // eye
    2100, 1630, 2260, 1600,  // hair top
    2090, 1730, 2140, 1620,  // back of the head
    2140, 1680, 2190, 1600,  // hair over the temple
};

static_assert(kFrontStart[0] - kRightStart[0] == hero::kStandingFromReferenceX &&
              kFrontStart[1] - kRightStart[1] == hero::kStandingFromReferenceY);

// What the even scaling of start-up leaves a few twips off, put right point by point.
struct Correction {
  int element, amount;
};

constexpr Correction kFrontCorrections[] = {
    {18, -10},                // shirt x2
    {21, -10},                // sleeve B y1
    {27, -10},                // sleeve A y2
    {39, -100}, {41, +100},   // shoulder bar x1, x2
    {72, -30},  {74, +40},    // nose y1, y2
    {75, -10},                // eye white A x1
    {79, +20},                // eye white B x1
    {98, -10},  {102, -10},   // sideburns y2
};

constexpr Correction kLeftCorrections[] = {
    {47, -10}, {48, -10}, {49, -10},  // mouth x1, y1, x2
    {52, -10},                        // eye y1
    {59, -20},                        // back of the head x1
};

constexpr Correction kRightCorrections[] = {
    {13, +230},                       // sleeve y1
    {16, -50}, {18, -50},             // belt piece A x1, x2
    {20, +50}, {22, +60},             // belt piece B x1, x2
    {47, -10}, {48, -10}, {50, +10},  // mouth x1, y1, y2
    {51, +10}, {52, -10}, {53, +10},  // eye x1, y1, x2
    {61, +20},                        // back of the head x2
};

template <std::size_t N, std::size_t M>
void Correct(std::array<int16, N>& table, const Correction (&corrections)[M]) {
  for (const Correction& c : corrections) table[c.element] = int16(table[c.element] + c.amount);
}

}  // namespace

void Hero::BuildHeroFigure() {
  GameState& g = game_.g;
  g.gFigureFront = kFrontStart;
  g.gFigureLeft = kLeftStart;
  g.gFigureRight = kRightStart;
  g.gFigureScaleStep = 33;
  ScaleHero();
  Correct(g.gFigureFront, kFrontCorrections);
  Correct(g.gFigureLeft, kLeftCorrections);
  Correct(g.gFigureRight, kRightCorrections);
  g.gFigureSize = 10;
}
