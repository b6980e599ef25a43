#pragma once

#include <vector>

#include "puzzles/Script.h"

class Game;

// The hero's own room: the suitcase, the cord, the SEGENDO console, the two drawers and the
// wall safe behind the painting.
class HeroRoom {
 public:
  explicit HeroRoom(Game& game) : game_(game) {}

  std::vector<HotspotScript> Scripts();

 private:
  struct Drawer;
  HotspotScript DrawerScript(const Drawer& drawer);
  void TakeSuitcase(Script& s);
  void CutCord(Script& s);
  void PlaySegendo(Script& s);
  void RedrawRoom();

  Game& game_;
};
