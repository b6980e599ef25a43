#pragma once

#include <array>
#include <memory>

#include "puzzles/DrinkTable.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class Game;

// The drink order at the bar: one drink for the barkeeper, one for the hero. OK has the
// barkeeper serve both in the close-up.
class BarDrinkOrder : public tk::Form {
 public:
  explicit BarDrinkOrder(Game& game);

  tk::Frame Rahmen1, Rahmen2;
  std::array<std::unique_ptr<tk::OptionButton>, kDrinkCount> optBarkeeper, optVaro;
  tk::CommandButton cmdOK;

  void cmdOKClick();  // the serving

 protected:
  void OnLoad() override;

 private:
  Game& game_;
};
