#pragma once

#include <optional>

#include "scenes/SpritePatch.h"

// The jungle path is a maze of six screens, "A" to "F", all bitmap 103 with a different
// sign pasted at the top of the scene box. Each screen has three exits: 0 at the bottom,
// 1 at the right, 2 at the left. gJungleScreen holds where the hero is: a screen, or
// "Z" gone to the hotel, "Q" gone to the harbour, "T" lost to the tiger.
namespace jungle {

// How the hero comes onto a screen.
enum class Arrival {
  Bottom,     // placed at (2250, 2800), then one step up
  FromRight,  // placed at (4350, 1360), facing left
  FromLeft,   // placed at (570, 1360), facing right
};

struct Exit {
  char to;  // 'A' to 'F', or 'Z', 'Q', 'T'
  Arrival arrival;  // only for a screen
};

// Where an exit of a screen leads; nothing for a letter or exit the maze has no way for.
std::optional<Exit> ExitOf(char screen, int exit);

// The sign of a screen, pasted at (128, 8) of the scene box from sheet 2; screen A shows
// the plain bitmap. F wears D's sign.
std::optional<SpritePatch> SignOf(char screen);

inline constexpr SpritePatch kSignB{128, 8, 83, 87, 476, 1};  // three rows taller than the rest
inline constexpr SpritePatch kSignC{128, 8, 83, 84, 476, 89};
inline constexpr SpritePatch kSignD{128, 8, 83, 84, 476, 177};
inline constexpr SpritePatch kSignE{128, 8, 83, 84, 476, 265};

}  // namespace jungle
