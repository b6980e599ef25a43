#pragma once

#include <memory>

class Game;
class Pictures;
class Pictures2;

// The rooms: their pictures, the picture stores and patches, the curtains, the cut-scenes.
class Scenes {
 public:
  explicit Scenes(Game& game);
  ~Scenes();

  Pictures& pictures() { return *pictures_; }
  Pictures2& pictures2() { return *pictures2_; }

  // The house street's pictures and both sprite sheets, as start-up puts them in.
  void LoadStartPictures();

 private:
  Game& game_;
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<Pictures2> pictures2_;
};
