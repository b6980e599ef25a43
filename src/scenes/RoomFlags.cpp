/*
 * Ties each room number to its flag in the game record through one table of member pointers, which
 * both accessors and the search share.
 */
#include "scenes/RoomFlags.h"

namespace {

// The order has to follow the Room enum; a forgotten last entry would still compile, as a null
// pointer.
constexpr int16 GameState::* kFlags[kRoomCount] = {
    &GameState::gInHouseStreet,   &GameState::gInHeroRoom,     &GameState::gInPlayhouseStreet,
    &GameState::gInPlayhouseHall, &GameState::gInGirlsRoom,    &GameState::gInBusStop,
    &GameState::gInPark,          &GameState::gInBar,          &GameState::gInTravelAgency,
    &GameState::gInStores,        &GameState::gInZebraCrossing, &GameState::gInBusDeparture,
    &GameState::gInJourney,       &GameState::gInHotel,        &GameState::gInJunglePath,
    &GameState::gInHarbour,
};

}  // namespace

// The index is not checked, so the -1 of CurrentRoom must not be passed in.
int16& RoomFlag(GameState& g, int room) { return g.*kFlags[room]; }
int16 RoomFlag(const GameState& g, int room) { return g.*kFlags[room]; }

int CurrentRoom(const GameState& g) {
  for (int room = 0; room < kRoomCount; ++room) {
    if (RoomFlag(g, room) == kYes) return room;
  }
  return -1;
}
