#pragma once

#include <string_view>
#include <vector>

#include "shell/GameState.h"

// What the game itself can write into the record: for every field the values it gives it,
// and for every room it saves in the hero's size, the spots he can stand on and the jungle
// screens he can have left behind. A record outside these is no game the game saved.
namespace save {

struct FieldDomain {
  int16 GameState::*field;
  std::vector<int16> values;
};

// Every integer the record carries into the game record, with the values the game writes.
const std::vector<FieldDomain>& FieldDomains();

struct RoomDomain {
  int room;
  // Where he can stand: the standing point of the first spot of the first row; then a row
  // every vertical step down and a spot every sideways step right (walking::kVerticalStep,
  // kSidewaysStep), '#' where the room's bounds let him stand and '.' where they never do.
  int left, top;
  std::vector<std::string_view> spots;
  std::string_view jungleScreens;  // the letters gJungleScreen can hold there
};

// The rooms the game saves in: all but the bus departure and the journey.
const std::vector<RoomDomain>& RoomDomains();
const RoomDomain* RoomDomainOf(int room);

// Whether the standing point (x, y) is a spot the hero can stand on in the room.
bool CanStand(const RoomDomain& room, int x, int y);

// Why a record that carries these values and this room is no game the game saved, in a few
// words; nullptr when it is one. `saved` holds what the record carries (the reference point
// in gLoadedOriginX and gLoadedOriginY); nothing else of it is looked at.
const char* WhyImpossible(const GameState& saved, int16 room);

}  // namespace save
