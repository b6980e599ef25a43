/*
 * Builds the parts of the game in a fixed order and passes window and message box calls on to
 * them. While one part is being made, its own pointer and the later ones are still null.
 */
#include "shell/Game.h"

#include "hero/Hero.h"
#include "panel/Panel.h"
#include "puzzles/Puzzles.h"
#include "savegame/SaveGame.h"
#include "scenes/Scenes.h"
#include "shell/Main.h"
#include "shell/Shell.h"

Game::Game(tk::Host& h) : host(h), screen(h) {
  // The shell makes the windows first; the other parts put their controls on them.
  shell = std::make_unique<Shell>(*this);
  scenes = std::make_unique<Scenes>(*this);
  hero = std::make_unique<Hero>(*this);
  panel = std::make_unique<Panel>(*this);
  puzzles = std::make_unique<Puzzles>(*this);
  savegame = std::make_unique<SaveGame>(*this);
}

// Defined here, where the part classes are complete, as unique_ptr needs; the shell, declared
// first, is destroyed after the other parts.
Game::~Game() = default;

Main& Game::main() { return shell->main(); }

void Game::Start() { main().Show(); }

tk::BoxAnswer Game::MsgBox(const QString& text, const QString& title, tk::BoxButtons buttons, tk::BoxIcon icon,
                           bool secondIsDefault) {
  return screen.MessageBox({text, title, buttons, icon, secondIsDefault});
}
