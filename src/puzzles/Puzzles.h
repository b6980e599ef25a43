#pragma once

#include <memory>
#include <vector>

class Game;
class SelectForm;
class BarDrinkOrder;
class HouseFront;
struct HotspotScript;

// The click scripts of every room, the conversation windows and the endings. Each room's
// scripts are plugged into their hotspots when the game is built.
class Puzzles {
 public:
  explicit Puzzles(Game& game);
  ~Puzzles();
  Puzzles(const Puzzles&) = delete;
  Puzzles& operator=(const Puzzles&) = delete;

  // The conversation window and the drink order. Touching one loads it.
  SelectForm& selectForm();
  BarDrinkOrder& barDrinkOrder();
  // A conversation with whoever the room holds: its answers are given when it closes.
  void Converse();

  HouseFront& houseFront() { return *houseFront_; }

 private:
  void Plug(const std::vector<HotspotScript>& scripts);

  Game& game_;
  std::unique_ptr<SelectForm> selectForm_;
  std::unique_ptr<BarDrinkOrder> barDrinkOrder_;
  std::unique_ptr<HouseFront> houseFront_;
};
