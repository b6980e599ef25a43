#pragma once

#include <array>
#include <memory>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/MMControl.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Timer.h"

class Game;

// The game window. Loading it is the start of the program, unloading it the end.
// Hotspots and item images are put on it by the control panel.
class Main : public tk::Form {
 public:
  static constexpr int kWidth = 9615;
  static constexpr int kHeight = 6960;

  explicit Main(Game& game);

  tk::PictureBox Background;
  tk::PictureBox Bild1;        // the scene box, inside Background
  tk::PictureBox PlayAni;      // inside Bild1
  tk::PictureBox PlayGirlWeg;  // inside Background
  tk::Line Linie1;
  tk::PictureBox sdLeft, sdRight;  // the curtains, in front of everything in Background
  tk::Image imgRun;
  tk::Image imgRahmen;
  tk::Label Run;
  std::array<std::unique_ptr<tk::CommandButton>, 9> cmdVerbs;
  tk::ScrollBar yLauf, xLauf;
  tk::PictureBox picxyLauf;
  tk::Image imgxyLaufRed, imgxyLaufGrey;
  tk::CommandButton cmdMusic, cmdOptions, cmdSave, cmdLoad, cmdAbout, cmdQuit;
  tk::PictureBox ParkPfahl;
  tk::PictureBox BarBackground;
  tk::PictureBox BarJovosDrink, BarBrandonsDrink;  // inside BarBackground
  tk::PictureBox PlayBlink;
  tk::MMControl MMControl1;

  tk::Timer MusicTimer, Zeit1, StopTimer, Blinken, Introduction;
  // The girl's frames in her room: -1 shows frame A on the next tick of Blinken, 0 frame B.
  int16_t mBlinkFrame = 0;

 protected:
  void OnLoad() override;
  void OnResize() override;
  void OnActivate() override;
  void OnUnload(bool& cancel) override;

 private:
  void StartUp();
  void IntroductionTick();

  Game& game_;
};
