#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/GameState.h"

// One saved game: 249 bytes, little-endian, texts one byte a character padded with blanks,
// no gaps. The same magic number opens and closes it.
namespace save {

inline constexpr int kRecordSize = 249;
inline constexpr int32_t kMagic = 81243;
inline constexpr int kDescriptionOffset = 4;  // right after the first magic number
inline constexpr int kDescriptionSize = 22;
inline constexpr int kRoomOffset = 28;
// The maker's notice near the end of every file: 29 characters and one blank.
inline constexpr char kTrailerText[] = "Rozu Ruda saved game - enjoy! ";
static_assert(sizeof(kTrailerText) - 1 == 30);

// One field of the record, in the order it is written and read.
struct RecordField {
  enum class Kind {
    Magic,        // the long 81243
    Description,  // the slot's name, 22 characters
    Room,         // the room number
    Reserved,     // 4 bytes nobody reads
    State,        // an integer of the game record, written from and read into `member`
    Filler,       // a fixed integer, `value`
    JungleScreen, // one character
    OriginX,      // written from gFigureRight(0), read into gLoadedOriginX
    OriginY,      // written from gFigureRight(1), read into gLoadedOriginY
    Tag,          // "QX" or "WY"
    Trailer,      // the maker's notice
  };
  Kind kind;
  int size;
  int16 GameState::*member = nullptr;
  int16 value = 0;
  const char* text = nullptr;
};

// The record's fields in order; each lies right after the one before it.
const std::vector<RecordField>& RecordLayout();

// The record the game writes for this state, room and description.
QByteArray WriteRecord(const GameState& g, int16 room, const QByteArray& description);

// What a record holds beyond the fields it puts straight into the game record.
struct LoadedRecord {
  int16 room = 0;
};

// The fields of the record as they stand, into `into` and `loaded`, checked for nothing but
// the record's length and its first magic number; false when those are wrong.
bool DecodeRecord(const QByteArray& bytes, GameState& into, LoadedRecord& loaded);

// Whether these bytes are a record of a game the game itself could have saved: long enough,
// the magic number first, and every field the game reads back holding what the game writes
// there (SaveGameDomains). The description, the fillers, the tags and the trailer are never
// compared, so every old save still loads.
bool IsLoadableRecord(const QByteArray& bytes);

// Reads a loadable record into g (the reference point into gLoadedOriginX/Y, the size also
// into gFigureSizeAfterLoad); a record that is not loadable changes nothing.
std::optional<LoadedRecord> ReadRecord(const QByteArray& bytes, GameState& g);

}  // namespace save
