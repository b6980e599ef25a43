#pragma once

#include <memory>

#include "shell/GameState.h"
#include "toolkit/Host.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Screen.h"

class Shell;
class Scenes;
class Hero;
class Panel;
class Puzzles;
class SaveGame;
class Main;

// One run of the game: the record, the windows, the host, and one object per part of the
// game, each holding a reference back here.
class Game {
 public:
  explicit Game(tk::Host& host);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Loading the main window is the start of the program; then it is shown.
  void Start();

  tk::Host& host;
  tk::Screen screen;
  GameState g;

  std::unique_ptr<Shell> shell;
  std::unique_ptr<Scenes> scenes;
  std::unique_ptr<Hero> hero;
  std::unique_ptr<Panel> panel;
  std::unique_ptr<Puzzles> puzzles;
  std::unique_ptr<SaveGame> savegame;

  Main& main();

  // Every answer of the game is a message box.
  tk::BoxAnswer MsgBox(const QString& text, const QString& title, tk::BoxButtons buttons = tk::BoxButtons::Ok,
                       tk::BoxIcon icon = tk::BoxIcon::None, bool secondIsDefault = false);
};
