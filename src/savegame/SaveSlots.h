#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "shell/GameState.h"

// The three save slots, one file each in the application folder.
namespace save {

struct SaveSlot {
  int number;
  const char* file;
  FixedString<20> GameState::*name;
};

const std::array<SaveSlot, 3>& SaveSlotTable();
const SaveSlot& Slot(int number);  // 1 to 3

// The names of the three slots into gSlotName1 to gSlotName3: the first 20 characters of
// each description. A slot never saved into gets an empty file and lists as blanks.
void ListSaveSlots(const QString& folder, GameState& g);

// The whole slot file, or nothing when it cannot be read.
std::optional<QByteArray> ReadSlotFile(const QString& folder, int number);

// Writes the record beside the slot's file and then puts it in the file's place, so the old
// save stays whole until the new one is complete. False when anything failed.
bool WriteSlotFile(const QString& folder, int number, const QByteArray& record);

}  // namespace save
