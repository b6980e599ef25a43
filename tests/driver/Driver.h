#pragma once

#include <QImage>
#include <memory>

#include "shell/Game.h"
#include "shell/Main.h"
#include "toolkit/HeadlessHost.h"

// The player's hands for tests: a fresh game on the headless host, started on virtual
// time, with boxes answered, controls clicked and the screen looked at.
class Driver {
 public:
  // Builds the game; Start runs the start-up and lets the introduction greet.
  Driver();
  ~Driver();

  tk::HeadlessHost host;
  std::unique_ptr<Game> game;

  GameState& g() { return game->g; }
  Main& main() { return game->main(); }

  // Runs start-up and the introduction (answered OK), leaving the game playable.
  void Start();
  // Runs start-up only: the introduction's timer is armed, not yet fired.
  void StartUpOnly();

  // Runs a player's action; returns false when it ended the program.
  bool Do(const std::function<void()>& action);
  bool ended() const { return host.ended(); }

  void Click(tk::Control& control);
  void DblClick(tk::Control& control);
  void Hover(tk::Control& control);
  void Advance(int ms) { Do([&] { host.advance(ms); }); }

  // The main window as the player sees it.
  QImage Screenshot();
};
