#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "shell/GameState.h"
#include "toolkit/FileSystem.h"

// The three save slots, one file each in the application folder.
namespace save {

struct SaveSlot {
  int number;
  const char* file;
  FixedString<20> GameState::*name;
};

const std::array<SaveSlot, 3>& SaveSlotTable();
const SaveSlot& Slot(int number);  // 1 to 3

// The slot's file in the folder. A file written under another case of its name
// ("SAVGAME1.JZ1", as the old platform did not tell cases apart) is the slot's file too.
QString SlotPath(const QString& folder, int number);

// The names of the three slots into gSlotName1 to gSlotName3: the first 20 characters of
// each description; a slot that holds no readable file lists as blanks. The slots stay as
// they are: no missing one is made, no link followed, no file changed. Only the new file a
// killed save left beside its slot is removed.
void ListSaveSlots(tk::FileSystem& files, const QString& folder, GameState& g);

// At most a record's bytes of the slot's file, when it is a file that can be read.
tk::FileSystem::Contents ReadSlotFile(tk::FileSystem& files, const QString& folder, int number);

// The record in the slot's place, whole: the old save stays as it was until the new one is
// complete on the disk. False when anything failed.
bool WriteSlotFile(tk::FileSystem& files, const QString& folder, int number, const QByteArray& record);

// The name a save in progress gives its new file, before it takes the slot's place.
QString TemporaryPrefix(const QString& slotFile);

}  // namespace save
