#pragma once

#include <cstdint>

// One rectangle copy from a sprite sheet, in pixels: where it lands in the target box,
// its size, and where it is taken from in the sheet. The destination may lie partly
// outside the target; only the part inside changes.
struct SpritePatch {
  int16_t x, y, width, height, sourceX, sourceY;
};

// A sprite sheet: the built-in bitmap a store's sheet box holds.
struct SpriteSheet {
  int number;  // 1: Pictures.wegs, 2: Pictures2.wegs2
  int bitmap;
  int width, height;  // pixels
};

inline constexpr SpriteSheet kSheet1{1, 139, 541, 288};
inline constexpr SpriteSheet kSheet2{2, 111, 560, 350};
