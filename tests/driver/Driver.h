#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/Game.h"
#include "shell/Main.h"
#include "toolkit/HeadlessHost.h"

class QAbstractButton;

// Setting up a game, not a player's move: he carries everything the bus asks of him for the
// journey, the glasses for his eyes. Fails the test when the game's own check still finds
// him not ready.
void PackForTheJourney(Game& game);

// The player's hands for tests: a fresh game on the headless host, started on virtual
// time, with boxes answered, controls clicked and the screen looked at.
//
// A room test reads like the player's moves:
//   d.Act("LOOK AT", "HausTuer");            // choose the verb, move onto the door, click
//   d.WalkRight(2);                          // two arrow clicks on the scroll-bar cross
//   d.InWindow("SelectForm", {"Option2", "OKButton"});  // before the act that opens it
//   d.Boxes()                                // what the game said since the last mark
class Driver {
  std::unique_ptr<tk::HeadlessHost> ownHost_;  // first: the game is built on it

 public:
  // Builds the game; Start runs the start-up and lets the introduction greet.
  Driver();
  // The same on a headless host of the caller's, one that watches the game more closely.
  explicit Driver(std::unique_ptr<tk::HeadlessHost> host);
  ~Driver();

  tk::HeadlessHost& host;
  std::unique_ptr<Game> game;

  GameState& g() { return game->g; }
  Main& main() { return game->main(); }

  // Runs start-up and the introduction (answered OK), leaving the game playable.
  void Start();
  // Runs start-up only: the introduction's timer is armed, not yet fired.
  void StartUpOnly();

  // Runs a player's action; returns false when it ended the program. Inside another Do,
  // the end goes on to the outer one, so no handler runs on after it.
  bool Do(const std::function<void()>& action);
  bool ended() const { return host.ended(); }

  // Raw events on a control, whether the player could reach it or not.
  void Click(tk::Control& control);
  void DblClick(tk::Control& control);
  void Hover(tk::Control& control);
  void Advance(int ms) { Do([&] { host.advance(ms); }); }

  // The player's hands. Each fails the test when the player could not do it (the control
  // hidden or disabled).
  void ChooseVerb(const QString& caption);  // "LOOK AT"
  tk::Control& Thing(const QString& control);  // a hotspot or an item, by its control name
  void HoverOver(const QString& control);   // the mouse moves onto a hotspot or an item
  void ClickOn(const QString& control);     // moves onto it and clicks
  void CrossScene();                        // the mouse passes over the bare scene
  // A verb and a thing: choose the verb, cross the scene to the thing, click it.
  void Act(const QString& verb, const QString& control);
  // USE or OFFER an item with a thing: the verb, the item clicked, then the thing clicked.
  void ActWith(const QString& verb, const QString& item, const QString& control);
  QString line() { return main().Run.caption(); }
  bool idle();  // no verb chosen, an empty line and prefix

  // Walking: one arrow click of the scroll-bar cross per step, each given time to draw.
  // The cross counts against the reference it takes every 1.6 s; a walk first lets it
  // catch up, so each walk starts from rest.
  void WalkLeft(int steps = 1) { Walk(main().xLauf, -1, steps); }
  void WalkRight(int steps = 1) { Walk(main().xLauf, 1, steps); }
  void WalkUp(int steps = 1) { Walk(main().yLauf, -1, steps); }
  void WalkDown(int steps = 1) { Walk(main().yLauf, 1, steps); }

  // Setting up a test, not a player's move: the whole figure moved so that its standing
  // point (gFigureFront(0), gFigureFront(1)) lands on (x, y), drawn in the front view.
  void PlaceHero(int x, int y);

  // Boxes. The next box must have this title and text; it gets the answer (default: its
  // default button).
  void ExpectBox(const QString& title, const QString& text,
                 std::optional<tk::BoxAnswer> answer = std::nullopt);
  // What the game said since the last mark, as "title | text".
  std::vector<std::string> Boxes();
  void Mark() { boxMark_ = host.boxes().size(); }

  // Windows. When the named modal window next opens, the player clicks these of its
  // buttons (option buttons, command buttons) by control name, in order.
  void InWindow(const QString& window, std::vector<QString> clicks);
  // A player's click on a button of an open window; fails when it is hidden or disabled.
  static void Press(tk::Form& window, const QString& control);
  static void Press(QAbstractButton& button);

  // The platform's own input, through the window system to the window it is for, as a
  // modal window lets it through or not: a key to the control with the focus, a click of
  // a mouse button on a control, the window manager's close (its box, menu or key).
  static void Key(tk::Form& window, Qt::Key key);
  static void MouseClick(tk::Control& control, Qt::MouseButton button);
  static void WindowManagerClose(tk::Form& window);

  // The main window as the player sees it.
  QImage Screenshot();

 private:
  void Walk(tk::ScrollBar& bar, int direction, int steps);
  bool Reachable(tk::Control& control, const QString& what);

  size_t boxMark_ = 0;
  int depth_ = 0;  // Do calls running, the outermost first
};
