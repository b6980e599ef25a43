#pragma once

#include <array>
#include <memory>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"

class Game;

// Hidden windows that only hold pictures: the copy sources of the picture patches and the
// frames the scripts show. Each load step puts the store's sprite sheet into its sheet box.
class Pictures : public tk::Form {
 public:
  explicit Pictures(Game& game);
  tk::PictureBox wegs;        // sprite sheet 1, bitmap 139
  tk::PictureBox TravelOpen;  // the travel agency's open door
  tk::Image Pro2, LochVonPro2, imgTemp;
  // The playhouse door opening, the bar close-ups and the drinks by DrinkTable index.
  std::array<std::unique_ptr<tk::Image>, 4> PlayAni;  // PlayAni1 to PlayAni4
  std::array<std::unique_ptr<tk::Image>, 6> BarExplosion;
  std::array<std::unique_ptr<tk::Image>, 5> BarBrandonsDrink, BarJovosDrink;
  tk::Image BarExploded, BarBeideHaben, BarVaroHat, BarBrandonGibt, BarVaroSitzt;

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
