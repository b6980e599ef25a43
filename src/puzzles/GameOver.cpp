/*
 * Shows the closing window after a failure and offers a saved game or the way out. On load the
 * flags in GameState choose the picture, and its bitmap is handed from a hidden image control to
 * the background picture box. The travel agency has two pictures, which a timer alternates by
 * showing and hiding the second over the first. Unloading stops the timer and empties the
 * background again.
 */
#include "puzzles/GameOver.h"

#include "panel/Panel.h"
#include "savegame/SaveGame.h"
#include "shell/AboutBox.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "toolkit/Bitmaps.h"

namespace {
const QColor kWindowColour(Qt::white);
constexpr int kWidth = 4185, kHeight = 2880;
constexpr int kImageWidth = 4200, kImageHeight = 3000;
}  // namespace

// The first flag that is set wins, in this order. At the harbour an ending of 3 gives Last1 + 2,
// which is Last3; an ending outside 1 to 5 falls through to None.
GameOverPicture GameOverPictureTable(const GameState& g) {
  if (g.gInBar == kYes) return GameOverPicture::Cocktail;
  if (g.gInPark == kYes) return GameOverPicture::Police;
  if (g.gInTravelAgency == kYes) return GameOverPicture::Travel;
  if (g.gInJunglePath == kYes) return GameOverPicture::Tiger;
  if (g.gInHarbour == kYes) {
    // The harbour's caller leaves the ending, 1 to 5, in gRedrawOnActivate.
    if (g.gRedrawOnActivate >= 1 && g.gRedrawOnActivate <= 5)
      return GameOverPicture(int(GameOverPicture::Last1) + g.gRedrawOnActivate - 1);
  }
  return GameOverPicture::None;
}

// imgLast takes the addresses of members that are constructed after it, so nothing may be used
// through it before the constructor's body runs.
frmGameOver::frmGameOver(Game& game)
    : tk::Form(game.screen, QStringLiteral("frmGameOver"), kWidth, kHeight, Frame::DialogBorder),
      Picture(widget(), "Picture", 0, 0, kWidth, kHeight, kWindowColour),
      imgCocktail(widget(), "imgCocktail", 0, 0, kImageWidth, kImageHeight),
      imgPolice(widget(), "imgPolice", 0, 0, kImageWidth, kImageHeight),
      imgTravel1(widget(), "imgTravel1", 0, 0, kImageWidth, kImageHeight),
      imgTravel2(widget(), "imgTravel2", kWidth, 0, kImageWidth, kImageHeight),
      imgTiger(widget(), "imgTiger", 0, 0, kImageWidth, kImageHeight),
      imgLast{&imgLast1_, &imgLast2_, &imgLast3_, &imgLast4_, &imgLast5_},
      cmdRestart(widget(), "cmdRestart", 120, 2400, 1815, 375, "Load saved Game"),
      cmdExit(widget(), "cmdExit", 2160, 2400, 1935, 375, "Quit Rozu Ruda"),
      TravelTimer(game.host, "TravelTimer", 50, false),
      game_(game),
      imgLast1_(widget(), "imgLast1", 0, 0, kImageWidth, kImageHeight),
      imgLast2_(widget(), "imgLast2", 0, 0, kImageWidth, kImageHeight),
      imgLast3_(widget(), "imgLast3", 0, 0, kImageWidth, kImageHeight),
      imgLast4_(widget(), "imgLast4", 0, 0, kImageWidth, kImageHeight),
      imgLast5_(widget(), "imgLast5", 0, 0, kImageWidth, kImageHeight) {
  setBackColor(kWindowColour);
  // These controls serve as a store of pictures, looked up by the form's name and the control's
  // own. They start hidden, and OnLoad copies the chosen one into Picture.
  for (tk::Image* image : {&imgCocktail, &imgPolice, &imgTravel1, &imgTravel2, &imgTiger, &imgLast1_, &imgLast2_,
                           &imgLast3_, &imgLast4_, &imgLast5_}) {
    image->setPicture(tk::StoredPicture(name(), image->name()));
    image->setVisible(false);
  }
  // The buttons lie over the picture's lower part.
  cmdRestart.BringToFront();
  cmdExit.BringToFront();
  cmdRestart.Click = [this] { LoadSavedGame(); };
  cmdExit.Click = [this] { QuitRozuRuda(); };
  TravelTimer.Tick = [this] { imgTravel2.setVisible(!imgTravel2.visible()); };
}

// Must not be called with None, which would reach the default and index with 0 - 5. Last3 is 7 in
// the enum, and 7 less the 5 of Last1 gives index 2, which is imgLast3_.
tk::Image& frmGameOver::ImageOf(GameOverPicture p) {
  switch (p) {
    case GameOverPicture::Cocktail: return imgCocktail;
    case GameOverPicture::Police: return imgPolice;
    case GameOverPicture::Travel: return imgTravel1;
    case GameOverPicture::Tiger: return imgTiger;
    default: return *imgLast[size_t(int(p) - int(GameOverPicture::Last1))];
  }
}

void frmGameOver::OnLoad() {
  GameState& g = game_.g;
  g.gQuitWithoutAsking = kYes;
  game_.main().Hide();
  Centre();
  // The window is made afresh: imgTravel2, the one picture shown itself, is up but out of
  // sight. Over the travel agency's picture it shows first, and the timer takes turns.
  imgTravel2.Move(kWidth, 0);
  imgTravel2.setVisible(true);
  picture_ = GameOverPictureTable(g);
  if (picture_ != GameOverPicture::None) Picture.setPicture(ImageOf(picture_).picture());
  if (picture_ == GameOverPicture::Travel) {
    imgTravel2.Move(0, 0);
    TravelTimer.setEnabled(true);
  }
}

void frmGameOver::OnUnload(bool& cancel) {
  (void)cancel;
  // The timer stops first, so that no later tick can bring imgTravel2 back.
  TravelTimer.setEnabled(false);
  imgTravel2.setVisible(false);
  Picture.setPicture(QImage());
  picture_ = GameOverPicture::None;
}

void frmGameOver::LoadSavedGame() {
  // Takes back what OnLoad set, since play goes on after loading.
  game_.g.gQuitWithoutAsking = 0;
  game_.panel->ResetSentence();
  // Opening the load window unloads this one.
  game_.savegame->LoadFromGameOver();
}

void frmGameOver::QuitRozuRuda() {
  Shell& shell = *game_.shell;
  for (int piece = 1; piece <= 4; ++piece) shell.StopMusic(piece);
  game_.main().Hide();
  Hide();
  AboutBox& about = shell.aboutBox();
  about.Load();
  // Set between Load and Show, so that the box already bears the farewell when it appears.
  about.setCaption(QStringLiteral("Thank you for playing Rozu Ruda"));
  about.Show(true);
  Unload();
  game_.main().Unload();
}
