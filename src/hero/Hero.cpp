/*
 * Connects the main window's scroll-bar cross and timers to the hero's walking methods.
 */
#include "hero/Hero.h"

#include "shell/Game.h"
#include "shell/Main.h"

Hero::Hero(Game& game) : game_(game) {
  Main& m = game_.main();
  // The handlers capture this, so the hero must outlive them and stay at one address.
  m.xLauf.Change = [this] { HorizontalWalk(); };
  m.xLauf.Scroll = [this] { HorizontalWalk(); };
  m.yLauf.Change = [this] { VerticalWalk(); };
  m.yLauf.Scroll = [this] { VerticalWalk(); };
  m.picxyLauf.Click = [this] { PicxyLaufClick(); };
  m.picxyLauf.DblClick = [this] { PicxyLaufDblClick(); };
  m.Zeit1.Tick = [this] { Zeit1Tick(); };
  m.StopTimer.Tick = [this] { StopTimerTick(); };
}
