/*
 * Prints, without checking anything, how far selected figure coordinates lie from the standing
 * spot, before and after the hero is shrunk.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "driver/Driver.h"
#include "hero/Hero.h"
#include "scenes/Scenes.h"

TEST(WalkExplore, Offsets) {
  Driver d;
  d.Start();
  GameState& g = d.g();
  auto dump = [&](const char* what) {
    int x = g.gFigureFront[0], y = g.gFigureFront[1];
    printf("%s size %d x %d y %d | R0-x %d R1-y %d R2-x %d R10-x %d R55-x %d L0-x %d L1-y %d L8-x %d L55-x %d F91-x %d\n",
           what, g.gFigureSize, x, y, g.gFigureRight[0] - x, g.gFigureRight[1] - y, g.gFigureRight[2] - x,
           g.gFigureRight[10] - x, g.gFigureRight[55] - x, g.gFigureLeft[0] - x, g.gFigureLeft[1] - y,
           g.gFigureLeft[8] - x, g.gFigureLeft[55] - x, g.gFigureFront[91] - x);
  };
  dump("start");
  d.game->hero->ShrinkHero();
  // Set by hand after the call, just as the walking fixture sets 10 after GrowHero.
  g.gFigureSize = 9;
  dump("shrunk");
}
