#pragma once

#include <array>

#include "shell/GameState.h"

// The nine verb buttons cmdVerbs(0..8): three columns, three rows, index 3 x column + row.
struct VerbRow {
  const char* caption;
  const char* text;  // what the verb puts into the sentence line, ending in one blank
  int16 GameState::*flag;
};

inline constexpr int kVerbCount = 9;

inline constexpr std::array<VerbRow, kVerbCount> VerbTable = {{
    {"OFFER", "OFFER ", &GameState::gVerbOffer},
    {"OPEN", "OPEN ", &GameState::gVerbOpen},
    {"CLOSE", "CLOSE ", &GameState::gVerbClose},
    {"PICK UP", "PICK UP ", &GameState::gVerbPickUp},
    {"LOOK AT", "LOOK AT ", &GameState::gVerbLookAt},
    {"TALK TO", "TALK TO ", &GameState::gVerbTalkTo},
    {"USE", "USE ", &GameState::gVerbUse},
    {"PUSH", "PUSH ", &GameState::gVerbPush},
    {"PULL", "PULL ", &GameState::gVerbPull},
}};
