#pragma once

class Game;

// Saving and loading: the record, the save and load window, the rebuild after a load.
class SaveGame {
 public:
  explicit SaveGame(Game& game) : game_(game) {}

 private:
  [[maybe_unused]] Game& game_;
};
