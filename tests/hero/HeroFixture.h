#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <array>
#include <ostream>

#include "driver/Driver.h"
#include "hero/Hero.h"
#include "toolkit/Twips.h"

// The hero's colours as the scene box shows them.
inline constexpr QRgb kBlue = 0x000096, kRed = 0x960000, kSkin = 0xFF8282, kWhite = 0xFFFFFF, kBlack = 0x000000;

// A game just after start-up: the size-10 hero in front view in the house street.
class HeroTest : public ::testing::Test {
 protected:
  // The whole figure, all four tables, to compare before and after.
  struct Figure {
    std::array<int16, 107> front;
    std::array<int16, 67> left, right;
    std::array<int16, 20> stride;
    bool operator==(const Figure&) const = default;
    friend void PrintTo(const Figure& f, std::ostream* os) {
      auto table = [os](const char* name, const auto& t) {
        *os << "\n  " << name << ":";
        for (int16 e : t) *os << " " << e;
      };
      table("front", f.front);
      table("left", f.left);
      table("right", f.right);
      table("stride", f.stride);
    }
  };

  void SetUp() override { d.StartUpOnly(); }

  Hero& hero() { return *d.game->hero; }
  GameState& g() { return d.g(); }
  tk::PictureBox& bild1() { return d.main().Bild1; }

  Figure figure() { return {g().gFigureFront, g().gFigureLeft, g().gFigureRight, g().gFigureStride}; }

  // What the scene box shows at a point given in twips, and what its scene picture has there.
  QRgb shownAt(int x, int y) { return bild1().shown().pixel(tk::px(x), tk::px(y)) & 0xFFFFFF; }
  QRgb sceneAt(int x, int y) {
    const QImage& picture = bild1().picture();
    const QPoint at(tk::px(x), tk::px(y));
    return (picture.valid(at) ? picture.pixel(at) : bild1().backColor().rgb()) & 0xFFFFFF;
  }

  // Places the hero so that his standing spot is at x (the height stays).
  void standAt(int x) {
    g().gFigureDX = int16(x - g().gFigureFront[0]);
    g().gFigureDY = 0;
    hero().MoveFigureBy();
  }

  Driver d;
};

