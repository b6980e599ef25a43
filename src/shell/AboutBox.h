#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class Game;

// The about box, also the good-bye box of the quit paths, which give it their caption.
class AboutBox : public tk::Form {
 public:
  explicit AboutBox(Game& game);

  tk::Image RozuRudaIcon;
  tk::Label B0, B1, B5;
  tk::Line L;
  tk::CommandButton cmdOK;

 protected:
  void OnLoad() override;

 private:
  Game& game_;
};
