#pragma once

#include <vector>

#include "puzzles/Script.h"

class Game;

// The jungle path's sign and hidden things, and the harbour at the end of the story: the
// water, the fisherman and his pole, the cubicle and the way to the beach.
class JungleHarbour {
 public:
  explicit JungleHarbour(Game& game) : game_(game) {}

  std::vector<HotspotScript> Scripts();

 private:
  void UseCubicle(Script& s);
  void LeaveCubicle(Script& s);
  void GoToTheBeach(Script& s);
  void SwapPoles(Script& s);
  void ThrowGoldIn(Script& s);
  void FishGoldOut(Script& s);

  Game& game_;
};
