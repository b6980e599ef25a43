#pragma once

class Game;

// The control panel: verbs, the sentence line, hotspots and hover names, the inventory.
class Panel {
 public:
  explicit Panel(Game& game);

  void ResetSentence();
  void GiveItemsTheirPictures();

 private:
  Game& game_;
};
