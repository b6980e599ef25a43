#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <stdexcept>

#include "TourHost.h"
#include "driver/Driver.h"

struct CataloguedPatch;
class Hero;
class Scenes;

// The picture a play has taken; thrown to end the play at that moment.
struct Taken {
  QImage picture;
};

// A play that cannot do what it says (a room it never reaches, a moment that never comes).
struct TourError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One shot's game: a fresh game on the tour's host, started and greeted, and the moves the
// shots make on it. Rooms are entered through their own entries, patches pasted with the
// game's patch routines and the hero drawn with its figure routines; the state a room is
// entered in may be set by hand beforehand.
class Tour {
 public:
  struct NotStarted {};
  Tour();
  explicit Tour(NotStarted);  // for the pictures of the start-up itself

  Driver d;
  TourHost& host;
  Game& game;
  GameState& g;
  Main& m;
  Scenes& scenes;
  Hero& hero;

  // Into a room through its entry, from the room that leads there; the hero stands.
  void Enter(int room);
  void EnterFrom(int room, int from);
  // The scene area shows these pictures, as the room's other stage or a cut-scene shows
  // them; no box: the scene box is hidden.
  void ShowStage(int background, int box = 0);
  // A catalogued patch in its room, pasted as the game pastes it, the hero standing.
  void Paste(const CataloguedPatch& patch);
  static int RoomShowing(int bitmap);  // the room a patch onto this bitmap lands in
  // The hero drawn standing in the view he last took.
  void Stand();
  // The whole figure moved so that his standing point lands on (x, y) of the scene box.
  void PlaceFront(int x, int y);
  void PlaceRight(int x, int y);  // the same by the right view's point, as the entries place him
  QPoint standing() const;

  // The moment of the picture, armed before the play runs into it. The main window is taken
  // there, after `look` has set it up; a play that arms none is taken when it ends.
  // n counts the game's busy pauses of some length, from 1.
  void TakeAtPause(int n, std::function<void()> look = {});
  void TakeAtPause(std::function<bool(int64_t micros)> which, std::function<void()> look = {});
  // The n-th such pause after the box whose text begins so.
  void TakeAtPauseAfterBox(const QString& text, int n, std::function<void()> look = {});
  void TakeAtBox(const QString& text, std::function<void()> look = {});
  // The first frame the game puts on the screen while `which` holds.
  void TakeAtFrame(std::function<bool()> which, std::function<void()> look = {});
  // A modal window, taken when it opens; `before` may act in it first.
  void TakeWindow(const QString& window, std::function<void(tk::Form&)> before = {});
  bool waiting() const { return armed_; }

  // What the player does in a modal window when it next opens. The buttons are pressed as
  // the platform presses them, straight into their handlers.
  void Answer(const QString& window, std::function<void(tk::Form&)> action);

  [[noreturn]] void Take(QImage picture);
  QImage Screen();                       // the main window as the player sees it
  static QImage Picture(tk::Form& window);  // a window's client area

 private:
  void Arm();

  bool armed_ = false;
};
