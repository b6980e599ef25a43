#pragma once

#include <array>

// How a hotspot's name joins the sentence line when the mouse moves over it (nothing at
// all while no verb is chosen).
enum class HoverRule {
  ReplaceName,           // caption = prefix + name, on every move: neighbours switch names
  AppendOnce,            // while no name is shown: caption += name
  StorePrefixAndAppend,  // while no name is shown: prefix = caption, then caption += name
};

// What a hotspot lies on; its rectangle is relative to that.
enum class HotspotContainer {
  Bild1,          // the scene box, placed by each room
  Background,     // the whole scene picture
  BarBackground,  // the bar close-up
  Main,           // the game window itself
};

// The name of a hotspot that depends on the game's state, worked out by the panel.
enum class SpecialHover {
  None,
  BarCloseUp,  // no name once the barkeeper has told his story
  Drawer1,     // "MAGNET" while open, else "DRAWER"
  Drawer2,     // "PAPER" while open, else "DRAWER"
  Safe,        // "PAINTING", "SAFE" or "SAFE CONTENTS"
  Fisherman,   // "SNOB", "HAPPY HIPPIE" or nothing
};

struct HotspotRow {
  const char* control;  // the control's name on Main
  bool pictureBox;      // PlayGirlWeg and BarBackground; every other one is a transparent label
  HotspotContainer container;
  int left, top, width, height;  // twips within the container
  bool visibleAtStart;           // the house street's three
  int room;
  const char* name;  // what the hover adds; empty where the state decides
  HoverRule rule;
  SpecialHover special;
};

inline constexpr int kHotspotCount = 57;

// Every thing the player can act on, room by room.
extern const std::array<HotspotRow, kHotspotCount> HotspotTable;

// The row of a control's name, or -1.
int HotspotIndex(const char* control);
