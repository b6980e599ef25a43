#pragma once

#include <vector>

#include "puzzles/Script.h"

class Game;

// The street in front of the hero's house: the door, the doorbell, the chewing-gum machine.
class HouseFront {
 public:
  explicit HouseFront(Game& game) : game_(game) {}

  std::vector<HotspotScript> Scripts();

  // Which remark the opening door gives: 0 the castle, 1 sweet home. Lives as long as the
  // game window; a load keeps it, a new run of the program starts again at 0.
  int16 mDoorRemark = 0;

 private:
  void UseDoor(Script& s);
  void TalkToDoor(Script& s);
  void RingDoorbell(Script& s);
  void BuyChewingGum(Script& s);

  Game& game_;
};
