#pragma once

#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "panel/Panel.h"

// A started game in the house street, with the player's hands.
class PuzzleTest : public ::testing::Test {
 protected:
  void SetUp() override { d.Start(); }

  GameState& g() { return d.g(); }
  void Give(int16 GameState::*item) {
    g().*item = kYes;
    d.game->panel->ArrangeInventory();
  }

  Driver d;
};
