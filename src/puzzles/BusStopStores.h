#pragma once

#include <vector>

#include "puzzles/Script.h"

class Game;

// Three town rooms: the bus stop (bench, bus, storm sewer, trash-can), the stores (storm
// sewer, the door into the cocktail bar) and the zebra crossing, whose storm sewer hides
// the COIN.
class BusStopStores {
 public:
  explicit BusStopStores(Game& game) : game_(game) {}

  std::vector<HotspotScript> Scripts();

 private:
  void DropPackage(Script& s);
  void EnterBar(Script& s);
  void WalkToZebraSewer(Script& s);
  void FishCoin(Script& s);

  Game& game_;
};
