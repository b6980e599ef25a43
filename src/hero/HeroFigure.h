#pragma once

#include <QColor>

// The stick figure's make-up: the colours of its shapes and how the elements of gFigureFront,
// gFigureLeft, gFigureRight and gFigureStride split into x values, y values and a radius.
namespace hero {

// Bild1's fore colour is the window-text colour: black.
inline const QColor kFore{0, 0, 0};
inline const QColor kTrouserBlue{0, 0, 150};
inline const QColor kShirtRed{150, 0, 0};
inline const QColor kSkin{255, 130, 130};
inline const QColor kWhite{255, 255, 255};
inline const QColor kBlack{0, 0, 0};

// Shapes are four elements (x1, y1, x2, y2); the head circle is three (x, y, radius). So
// before the radius even elements are x and odd ones y, after it the other way round.
inline constexpr int kFrontRadius = 38;  // gFigureFront(38)
inline constexpr int kSideRadius = 30;   // gFigureLeft(30), gFigureRight(30)
inline constexpr int kNoRadius = 1000;   // gFigureStride: boxes only

// The standing point (gFigureFront(0), gFigureFront(1)) lies this far from the reference
// point (gFigureRight(0), gFigureRight(1)) by which rooms place him and the save record
// keeps him: both are feet, which scaling leaves in place and every move takes along.
inline constexpr int kStandingFromReferenceX = -130, kStandingFromReferenceY = 0;

constexpr bool IsX(int element, int radius) {
  return element < radius ? element % 2 == 0 : element > radius && element % 2 == 1;
}
constexpr bool IsY(int element, int radius) { return element != radius && !IsX(element, radius); }

}  // namespace hero
