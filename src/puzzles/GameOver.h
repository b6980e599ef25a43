#pragma once

#include <array>
#include <cstdint>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Timer.h"

class Game;
struct GameState;

// Which picture the game-over window shows: the room the hero failed in, and at the
// harbour the outfit he went to the beach in.
enum class GameOverPicture { None, Cocktail, Police, Travel, Tiger, Last1, Last2, Last3, Last4, Last5 };
GameOverPicture GameOverPictureTable(const GameState& g);

// The window of a failure for good: its picture, "Load saved Game" and "Quit Rozu Ruda".
class frmGameOver : public tk::Form {
 public:
  explicit frmGameOver(Game& game);

  tk::PictureBox Picture;  // the window's background picture
  tk::Image imgCocktail, imgPolice, imgTravel1, imgTravel2, imgTiger;
  std::array<tk::Image*, 5> imgLast;
  tk::CommandButton cmdRestart, cmdExit;
  tk::Timer TravelTimer;

  GameOverPicture picture() const { return picture_; }

 protected:
  void OnLoad() override;
  void OnUnload(bool& cancel) override;

 private:
  tk::Image& ImageOf(GameOverPicture p);
  void LoadSavedGame();
  void QuitRozuRuda();

  Game& game_;
  tk::Image imgLast1_, imgLast2_, imgLast3_, imgLast4_, imgLast5_;
  GameOverPicture picture_ = GameOverPicture::None;
};
