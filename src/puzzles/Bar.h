#pragma once

#include <vector>

#include "puzzles/Script.h"

class Game;

// The cocktail bar: Brandon the barkeeper, the chair at the counter with its close-up, and
// Joe Jobs, who deals in jobs and microfilms.
class Bar {
 public:
  explicit Bar(Game& game) : game_(game) {}

  std::vector<HotspotScript> Scripts();

 private:
  void UseChair(Script& s);
  void SitDown(Script& s);
  void StandUp(Script& s);
  void UnpaidBill(Script& s);
  void DrinksAndKeyStory(Script& s);
  void OfferJobs(Script& s);
  void PayForTheDeal(Script& s);

  Game& game_;
};
