#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Timer.h"

class Game;

// The end credits over the beach: an airplane crosses once, then the credits scroll up
// through the band between the two pictures, and when they have passed the program ends.
class TheEnd : public tk::Form {
 public:
  explicit TheEnd(Game& game);

  tk::Image Picture;   // the beach
  tk::Image Airplane;
  tk::Image Abspann;   // the credits, under the two bands
  tk::PictureBox picOben, picUnten;
  tk::Timer AbspannTimer;

  // From the first activation on the window counts in pixels, not twips.
  bool inPixels() const { return inPixels_; }

 protected:
  void OnLoad() override;
  void OnActivate() override;
  void OnUnload(bool& cancel) override;

 private:
  void AbspannTimerTick();

  Game& game_;
  bool inPixels_ = false;
};
