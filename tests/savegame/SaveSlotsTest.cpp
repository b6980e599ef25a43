#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "driver/ScopeExit.h"
#include "savegame/SaveLoadFixture.h"
#include "shell/Main.h"

// The slot files as the disk and the folder hold them: a full disk, named pipes, endless
// devices, files that cannot be read, a folder that cannot be written, names in another
// case and old names in the old code page.

namespace {

using Call = tk::HeadlessFileSystem::Call;

const std::string kWrongFile = "Error: wrong file | This file is not a Rozu Ruda 95 file!";
const std::string kCannotRead = "Load Game | The game saved under this number cannot be read.";
const std::string kNoGame = "Load Game | No game saved under this number.";

class SaveSlotsTest : public SaveLoadTest {
 protected:
  // SAVE, the name typed into the slot's row and its OK; a save that failed leaves the
  // window open, and the player goes back.
  void Save(int slot, const QString& name) {
    d.host.onModal(QStringLiteral("SaveLoadForm"), [slot, name](tk::Form& f) {
      auto& w = static_cast<SaveLoadForm&>(f);
      w.txtSave(slot).setText(name);
      Driver::Press(f, QStringLiteral("cmdOKSave%1").arg(slot));
      if (w.modalOpen()) Driver::Press(f, QStringLiteral("cmdPlay"));
    });
    d.Do([&] { d.Click(d.main().cmdSave); });
  }
  // What the load rows list, as the player reads them.
  std::vector<QString> Listed() {
    std::vector<QString> names;
    d.host.onModal(QStringLiteral("SaveLoadForm"), [&names](tk::Form& f) {
      auto& w = static_cast<SaveLoadForm&>(f);
      for (int slot = 1; slot <= 3; ++slot) names.push_back(w.lblLoad(slot).caption().trimmed());
      Driver::Press(f, QStringLiteral("cmdPlay"));
    });
    d.Do([&] { d.Click(d.main().cmdLoad); });
    return names;
  }
  QStringList Entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  QByteArray Native(const QString& path) const { return QFile::encodeName(path); }
};

}  // namespace

// A full disk, a file size limit or a broken device at any step of the save: the player is
// told it failed, the old game in the slot is whole and still listed, and it still loads.
TEST_F(SaveSlotsTest, ASaveThatFailsOnTheDiskSaysSoAndKeepsTheOldGame) {
  SaveAs(2, kBusStop, "Old game", [](GameState& g) { g.gHasNewspaper = kYes; });
  const QByteArray old = SlotBytes(2);
  const struct {
    const char* what;
    Call call;
    int error;
    long bytesFirst;
  } table[] = {
      {"the disk full", Call::Write, ENOSPC, 0},
      {"the disk full halfway", Call::Write, ENOSPC, 120},
      {"a file size limit", Call::Write, EFBIG, 0},
      {"the data not synced", Call::Sync, EIO, 0},
      {"the last of it lost on close", Call::Close, ENOSPC, 0},
      {"no room for the new file", Call::OpenToWrite, ENOSPC, 0},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.what);
    d.host.files().Fail(c.call, c.error, c.bytesFirst);
    d.Mark();
    Save(2, QStringLiteral("New game"));
    d.host.files().Heal();
    EXPECT_EQ(d.Boxes(),
              (std::vector<std::string>{"Save Game | <New game> could not be saved. The game in this slot is kept."}));
    EXPECT_FALSE(d.host.hourglass());
    EXPECT_EQ(SlotBytes(2), old);
    EXPECT_EQ(Entries(), QStringList{"savgame2.jz1"});
    EXPECT_EQ(Listed(), (std::vector<QString>{"", "Old game", ""}));
  }
  LoadSlot(2);
  EXPECT_EQ(d.g().gInBusStop, kYes);
  EXPECT_EQ(d.g().gHasNewspaper, kYes);
}

