#include "puzzles/TheEnd.h"

#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "toolkit/Bitmaps.h"
#include "toolkit/Twips.h"

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kFlightSteps = 1441;
constexpr int kFlightStep = 10;         // in the window's unit of the moment
constexpr int kCreditsGoneAbovePx = 46;  // the credits' bottom edge under the top band

}  // namespace

TheEnd::TheEnd(Game& game)
    : tk::Form(game.screen, QStringLiteral("TheEnd"), 9600, 4800, Frame::SingleBorder),
      Picture(widget(), "Picture", 0, 0, 9600, 4800),
      Airplane(widget(), "Airplane", 3120, 720, 4455, 495),
      Abspann(widget(), "Abspann", 1320, 1920, 6690, 10650),
      picOben(widget(), "picOben", 0, 0, 9600, 720),
      picUnten(widget(), "picUnten", 0, 1880, 9600, 2925),
      AbspannTimer(game.host, "AbspannTimer", 3, false),
      game_(game) {
  setCaption({});
  systemMenu().clear();  // no control box: the credits end only by themselves
  for (tk::Image* image : {&Picture, &Airplane, &Abspann}) image->setPicture(tk::StoredPicture(name(), image->name()));
  for (tk::PictureBox* band : {&picOben, &picUnten}) {
    band->setAutoSize(true);
    band->setPicture(tk::StoredPicture(name(), band->name()));
    band->BringToFront();  // a picture box always covers an image
    band->setVisible(false);
  }
  Abspann.setVisible(false);
  AbspannTimer.Tick = [this] { AbspannTimerTick(); };
}

void TheEnd::OnLoad() {
  GameState& g = game_.g;
  g.gQuitWithoutAsking = kYes;
  g.gCreditsRunning = kYes;
  Centre();
  Airplane.setLeft(9600);
  game_.main().Hide();
}

// Runs again on every activation: another flight, and the credits' music from its start.
void TheEnd::OnActivate() {
  // The flight takes no breath: how it shows is the platform's drawing.
  const int step = inPixels_ ? kFlightStep * kTwipsPerPixel : kFlightStep;
  for (int i = 0; i < kFlightSteps; ++i) Airplane.setLeft(Airplane.left() - step);
  inPixels_ = true;
  picOben.setVisible(true);
  picUnten.setVisible(true);
  Abspann.setVisible(true);
  AbspannTimer.setEnabled(true);
  Shell& shell = *game_.shell;
  for (int piece = 1; piece <= 3; ++piece) shell.StopMusic(piece);
  shell.PlayMusic(4);
}

void TheEnd::AbspannTimerTick() {
  // The test before the step: the tick after the credits' edge reached the band ends it all.
  if (tk::px(Abspann.top()) + tk::px(Abspann.height()) <= kCreditsGoneAbovePx) {
    game_.host.showCursor(true);
    game_.g.gCreditsRunning = 0;
    Unload();
    game_.main().Unload();  // asks nothing now: the program ends
    return;
  }
  Abspann.setTop(Abspann.top() - kTwipsPerPixel);
}

void TheEnd::OnUnload(bool&) {
  AbspannTimer.setEnabled(false);
  Shell& shell = *game_.shell;
  for (int piece = 1; piece <= 4; ++piece) shell.StopMusic(piece);
  game_.host.showCursor(true);
}
