#pragma once

#include <vector>

#include "puzzles/Script.h"

class Game;

// The street in front of the playhouse: the girl's window, the bush, the phone box with its
// button, coin box and note, the storm sewer and the entrance.
class PlayhouseStreet {
 public:
  explicit PlayhouseStreet(Game& game) : game_(game) {}

  std::vector<HotspotScript> Scripts();

 private:
  void PushButton(Script& s);
  void TakeCoins(Script& s);
  void TakePaper(Script& s);
  void GoInside(Script& s);

  Game& game_;
};
