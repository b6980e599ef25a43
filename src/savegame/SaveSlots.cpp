/*
 * Maps the slot numbers 1 to 3 to files in a folder and to the name fields of GameState, and
 * lists, reads and writes those files. Every access finds its file through SlotName, so listing,
 * loading and saving agree on which file is meant. Contents pass through unjudged; decoding is
 * left to the record code.
 */
#include "savegame/SaveSlots.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <string_view>

#include "savegame/SaveGameRecord.h"

namespace save {

const std::array<SaveSlot, 3>& SaveSlotTable() {
  static const std::array<SaveSlot, 3> table{{
      {1, "savgame1.jz1", &GameState::gSlotName1},
      {2, "savgame2.jz1", &GameState::gSlotName2},
      {3, "savgame3.jz1", &GameState::gSlotName3},
  }};
  return table;
}

const SaveSlot& Slot(int number) { return SaveSlotTable()[size_t(number - 1)]; }

namespace {

// The first 24 bytes: the magic number and the first 20 characters of the description.
constexpr int kNameOffset = 4, kNameSize = 20;

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                QDir::Name);
}

// The exact name wins over other spellings; failing that, the first match in name order counts.
// With no match the table's own name comes back, so a first save creates "savgame1.jz1".
QString SlotName(const QStringList& entries, int number) {
  const QString file = QLatin1String(Slot(number).file);
  if (entries.contains(file)) return file;
  for (const QString& entry : entries) {
    if (entry.compare(file, Qt::CaseInsensitive) == 0) return entry;
  }
  return file;
}

}  // namespace

QString TemporaryPrefix(const QString& slotFile) { return slotFile + QStringLiteral(".saving-"); }

// The folder must end in a separator, as none is added here.
QString SlotPath(const QString& folder, int number) { return folder + SlotName(Entries(folder), number); }

void ListSaveSlots(tk::FileSystem& files, const QString& folder, GameState& g) {
  const QStringList entries = Entries(folder);
  for (const SaveSlot& slot : SaveSlotTable()) {
    const tk::FileSystem::Contents read =
        files.ReadFile(folder + SlotName(entries, slot.number), kNameOffset + kNameSize);
    // Of the 24 bytes at most 20 remain. A 10-byte file gives 6 characters, and one of 4 bytes or
    // fewer an empty name.
    const QByteArray name = read.bytes.mid(kNameOffset);
    g.*slot.name = std::string_view(name.constData(), size_t(name.size()));

    // A save that was killed left its new file beside the slot; the slot itself is whole.
    const QRegularExpression leftover(
        QStringLiteral("^") + QRegularExpression::escape(TemporaryPrefix(QLatin1String(slot.file))) +
            QStringLiteral("[a-z0-9]{6}$"),
        QRegularExpression::CaseInsensitiveOption);
    // "savgame1.jz1.saving-a1b2c3" matches, while a name with fewer or more than six characters at
    // the end is left alone.
    for (const QString& entry : entries) {
      if (!leftover.match(entry).hasMatch()) continue;
      const QFileInfo info(folder + entry);
      if (info.isFile() && !info.isSymLink()) files.RemoveFile(folder + entry);
    }
  }
}

tk::FileSystem::Contents ReadSlotFile(tk::FileSystem& files, const QString& folder, int number) {
  return files.ReadFile(SlotPath(folder, number), kRecordSize);
}

bool WriteSlotFile(tk::FileSystem& files, const QString& folder, int number, const QByteArray& record) {
  const QString path = SlotPath(folder, number);
  // The prefix follows the spelling found on disk, perhaps "SAVGAME1.JZ1.saving-", which is why
  // ListSaveSlots looks for leftovers without regard to case.
  return files.ReplaceFile(path, TemporaryPrefix(QFileInfo(path).fileName()), record);
}

}  // namespace save
