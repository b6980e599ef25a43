/*
 * Turns a change of the two scroll bars into hero steps, one at normal pace and eight sideways or
 * four up or down at the fast pace. A double click on the cross picture toggles gFastWalk, and a
 * single click clears it. Zeit1Tick renews the reference that both walks compare with, and
 * StopTimerTick brings back the standing figure after sideways steps.
 */
#include "hero/Hero.h"
#include "panel/Panel.h"
#include "shell/Game.h"
#include "shell/Main.h"

// The scroll-bar cross works as a relative joystick: each change is judged against the
// reference that Zeit1 takes from the bars every 1.6 seconds.

void Hero::HorizontalWalk() {
  GameState& g = game_.g;
  Main& m = game_.main();
  game_.panel->ResetSentence();
  // A value other than 0 or kYes gives no step. The bar is compared anew on each pass, so a bar
  // level with the reference moves nobody.
  const int steps = g.gFastWalk == 0 ? 1 : g.gFastWalk == kYes ? 8 : 0;
  for (int i = 0; i < steps; ++i) {
    if (i > 0) g.gRepeatStep = kYes;
    if (m.xLauf.value() > g.gWalkRefX) WalkRight();
    if (m.xLauf.value() < g.gWalkRefX) WalkLeft();
  }
  g.gRepeatStep = 0;
}

void Hero::VerticalWalk() {
  GameState& g = game_.g;
  Main& m = game_.main();
  game_.panel->ResetSentence();
  g.gFootLift = 20;
  const int steps = g.gFastWalk == 0 ? 1 : g.gFastWalk == kYes ? 4 : 0;
  for (int i = 0; i < steps; ++i) {
    if (i > 0) g.gRepeatStep = kYes;
    if (m.yLauf.value() > g.gWalkRefY) WalkDown();
    if (m.yLauf.value() < g.gWalkRefY) WalkUp();
  }
  g.gRepeatStep = 0;
}

void Hero::PicxyLaufClick() {
  Main& m = game_.main();
  m.picxyLauf.setPicture(m.imgxyLaufGrey.picture());
  game_.g.gFastWalk = 0;
}

void Hero::PicxyLaufDblClick() {
  Main& m = game_.main();
  GameState& g = game_.g;
  if (g.gFastWalk == 0) {
    m.picxyLauf.setPicture(m.imgxyLaufRed.picture());
    g.gFastWalk = kYes;
  } else if (g.gFastWalk == kYes) {
    m.picxyLauf.setPicture(m.imgxyLaufGrey.picture());
    g.gFastWalk = 0;
  }
}

void Hero::Zeit1Tick() {
  Main& m = game_.main();
  game_.g.gWalkRefY = int16(m.yLauf.value());
  game_.g.gWalkRefX = int16(m.xLauf.value());
}

void Hero::StopTimerTick() {
  GameState& g = game_.g;
  Main& m = game_.main();
  if (g.gStepDone == kYes) {
    m.Bild1.setAutoRedraw(false);
    m.Bild1.Cls();
    m.Bild1.setAutoRedraw(true);
    if (g.gHeroPose == 4) DrawHeroRight();
    else if (g.gHeroPose == 3) DrawHeroLeft();
  }
  // One shot per step: TakeSidewaysStep arms the timer again.
  m.StopTimer.setEnabled(false);
}