// A named pipe or a link to an endless device at a slot's place: the listing neither waits
// nor reads on, the load answers that it is no game, and the game goes on.
TEST_F(SaveSlotsTest, APipeOrAnEndlessDeviceAtASlotIsNoGameAndNothingWaits) {
  ASSERT_EQ(::mkfifo(Native(SlotPath(1)).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), SlotPath(2)));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1String(save::Slot(3).file)));
  EXPECT_EQ(Listed(), (std::vector<QString>{"", "", ""}));
  for (int slot = 1; slot <= 3; ++slot) {
    const GameState before = d.g();
    d.Mark();
    Load({QStringLiteral("cmdOKLoad%1").arg(slot), QStringLiteral("cmdPlay")});
    EXPECT_EQ(d.Boxes(), (std::vector<std::string>{kWrongFile})) << "slot " << slot;
    EXPECT_EQ(d.g().gInHouseStreet, kYes);
    EXPECT_EQ(d.g().gFigureFront, before.gFigureFront);
    EXPECT_FALSE(d.ended());
  }
  // Saving puts a plain file in the pipe's place.
  Save(1, QStringLiteral("Plain"));
  EXPECT_EQ(SlotBytes(1).size(), 249);
  EXPECT_EQ(Listed()[0], "Plain");
}

// A slot whose file is there but cannot be read says so, and the game goes on as it was.
TEST_F(SaveSlotsTest, ASlotThatCannotBeReadSaysSo) {
  SaveAs(1, kBusStop, "Locked", [](GameState&) {});
  const GameState before = d.g();
  const struct {
    const char* what;
    std::function<void()> make, undo;
  } table[] = {
      {"the disk refuses it", [this] { d.host.files().Fail(Call::OpenToRead, EACCES); },
       [this] { d.host.files().Heal(); }},
      {"an input error", [this] { d.host.files().Fail(Call::OpenToRead, EIO); }, [this] { d.host.files().Heal(); }},
      {"a link that leads round in a circle",
       [this] {
         QFile::rename(SlotPath(1), SlotPath(1) + ".kept");
         QFile::link(SlotPath(1), SlotPath(1));
       },
       [this] {
         QFile::remove(SlotPath(1));
         QFile::rename(SlotPath(1) + ".kept", SlotPath(1));
       }},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.what);
    c.make();
    d.Mark();
    const int beeps = d.host.beeps();
    Load({"cmdOKLoad1", "cmdPlay"});
    c.undo();
    EXPECT_EQ(d.Boxes(), (std::vector<std::string>{kCannotRead}));
    EXPECT_EQ(d.host.beeps(), beeps + 1);
    EXPECT_EQ(d.host.boxes().back().request.icon, tk::BoxIcon::Information);
    EXPECT_EQ(d.g().gInHouseStreet, kYes);
    EXPECT_EQ(d.g().gFigureFront, before.gFigureFront);
  }
  // Without the superuser's rights the file's own permissions do it.
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(Native(SlotPath(1)).constData(), 0), 0);
    d.Mark();
    Load({"cmdOKLoad1", "cmdPlay"});
    EXPECT_EQ(d.Boxes(), (std::vector<std::string>{kCannotRead}));
  }
  // A slot never saved into is still just empty.
  d.Mark();
  Load({"cmdOKLoad2", "cmdPlay"});
  EXPECT_EQ(d.Boxes(), (std::vector<std::string>{kNoGame}));
}

// A folder the player may not write: the slots list and load, and listing wrote nothing.
TEST_F(SaveSlotsTest, AGameInAFolderThatCannotBeWrittenLoads) {
  SaveAs(3, kHotel, "Read only", [](GameState& g) { g.gHasSwimmingTrunks = kYes; });
  ASSERT_EQ(::chmod(Native(SlotPath(3)).constData(), 0444), 0);
  const ScopeExit writableAgain([folder = Native(dir.path())] { ::chmod(folder.constData(), 0755); });
  ASSERT_EQ(::chmod(Native(dir.path()).constData(), 0555), 0);
  // The superuser may write anyway: the disk refuses every write, as a read-only one would.
  for (Call call : {Call::OpenToWrite, Call::Write, Call::Rename, Call::Unlink}) d.host.files().Fail(call, EROFS);
  EXPECT_EQ(Listed(), (std::vector<QString>{"", "", "Read only"}));
  LoadSlot(3);
  EXPECT_EQ(d.g().gInHotel, kYes);
  EXPECT_EQ(d.g().gHasSwimmingTrunks, kYes);
  EXPECT_EQ(Entries(), QStringList{"savgame3.jz1"});
  EXPECT_EQ(d.host.files().Calls(Call::OpenToWrite), 0);
}

