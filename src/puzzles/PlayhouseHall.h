#pragma once

#include <vector>

#include "puzzles/Script.h"

class Game;

// Inside the playhouse: the hall with the pen, the sleeping man and the locked door with
// its keyhole and split; behind the door the girl's room with the straw hat, the mousehole
// and the floor tiles.
class PlayhouseHall {
 public:
  explicit PlayhouseHall(Game& game) : game_(game) {}

  std::vector<HotspotScript> Scripts();

 private:
  void TakePen(Script& s);
  void Bribe(Script& s);
  void SlidePaper(Script& s);
  void PullKeyThrough(Script& s);
  void Unlock(Script& s);
  void ThrownOut(Script& s, int pause);
  void TakeHat(Script& s);
  void FindKey(Script& s);
  void StickGum(Script& s);
  void WalkToTiles();
  void ShowHall();  // the bare hall picture again

  Game& game_;
};
