#pragma once

#include "scenes/SceneTable.h"
#include "shell/GameState.h"

// The flag of room n in the game record (n = 0 to 15).
int16& RoomFlag(GameState& g, int room);
int16 RoomFlag(const GameState& g, int room);

// The room whose flag is set, testing the flags in room order; -1 inside an entry.
int CurrentRoom(const GameState& g);
