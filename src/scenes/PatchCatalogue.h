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
