#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class Game;

// The "More..." window, whose button opens the game's help file.
class Options : public tk::Form {
 public:
  explicit Options(Game& game);

  tk::Image Anzeige1;
  tk::CommandButton cmdInfo, cmdOK;

 protected:
  void OnLoad() override;

 private:
  Game& game_;
};