// Listing leaves the slots as they are: no missing slot is made, no link is followed to
// make a file elsewhere, and a short or foreign file is left as it was.
TEST_F(SaveSlotsTest, ListingLeavesTheSlotsAsTheyAre) {
  QTemporaryDir elsewhere;
  const QString target = elsewhere.path() + QStringLiteral("/made-by-the-listing");
  ASSERT_TRUE(QFile::link(target, SlotPath(1)));
  PutSlot(2, "short");
  EXPECT_EQ(Listed(), (std::vector<QString>{"", "t", ""}));
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_EQ(SlotBytes(2), "short");
  EXPECT_EQ(Entries(), (QStringList{"savgame1.jz1", "savgame2.jz1"}));
  // A save replaces the dangling link itself, inside the folder.
  Save(1, QStringLiteral("Here"));
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_FALSE(QFileInfo(SlotPath(1)).isSymLink());
  EXPECT_EQ(Listed()[0], "Here");
}

// A save that was killed leaves its new file beside the slot; the next listing clears it
// away and leaves the player's own files alone.
TEST_F(SaveSlotsTest, WhatAKilledSaveLeftIsClearedAwayByTheNextListing) {
  SaveAs(1, kHouseStreet, "Kept", [](GameState&) {});
  for (const char* name : {"savgame1.jz1.saving-a1b2c3", "SAVGAME3.JZ1.saving-zzzzzz", "savgame2.jz1.saving-000000"}) {
    QFile f(dir.path() + QLatin1Char('/') + QLatin1String(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100, 'x'));
  }
  for (const char* name : {"savgame1.jz1.backup", "savgame1.jz1.saving-toolong1", "notes.txt"}) {
    QFile f(dir.path() + QLatin1Char('/') + QLatin1String(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(Listed(), (std::vector<QString>{"Kept", "", ""}));
  EXPECT_EQ(Entries(),
            (QStringList{"notes.txt", "savgame1.jz1", "savgame1.jz1.backup", "savgame1.jz1.saving-toolong1"}));
}

// The old platform did not tell cases apart: a slot file written as "SAVGAME1.JZ1" is the
// slot's file, and a save goes into it rather than beside it.
TEST_F(SaveSlotsTest, ASlotFileInCapitalsIsFound) {
  SaveAs(1, kBusStop, "Capitals", [](GameState& g) { g.gHasNewspaper = kYes; });
  ASSERT_TRUE(QFile::rename(SlotPath(1), dir.path() + QStringLiteral("/SAVGAME1.JZ1")));
  EXPECT_EQ(Listed(), (std::vector<QString>{"Capitals", "", ""}));
  LoadSlot(1);
  EXPECT_EQ(d.g().gInBusStop, kYes);
  EXPECT_EQ(d.g().gHasNewspaper, kYes);
  Save(1, QStringLiteral("Again"));
  EXPECT_EQ(Entries(), QStringList{"SAVGAME1.JZ1"});
  EXPECT_EQ(Listed()[0], "Again");
}

// Descriptions are text of the old platform's code page: a name with the euro sign or
// curly quotes is stored as its bytes and comes back, and an old file's name lists right.
TEST_F(SaveSlotsTest, NamesAreTextOfTheOldCodePage) {
  Save(1, QString::fromUtf8("“Café” for 5€"));
  EXPECT_EQ(SlotBytes(1).mid(4, 22), QByteArray("\x93" "Caf\xe9\x94 for 5\x80") + QByteArray(9, ' '));
  EXPECT_EQ(Listed()[0], QString::fromUtf8("“Café” for 5€"));
  EXPECT_EQ(d.host.boxes().back().request.text, QString::fromUtf8("<“Café” for 5€> successfully saved."));

  SaveAs(2, kHouseStreet, "x", [](GameState&) {});
  QByteArray old = SlotBytes(2);
  old.replace(4, 22, QByteArray("\x84Gr\xfc\xdf\x85\x99 \x8a\x9a\x8e\x9e\x8c\x9c\x9f\x80         ", 22));
  PutSlot(2, old);
  EXPECT_EQ(Listed()[1], QString::fromUtf8("„Grüß…™ ŠšŽžŒœŸ€"));
}
