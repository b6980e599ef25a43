#pragma once

#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "hero/Hero.h"
#include "panel/Panel.h"
#include "scenes/PictureStores.h"
#include "scenes/RoomFlags.h"
#include "scenes/SceneTable.h"
#include "scenes/Scenes.h"
#include "toolkit/Bitmaps.h"

// A started game in the house street, with the player's hands and the scene parts at hand.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { d.Start(); }

  Scenes& scenes() { return *d.game->scenes; }
  Main& m() { return d.main(); }
  GameState& g() { return d.g(); }
  tk::Control& hotspot(const char* name) { return d.game->panel->Hotspot(QString::fromLatin1(name)); }

  // Puts the hero in a room as if he had walked there: its flag, his size, its hotspots.
  void PutInRoom(int room) {
    scenes().ClearRoomFlags();
    RoomFlag(g(), room) = kYes;
    const Scene& s = SceneTable()[size_t(room)];
    if (s.size == 9 && g().gFigureSize == 10) {
      g().gFigureSize = 9;
      d.game->hero->ShrinkHero();
    }
    for (const char* h : s.hotspots) Thing(h).setVisible(true);
  }

  tk::Control& Thing(const char* name) {
    const QLatin1String n(name);
    if (n == QLatin1String("ParkPfahl")) return m().ParkPfahl;
    return hotspot(name);
  }

  Driver d;
};
