#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class Game;

// The title picture, on the screen while start-up works.
class Titel : public tk::Form {
 public:
  explicit Titel(Game& game);
  tk::Image Picture;

 protected:
  void OnLoad() override { Centre(); }
};
