#include "hero/Hero.h"
#include "hero/HeroFigure.h"
#include "shell/Game.h"
#include "shell/Main.h"

namespace {

// A filled box is one colour; an outlined box and the head have the fore colour for the
// border and Bild1's fill colour inside; a line is one pixel in the fore colour.
enum class Paint { Fore, Blue, Red, White, Black, Outlined, Line, Head };

// A shape: four elements (x1, y1, x2, y2) from `first`, or three (x, y, radius) for the head.
struct Shape {
  int first;
  Paint paint;
};

// gFigureFront, front view: shoes to sideburns; the back of the head stays off.
constexpr Shape kFrontShapes[] = {
    {0, Paint::Fore},       {4, Paint::Fore},       {8, Paint::Blue},     {12, Paint::Blue},
    {16, Paint::Red},       {20, Paint::Red},       {24, Paint::Red},     {28, Paint::Fore},
    {32, Paint::Outlined},  {36, Paint::Head},      {39, Paint::Red},     {43, Paint::Outlined},
    {47, Paint::Outlined},  {51, Paint::Line},      {55, Paint::Line},    {59, Paint::Blue},
    {63, Paint::Line},      {67, Paint::Line},      {71, Paint::Line},    {75, Paint::White},
    {79, Paint::White},     {83, Paint::Black},     {87, Paint::Black},   {91, Paint::Black},
    {95, Paint::Black},     {99, Paint::Black},
};

// gFigureFront, back view: no face; the black back of the head covers it, the hair on top.
constexpr int kHandB = 47;
constexpr Shape kBackShapes[] = {
    {0, Paint::Fore},       {4, Paint::Fore},       {8, Paint::Blue},     {12, Paint::Blue},
    {16, Paint::Red},       {20, Paint::Red},       {24, Paint::Red},     {28, Paint::Fore},
    {32, Paint::Outlined},  {36, Paint::Head},      {39, Paint::Red},     {43, Paint::Outlined},
    {kHandB, Paint::Outlined}, {51, Paint::Line},   {55, Paint::Line},    {59, Paint::Blue},
    {95, Paint::Black},     {99, Paint::Black},     {103, Paint::Fore},   {91, Paint::Black},
};

// gFigureLeft and gFigureRight: shoe to hair top, then the temple and the back of the head.
constexpr Shape kSideShapes[] = {
    {0, Paint::Fore},       {4, Paint::Blue},       {8, Paint::Red},      {12, Paint::Red},
    {16, Paint::Fore},      {20, Paint::Fore},      {24, Paint::Outlined}, {28, Paint::Head},
    {31, Paint::Red},       {35, Paint::Outlined},  {39, Paint::Line},    {43, Paint::Line},
    {47, Paint::Line},      {51, Paint::Black},     {55, Paint::Black},   {63, Paint::Black},
    {59, Paint::Black},
};

void DrawShape(tk::PictureBox& box, const int16* t, const Shape& s) {
  const int16* e = t + s.first;
  switch (s.paint) {
    case Paint::Fore: box.DrawBox(e[0], e[1], e[2], e[3], hero::kFore, true); break;
    case Paint::Blue: box.DrawBox(e[0], e[1], e[2], e[3], hero::kTrouserBlue, true); break;
    case Paint::Red: box.DrawBox(e[0], e[1], e[2], e[3], hero::kShirtRed, true); break;
    case Paint::White: box.DrawBox(e[0], e[1], e[2], e[3], hero::kWhite, true); break;
    case Paint::Black: box.DrawBox(e[0], e[1], e[2], e[3], hero::kBlack, true); break;
    case Paint::Outlined:
      // The skin fill is set before the first outlined box and stays set afterwards.
      box.setFillColor(hero::kSkin);
      box.setFillSolid(true);
      box.DrawBox(e[0], e[1], e[2], e[3], hero::kFore, false);
      break;
    case Paint::Line: box.DrawLine(e[0], e[1], e[2], e[3], hero::kFore); break;
    case Paint::Head: box.DrawCircle(e[0], e[1], e[2], hero::kFore); break;
  }
}

}  // namespace

void Hero::DrawView(View view) {
  GameState& g = game_.g;
  tk::PictureBox& box = game_.main().Bild1;
  box.Cls();
  switch (view) {
    case View::Front:
      for (const Shape& s : kFrontShapes) DrawShape(box, g.gFigureFront.data(), s);
      break;
    case View::Back:
      for (const Shape& s : kBackShapes) {
        if (s.first == kHandB && g.gHideBackHand == kYes) continue;
        DrawShape(box, g.gFigureFront.data(), s);
      }
      break;
    case View::Left:
      for (const Shape& s : kSideShapes) DrawShape(box, g.gFigureLeft.data(), s);
      break;
    case View::Right:
      for (const Shape& s : kSideShapes) DrawShape(box, g.gFigureRight.data(), s);
      break;
  }
}

void Hero::DrawHeroFront() {
  game_.g.gHeroPose = 1;
  DrawView(View::Front);
}

void Hero::DrawHeroBack() {
  game_.g.gHeroPose = 2;
  DrawView(View::Back);
}

void Hero::DrawHeroLeft() {
  game_.g.gHeroPose = 3;
  DrawView(View::Left);
}

void Hero::DrawHeroRight() {
  game_.g.gHeroPose = 4;
  DrawView(View::Right);
}

// Poses 0 (the journey) and -10 (the hero out of sight) leave the box as it is.
void Hero::RedrawHero() {
  switch (game_.g.gHeroPose) {
    case 1: DrawHeroFront(); break;
    case 2: DrawHeroBack(); break;
    case 3: DrawHeroLeft(); break;
    case 4: DrawHeroRight(); break;
    default: break;
  }
}
