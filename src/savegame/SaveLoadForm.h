#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Timer.h"

class Game;

// The small dialog of the three save slots: name fields to save into, or the slot names to
// load from. The opener shows one of the two sets of rows.
class SaveLoadForm : public tk::Form {
 public:
  explicit SaveLoadForm(Game& game);

  tk::Label lblNum1, lblNum2, lblNum3;
  tk::PictureBox picSave;
  tk::TextBox txtSave1, txtSave2, txtSave3;
  tk::CommandButton cmdOKSave1, cmdOKSave2, cmdOKSave3;
  tk::PictureBox picLoad;
  tk::Label lblLoad1, lblLoad2, lblLoad3;
  tk::CommandButton cmdOKLoad1, cmdOKLoad2, cmdOKLoad3;
  tk::CommandButton cmdPlay;
  tk::Timer Zeit1;

  tk::TextBox& txtSave(int slot);
  tk::Label& lblLoad(int slot);

  void SaveOK(int slot);
  void LoadOK(int slot);
  void PlayClick();
  // Escape presses the cancel button, when the player can press it; so does the window
  // manager's close.
  void PressEscape();

  // Opened from the game-over window: the way back leads there, not to the dead game.
  void setBackToGameOver(bool on);

  int16_t mRoomToSave = 0;
  int16_t mLoadedRoom = 0;
  int16_t mOriginXBefore = 0, mOriginYBefore = 0;

 protected:
  void OnLoad() override;
  void OnUnload(bool& cancel) override;

 private:
  void DrawSunkenFrame(tk::Control& control, tk::PictureBox& container);
  void Zeit1Tick();

  Game& game_;
  bool backToGameOver_ = false;
};
