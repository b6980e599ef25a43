#pragma once

#include <vector>

#include "scenes/SpritePatch.h"

// Every patch the game pastes, with the picture it lands on and the state of that picture
// it shows: the layers of the picture's drawing that are switched on. The art renderer
// builds the sprite sheets from this list, so a patch always fits the scene it lands on.
struct CataloguedPatch {
  const char* name;
  int sheet;   // 1 or 2
  int target;  // the built-in bitmap the patch lands on
  std::vector<const char*> layers;
  SpritePatch patch;
};

const std::vector<CataloguedPatch>& PatchCatalogue();

// The fixed sprites.
inline constexpr SpritePatch kPenSprite{30, 52, 16, 8, 0, 0};           // in the playhouse hall
inline constexpr SpritePatch kPaperNoteSprite{537, 23, 16, 21, 19, 0};  // on the phone box

// Things already taken or changed in the side rooms, from sheet 1.
inline constexpr SpritePatch kCaseGonePatch{0, 115, 57, 24, 50, 225};        // hero's room
inline constexpr SpritePatch kPaintingGonePatch{418, 0, 55, 62, 350, 225};   // the safe shut behind it
inline constexpr SpritePatch kSafeOpenPatch{418, 0, 55, 62, 407, 225};
inline constexpr SpritePatch kCordCutPatch{45, 41, 90, 13, 125, 83};
inline constexpr SpritePatch kHatGonePatch{297, 10, 31, 28, 0, 23};          // girl's room
// The girl's two frames once the gum lies on her floor tiles.
inline constexpr SpritePatch kGirlFrameA{166, 2, 54, 90, 431, 2};
inline constexpr SpritePatch kGirlFrameB{166, 2, 54, 90, 486, 2};

// The holiday, from sheet 2.
inline constexpr SpritePatch kTrunksGonePatch{0, -8, 17, 31, 256, 118};  // hotel
// The fisherman with the pole swapped, onto the harbour's background.
inline constexpr SpritePatch kFishermanPatch{426, 132, 101, 161, 347, 188};
inline constexpr SpritePatch kFishermanPolePatch{427, 123, 24, 150, 450, 188};
