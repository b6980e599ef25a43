#pragma once

#include <vector>

#include "puzzles/Script.h"

class Game;

// The travel agency: four cables under the desk and Mr. Lenny O'Travel, who will print
// the tickets only once his network game is broken and his printer still works.
class TravelAgency {
 public:
  struct Cable;
  explicit TravelAgency(Game& game) : game_(game) {}

  std::vector<HotspotScript> Scripts();

 private:
  HotspotScript CableScript(const Cable& c);
  void TalkToAgent(Script& s);
  void HandOverTickets(Script& s);

  Game& game_;
};
