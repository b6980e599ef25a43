#pragma once

#include <vector>

#include "puzzles/Script.h"

class Game;

// The park: the trash-can with the newspaper, and Ray, the ugly man waiting for the
// microfilm, whose telephone call settles the deal.
class Park {
 public:
  explicit Park(Game& game) : game_(game) {}

  std::vector<HotspotScript> Scripts();

 private:
  void TakeNewspaper(Script& s);
  void ReachIntoBin(Script& s, int pause);
  void TelephoneScene(Script& s);
  void BlinkTheOtherEnd(Script& s, int times);

  Game& game_;
};
