#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "driver/Driver.h"
#include "hero/HeroFigure.h"
#include "hero/RoomBounds.h"
#include "panel/Panel.h"
#include "savegame/SaveGame.h"
#include "savegame/SaveGameDomains.h"
#include "savegame/SaveGameRecord.h"
#include "savegame/SaveLoadForm.h"
#include "savegame/SaveSlots.h"
#include "scenes/SceneTable.h"

// The game as it could have been saved in `room`: the hero at his size there, on the
// room's first spot, with a jungle screen the room can have.
inline void SavedIn(GameState& g, int room) {
  const save::RoomDomain* r = save::RoomDomainOf(room);
  ASSERT_NE(r, nullptr) << "the game saves in no room " << room;
  g.gFigureSize = int16(SceneTable()[size_t(room)].size);
  g.gFigureRight[0] = int16(r->left + int(r->spots[0].find('#')) * walking::kSidewaysStep - hero::kStandingFromReferenceX);
  g.gFigureRight[1] = int16(r->top - hero::kStandingFromReferenceY);
  g.gJungleScreen.chars()[0] = r->jungleScreens[0];
}

// The most the story ever has him carry: leaving the harbour's cubicle hands him hat,
// trunks and glasses whatever he had, so with the dirt kept nineteen things, each gone
// from where it lay.
inline void CarryTheMost(GameState& g) {
  using G = GameState;
  for (int16 G::*item : {&G::gHasDoorKey, &G::gHasPieceOfPaper, &G::gHasPencil, &G::gHasPlayhouseKey,
                         &G::gHasStrawHat, &G::gHasPainting, &G::gHasScissor, &G::gHasTools, &G::gHasGoldBarDummy,
                         &G::gHasTickets, &G::gHasDictionary, &G::gHasCoin, &G::gHasFishingPole,
                         &G::gHasBeachTowel, &G::gHasSwimmingTrunks, &G::gHasGas, &G::gHasChainSaw,
                         &G::gHasGlasses, &G::gHasDirt})
    g.*item = kYes;
  g.gPenTaken = g.gPhonePaperTaken = kYes;
  g.gSafeState = 5;
}

// A started game whose application folder is a fresh folder of its own.
class SaveLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    d.host.setProgramFolder(dir.path());
    d.Start();
  }

  QString Folder() const { return dir.path() + QLatin1Char('/'); }
  QString SlotPath(int slot) const { return Folder() + QLatin1String(save::Slot(slot).file); }
  QByteArray SlotBytes(int slot) const {
    QFile f(SlotPath(slot));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void PutSlot(int slot, const QByteArray& bytes) {
    QFile f(SlotPath(slot));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // A record of the running game changed by `change`, saved in `room` under `name`.
  template <class Change>
  void SaveAs(int slot, int16 room, const char* name, Change change) {
    GameState g = d.g();
    SavedIn(g, room);
    change(g);
    PutSlot(slot, save::WriteRecord(g, room, name));
  }

  SaveLoadForm& window() { return d.game->savegame->saveLoadForm(); }
  tk::Control& Hotspot(const char* name) { return d.game->panel->Hotspot(QString::fromLatin1(name)); }

  // LOAD, then these clicks in the window while it is open.
  void Load(std::vector<QString> clicks) {
    d.InWindow(QStringLiteral("SaveLoadForm"), std::move(clicks));
    d.Do([&] { d.Click(d.main().cmdLoad); });
  }
  void LoadSlot(int slot) { Load({QStringLiteral("cmdOKLoad%1").arg(slot)}); }

  QTemporaryDir dir;
  Driver d;
};
