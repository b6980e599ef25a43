#pragma once

#include <vector>

#include "puzzles/Script.h"

class Game;

// The tumbledown hotel at the end of the bus ride: the check-in, the sign, the telescope
// that shows the way through the jungle, the wall into it, and the trunks on their line.
class Hotel {
 public:
  explicit Hotel(Game& game) : game_(game) {}

  std::vector<HotspotScript> Scripts();

 private:
  void LookThroughTelescope(Script& s);
  void ClimbWall(Script& s);
  void CheckIn(Script& s);
  void FetchTrunks(Script& s);

  Game& game_;
};
