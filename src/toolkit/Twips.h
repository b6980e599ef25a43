#pragma once

// Every position and size of windows, controls and the hero is in twips, 15 to a pixel.
// This is the one place that turns them into pixels: round to nearest.
namespace tk {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int twips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace tk
