/*
 * Turns the game state into the bytes of a slot file and back. RecordLayout is the one description
 * of the format: writing and decoding both walk it from the start and add up the sizes to find
 * each offset, so they cannot drift apart. Reading goes through DecodeRecord into a copy, then
 * through WhyImpossible, and only a record that passes both reaches the running game.
 */
#include "savegame/SaveGameRecord.h"

#include <cstring>

#include "savegame/SaveGameDomains.h"

namespace save {
namespace {

using K = RecordField::Kind;

RecordField Int(int16 GameState::*member) { return {K::State, 2, member}; }
// A filler carries no member: its value is written as it stands and skipped when decoding.
RecordField Fill(int16 value) { return {K::Filler, 2, nullptr, value}; }

// Low byte first, whatever the machine's own order. The drink value -10 is 0xFFF6 and is stored as
// F6 FF.
void PutInt16(QByteArray& out, int offset, int16 v) {
  const auto u = uint16_t(v);
  out[offset] = char(u & 0xFF);
  out[offset + 1] = char(u >> 8);
}

void PutInt32(QByteArray& out, int offset, int32_t v) {
  const auto u = uint32_t(v);
  for (int i = 0; i < 4; ++i) out[offset + i] = char((u >> (8 * i)) & 0xFF);
}

// Each byte goes through uint8_t because char may be signed: F6 would otherwise widen to a
// negative number and spoil the high byte. F6 FF gives 0xFFF6, which is -10 again.
int16 GetInt16(const QByteArray& in, int offset) {
  return int16(uint16_t(uint8_t(in[offset])) | uint16_t(uint8_t(in[offset + 1])) << 8);
}

int32_t GetInt32(const QByteArray& in, int offset) {
  // Put together unsigned, so that the top byte is never shifted into a sign bit.
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= uint32_t(uint8_t(in[offset + i])) << (8 * i);
  return int32_t(u);
}

// Fills exactly size bytes: a longer text is cut, a shorter one padded with spaces. A three-letter
// text in a field of five gets two spaces.
void PutText(QByteArray& out, int offset, int size, const char* text, int length) {
  for (int i = 0; i < size; ++i) out[offset + i] = i < length ? text[i] : ' ';
}

}  // namespace

// Order and sizes are the file format itself. A field inserted, removed or resized moves all that
// follow, and slot files already written would then be read at the wrong places. The first entry
// has to stay the magic number, which DecodeRecord looks for at offset 0, and the sizes must add
// up to kRecordSize, the length WriteRecord sets aside.
const std::vector<RecordField>& RecordLayout() {
  static const std::vector<RecordField> layout = {
      {K::Magic, 4},
      {K::Description, kDescriptionSize},
      Fill(-1),
      {K::Room, 2},
      {K::Reserved, 4},
      Int(&GameState::gHasChewingGum),
      Int(&GameState::gHasNewspaper),
      Int(&GameState::gHasPackage),
      Fill(0),
      Int(&GameState::gHasHundredDollarBill),
      Fill(-1),
      Int(&GameState::gHasCoins),
      Int(&GameState::gHasCoin),
      Int(&GameState::gHasDoorKey),
      Int(&GameState::gHasCase),
      Int(&GameState::gHasCode),
      Int(&GameState::gHasCord),
      Int(&GameState::gHasPieceOfPaper),
      Int(&GameState::gHasMagnet),
      Fill(-1),
      Int(&GameState::gHasGlasses),
      Int(&GameState::gHasScissor),
      Int(&GameState::gHasTickets),
      Int(&GameState::gHasPencil),
      Fill(-1),
      Int(&GameState::gHasDirt),
      Int(&GameState::gHasMoneyFishingPole),
      Fill(0),
      Int(&GameState::gHasSwimmingTrunks),
      Fill(-1),
      Int(&GameState::gHasBeachTowel),
      Int(&GameState::gHasMicrofilm),
      Fill(-1),
      Int(&GameState::gHasPlayhouseKey),
      Int(&GameState::gHasStrawHat),
      Fill(0),
      Int(&GameState::gHasFishingPole),
      Fill(-1),
      Int(&GameState::gHasTools),
      Int(&GameState::gHasPainting),
      Fill(-1),
      Int(&GameState::gHasGoldBarDummy),
      Int(&GameState::gHasGas),
      Fill(-1),
      Int(&GameState::gHasChainSaw),
      Int(&GameState::gHasDictionary),
      Fill(0),
      Int(&GameState::gPenTaken),
      Int(&GameState::gPhonePaperTaken),
      Int(&GameState::gJanitorTalks),
      Int(&GameState::gKeysKnownLost),
      Int(&GameState::gStoryFlag134),
      Int(&GameState::gKnowsSpareKey),
      Int(&GameState::gBarStoryTold),
      Int(&GameState::gStoryFlag140),
      Int(&GameState::gTalkedToDoor),
      Int(&GameState::gSittingAtBar),
      Int(&GameState::gHeroDrink),
      Int(&GameState::gBarkeeperDrink),
      Int(&GameState::gTravelDoorOpen),
      Int(&GameState::gBarExploded),
      Int(&GameState::gRedCableCut),
      Int(&GameState::gGreenCableCut),
      Int(&GameState::gGirlAway),
      Int(&GameState::gSleeperBribed),
      Int(&GameState::gPhoneButtonPushed),
      Int(&GameState::gPhoneCoinsTaken),
      Int(&GameState::gPackageInBusBin),
      Int(&GameState::gStoryValue168),
      Int(&GameState::gPaperUnderDoor),
      Int(&GameState::gHasUsedGum),
      Int(&GameState::gGumOnTiles),
      Int(&GameState::gDrawer1State),
      Int(&GameState::gDrawer2State),
      Int(&GameState::gSafeState),
      Int(&GameState::gSignReadState),
      {K::JungleScreen, 1},
      Int(&GameState::gRayDealDone),
      {K::OriginX, 2},
      {K::OriginY, 2},
      Int(&GameState::gInCubicle),
      Int(&GameState::gFigureScaleStep),
      Int(&GameState::gHeroPose),
      Int(&GameState::gHideBackHand),
      Int(&GameState::gHippieSawTreasure),
      Int(&GameState::gLeftLegPhase),
      Int(&GameState::gRightLegPhase),
      Int(&GameState::gStepDone),
      Int(&GameState::gFigureSize),
      Int(&GameState::gRightLegExtra),
      Fill(0),
      Fill(32),
      {K::Tag, 2, nullptr, 0, "QX"},
      Fill(32),
      {K::Tag, 2, nullptr, 0, "WY"},
      Fill(32),
      {K::Trailer, 30, nullptr, 0, kTrailerText},
      {K::Magic, 4},
  };
  return layout;
}

QByteArray WriteRecord(const GameState& g, int16 room, const QByteArray& description) {
  // Zeroed from the start, which is what leaves the reserved bytes 0.
  QByteArray out(kRecordSize, '\0');
  int at = 0;
  for (const RecordField& f : RecordLayout()) {
    switch (f.kind) {
      case K::Magic: PutInt32(out, at, kMagic); break;
      case K::Description:
        PutText(out, at, f.size, description.constData(), int(description.size()));
        break;
      case K::Room: PutInt16(out, at, room); break;
      case K::Reserved: break;  // left 0
      case K::State: PutInt16(out, at, g.*f.member); break;
      case K::Filler: PutInt16(out, at, f.value); break;
      case K::JungleScreen: out[at] = g.gJungleScreen.chars()[0]; break;
      // The reference point is taken from the figure as it stands now; decoding puts it into
      // gLoadedOriginX and gLoadedOriginY instead, so the figure itself does not move until
      // AdjustFigureAfterLoad.
      case K::OriginX: PutInt16(out, at, g.gFigureRight[0]); break;
      case K::OriginY: PutInt16(out, at, g.gFigureRight[1]); break;
      case K::Tag:
      case K::Trailer: PutText(out, at, f.size, f.text, int(std::strlen(f.text))); break;
    }
    at += f.size;
  }
  return out;
}

// The record is read into a state thrown away afterwards, so a slot can be tested without touching
// the game.
bool IsLoadableRecord(const QByteArray& bytes) {
  GameState scratch;
  return ReadRecord(bytes, scratch).has_value();
}

// Checks only the length and the leading magic number; the values go into the given state
// unjudged, so it should be one that can be dropped. When it returns false nothing has been
// written.
bool DecodeRecord(const QByteArray& bytes, GameState& into, LoadedRecord& loaded) {
  // The length is tested first, so the four bytes of the magic number are there to be read. A
  // longer file is accepted and its extra bytes ignored.
  if (bytes.size() < kRecordSize || GetInt32(bytes, 0) != kMagic) return false;
  int at = 0;
  for (const RecordField& f : RecordLayout()) {
    switch (f.kind) {
      // The room is handed back apart from the state, which keeps it as one flag per room;
      // SetCurrentRoom raises that flag later.
      case K::Room: loaded.room = GetInt16(bytes, at); break;
      case K::State: into.*f.member = GetInt16(bytes, at); break;
      case K::JungleScreen: into.gJungleScreen.chars()[0] = bytes[at]; break;
      case K::OriginX: into.gLoadedOriginX = GetInt16(bytes, at); break;
      case K::OriginY: into.gLoadedOriginY = GetInt16(bytes, at); break;
      default: break;  // read past: the fillers, tags and trailer are never compared
    }
    at += f.size;
  }
  // Kept for AdjustFigureAfterLoad, which compares it with the size before the load.
  into.gFigureSizeAfterLoad = into.gFigureSize;
  return true;
}

std::optional<LoadedRecord> ReadRecord(const QByteArray& bytes, GameState& g) {
  // Read into a copy first: the running game changes only when the whole record is a game.
  GameState read = g;
  LoadedRecord loaded;
  // WhyImpossible runs only after a successful decode; any text it returns counts as a refusal,
  // and the text itself is dropped.
  if (!DecodeRecord(bytes, read, loaded) || WhyImpossible(read, loaded.room)) return std::nullopt;
  // The copy began as the running state, so whatever the record does not carry keeps its present
  // value.
  g = read;
  return loaded;
}

}  // namespace save
