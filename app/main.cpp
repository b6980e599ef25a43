#include <QApplication>

#include "shell/Game.h"
#include "toolkit/DesktopHost.h"
#include "toolkit/FluidMusic.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The splash closes before the game window shows; that must not end the program.
  QApplication::setQuitOnLastWindowClosed(false);
  tk::DesktopHost host(std::make_unique<tk::FluidMusic>());
  Game game(host);
  game.Start();
  return QApplication::exec();
}
