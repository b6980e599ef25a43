#pragma once

#include <array>

struct GameState;

// One kind of item the hero can carry: its image on Main, the name it puts into the
// sentence line, when it is carried, and its two pictures in SwapForm.
struct InventoryItem {
  const char* control;
  const char* name;  // compared letter for letter by the click scripts
  bool (*held)(const GameState&);
  const char* up;    // raised picture
  const char* down;  // pressed picture
  bool wide;         // the straw hat's image is 735 twips wide, the others 615
};

inline constexpr int kItemCount = 31;

// The grid holds three rows of seven inside the control panel. The story never has the hero
// carry more than nineteen things at once, so no game the player saved needs a fourth row.
inline constexpr int kItemsInPanel = 21;

// In grid order: the grid shows the carried ones in this order, without gaps.
extern const std::array<InventoryItem, kItemCount> ItemTable;

// The row of a control's name, or -1.
int ItemIndex(const char* control);
