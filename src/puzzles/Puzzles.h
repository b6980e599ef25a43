#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Game;
class SelectForm;
class BarDrinkOrder;
class HouseFront;
class frmGameOver;
class Park;
class BusStopStores;
class Bar;
class TravelAgency;
class Hotel;
class JungleHarbour;
class TheEnd;
class HeroRoom;
class PlayhouseStreet;
class PlayhouseHall;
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

  // The game-over window, for the failure of the current room. At the harbour `ending`
  // (1 to 5, the outfit he went to the beach in) picks the picture; elsewhere it is unused.
  void ShowGameOver(int16_t ending = 0);
  frmGameOver& gameOver() { return *gameOver_; }

  // The end credits, shown at the good ending.
  TheEnd& theEnd();

 private:
  void Plug(const std::vector<HotspotScript>& scripts);

  Game& game_;
  std::unique_ptr<SelectForm> selectForm_;
  std::unique_ptr<BarDrinkOrder> barDrinkOrder_;
  std::unique_ptr<HouseFront> houseFront_;
  std::unique_ptr<frmGameOver> gameOver_;
  std::unique_ptr<Park> park_;
  std::unique_ptr<BusStopStores> busStopStores_;
  std::unique_ptr<Bar> bar_;
  std::unique_ptr<TravelAgency> travelAgency_;
  std::unique_ptr<Hotel> hotel_;
  std::unique_ptr<JungleHarbour> jungleHarbour_;
  std::unique_ptr<TheEnd> theEnd_;
  std::unique_ptr<HeroRoom> heroRoom_;
  std::unique_ptr<PlayhouseStreet> playhouseStreet_;
  std::unique_ptr<PlayhouseHall> playhouseHall_;
};
