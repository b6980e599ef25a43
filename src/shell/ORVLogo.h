#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Timer.h"

class Game;

// The maker's logo splash: three text pictures slide in, and it closes itself after five seconds.
class ORVLogo : public tk::Form {
 public:
  explicit ORVLogo(Game& game);

  tk::Image Picture;  // the window's background picture, beneath everything else
  tk::Image Anzeige1, Anzeige2, Anzeige3, Anzeige4, Anzeige5, Image1;
  tk::PictureBox Bild1;
  tk::Timer Zeit2;

  // Counters that start at 0 when the window is made and are never reset.
  int16_t mSlide1 = 0, mSlide2 = 0, mSlide3 = 0, mWait = 0;

 protected:
  void OnLoad() override;
  void OnActivate() override;
  void OnUnload(bool& cancel) override;
};
