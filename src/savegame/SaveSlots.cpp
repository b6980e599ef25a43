#include "savegame/SaveSlots.h"

#include <QFile>
#include <QSaveFile>
#include <string_view>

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
QString PathOf(const QString& folder, int number) { return folder + QLatin1String(Slot(number).file); }
}  // namespace

void ListSaveSlots(const QString& folder, GameState& g) {
  for (const SaveSlot& slot : SaveSlotTable()) {
    QFile file(PathOf(folder, slot.number));
    QByteArray name;
    if (file.open(QIODevice::ReadWrite)) {  // creates a missing slot, empty
      file.seek(4);
      name = file.read(20);
    }
    g.*slot.name = std::string_view(name.constData(), size_t(name.size()));
  }
}

std::optional<QByteArray> ReadSlotFile(const QString& folder, int number) {
  QFile file(PathOf(folder, number));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool WriteSlotFile(const QString& folder, int number, const QByteArray& record) {
  QSaveFile file(PathOf(folder, number));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(record) != record.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace save
