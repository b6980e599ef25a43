#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "driver/Driver.h"
#include "hero/HeroFigure.h"
#include "panel/Panel.h"
#include "savegame/SaveGame.h"
#include "savegame/SaveGameDomains.h"
#include "savegame/SaveGameRecord.h"
#include "savegame/SaveLoadForm.h"
#include "savegame/SaveSlots.h"
#include "scenes/SceneTable.h"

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
  // The game as it could have been saved in `room`: the hero at his size there, on the
  // room's first spot, with a jungle screen the room can have.
  static GameState InRoom(GameState g, int room) {
    const save::RoomDomain& r = *save::RoomDomainOf(room);
    g.gFigureSize = int16(SceneTable()[size_t(room)].size);
    g.gFigureRight[0] = int16(r.left + r.spots[0].find('#') * 420 - hero::kStandingFromReferenceX);
    g.gFigureRight[1] = int16(r.top - hero::kStandingFromReferenceY);
    g.gJungleScreen.chars()[0] = r.jungleScreens[0];
    return g;
  }
  // A record of the running game changed by `change`, saved in `room` under `name`.
  template <class Change>
  void SaveAs(int slot, int16 room, const char* name, Change change) {
    GameState g = InRoom(d.g(), room);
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
