#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"

class Game;

// Hidden windows that only hold pictures: the copy sources of the picture patches.
class Pictures : public tk::Form {
 public:
  explicit Pictures(Game& game);
  tk::PictureBox wegs;        // sprite sheet 1, bitmap 139
  tk::PictureBox TravelOpen;  // the travel agency's open door
  tk::Image Pro2, LochVonPro2, imgTemp;

 protected:
  void OnLoad() override;
};

class Pictures2 : public tk::Form {
 public:
  explicit Pictures2(Game& game);
  tk::PictureBox wegs2;  // sprite sheet 2, bitmap 111
  tk::Image imgTemp;

 protected:
  void OnLoad() override;
};
