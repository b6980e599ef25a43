#pragma once

class Game;

// The click scripts of every room, the conversation windows and the endings.
class Puzzles {
 public:
  explicit Puzzles(Game& game) : game_(game) {}

 private:
  [[maybe_unused]] Game& game_;
};
