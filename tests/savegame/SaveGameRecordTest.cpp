/*
 * Pins down the bytes of a saved game and their way through a slot file. The layout tests write a
 * state and read fixed offsets by hand, so they do not lean on the reader they support; the others
 * send records through save::ReadRecord, whole, altered or cut, and look at what reached the game.
 * The fixture gives each test a started game and a temporary folder, so slot files never meet
 * those of another test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "driver/Driver.h"
#include "savegame/SaveGameRecord.h"
#include "savegame/SaveSlots.h"
#include "scenes/SceneTable.h"

namespace {

// Low byte first. The casts to uint8_t keep a byte of 0x80 or more from being sign-extended over
// its neighbour; the sign is restored at the end, so F6 FF reads as -10.
int16 Int16At(const QByteArray& r, int offset) {
  return int16(uint16_t(uint8_t(r[offset])) | uint16_t(uint8_t(r[offset + 1])) << 8);
}
// Built up unsigned, so shifting into the top bit is well defined. The bytes 5B 3D 01 00 give
// 81243, the number that opens and closes a record.
int32_t Int32At(const QByteArray& r, int offset) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= uint32_t(uint8_t(r[offset + i])) << (8 * i);
  return int32_t(u);
}

// A game in the house street right after start-up.
class SaveRecord : public ::testing::Test {
 protected:
  // The folder is set before Start, so start-up already runs against the temporary one. A failed
  // ASSERT here also keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    d.host.setProgramFolder(dir.path());
    d.Start();
  }
  // Ends in a slash because file names are appended to it directly.
  QString Folder() { return dir.path() + QLatin1Char('/'); }

  // Declared before the driver and so destroyed after it: the folder outlives the game that uses
  // it.
  QTemporaryDir dir;
  Driver d;
};

}  // namespace

TEST_F(SaveRecord, AFreshGameInTheHouseStreetLaysOutFieldByField) {
  const QByteArray r = save::WriteRecord(d.g(), kHouseStreet, "Start");
  // The parts add up: the closing number starts at 245 and takes four bytes, which makes 249.
  ASSERT_EQ(r.size(), 249);
  struct Expect {
    int offset;
    int16 value;
  };
  // The fresh game's values, the fillers between the items and the fixed tail.
  const Expect table[] = {
      {26, -1},   {28, 0},    {34, 0},    {40, 0},    {44, -1},  {62, -1},  {72, -1},   {78, 0},
      {82, -1},   {88, -1},   {94, 0},    {98, -1},   {104, -1}, {110, -1}, {114, 0},   {116, 0},
      {138, -10}, {140, -10}, {160, 8000}, {179, 2130}, {181, 2500}, {185, 33}, {187, 1}, {195, 2},
      {197, -1},  {199, 10},  {203, 0},   {205, 32},  {209, 32}, {213, 32},
  };
  // Offsets are even up to the jungle screen at 176, which is a single byte; from there the
  // numbers lie at odd offsets, such as 177 and 179.
  for (const Expect& e : table) EXPECT_EQ(Int16At(r, e.offset), e.value) << "offset " << e.offset;
  EXPECT_EQ(Int32At(r, 0), 81243);
  EXPECT_EQ(Int32At(r, 245), 81243);
  // The name fills bytes 4 to 25, padded with blanks, so the first number after it starts at 26.
  EXPECT_EQ(r.mid(4, 22), QByteArray("Start                 "));
  EXPECT_EQ(r[176], '\0');  // the jungle path never entered
  EXPECT_EQ(r.mid(207, 2), QByteArray("QX"));
  EXPECT_EQ(r.mid(211, 2), QByteArray("WY"));
  EXPECT_EQ(r.mid(215, 30), QByteArray(save::kTrailerText));
  EXPECT_EQ(r[243], '!');  // 29 characters of notice, then one blank
  EXPECT_EQ(r[244], ' ');
}

TEST_F(SaveRecord, EveryStateFieldLiesAtItsOffsetLittleEndian) {
  struct Expect {
    int16 GameState::*field;
    int offset;
  };
  const Expect table[] = {
      {&GameState::gHasChewingGum, 34},   {&GameState::gHasNewspaper, 36},   {&GameState::gHasPackage, 38},
      {&GameState::gHasHundredDollarBill, 42}, {&GameState::gHasCoins, 46}, {&GameState::gHasMagnet, 60},
      {&GameState::gHasGlasses, 64},      {&GameState::gHasPencil, 70},      {&GameState::gHasDirt, 74},
      {&GameState::gHasSwimmingTrunks, 80}, {&GameState::gHasBeachTowel, 84}, {&GameState::gHasPlayhouseKey, 90},
      {&GameState::gHasStrawHat, 92},     {&GameState::gHasFishingPole, 96}, {&GameState::gHasTools, 100},
      {&GameState::gHasGoldBarDummy, 106}, {&GameState::gHasGas, 108},      {&GameState::gHasChainSaw, 112},
      {&GameState::gHasDictionary, 114},  {&GameState::gPenTaken, 118},     {&GameState::gPhonePaperTaken, 120},
      {&GameState::gJanitorTalks, 122},   {&GameState::gSittingAtBar, 136}, {&GameState::gStoryValue168, 160},
      {&GameState::gSignReadState, 174},  {&GameState::gRayDealDone, 177},  {&GameState::gInCubicle, 183},
      {&GameState::gFigureScaleStep, 185}, {&GameState::gHeroPose, 187},    {&GameState::gHideBackHand, 189},
      {&GameState::gHippieSawTreasure, 191}, {&GameState::gLeftLegPhase, 193}, {&GameState::gStepDone, 197},
      {&GameState::gFigureSize, 199},     {&GameState::gRightLegExtra, 201},
  };
  for (const Expect& e : table) {
    // A new copy for each row, so one field differs from the fresh game at a time.
    GameState g = d.g();
    // The offset is part of the value, so a field written to a neighbour's place cannot match by
    // chance. For offset 34 it is 0x1256: 56 at byte 34 and 12 at byte 35. The game could never
    // hold such values, but writing does not check them.
    g.*e.field = int16(0x1234 + e.offset);
    const QByteArray r = save::WriteRecord(g, kHouseStreet, "x");
    // Checks the byte order directly, without relying on Int16At.
    EXPECT_EQ(uint8_t(r[e.offset]), uint8_t((0x1234 + e.offset) & 0xFF)) << "offset " << e.offset;
    EXPECT_EQ(Int16At(r, e.offset), int16(0x1234 + e.offset)) << "offset " << e.offset;
  }
}

TEST_F(SaveRecord, ARecordComesBackThroughItsFile) {
  // On jungle screen E, back from the hero's room with the cord and the magnet.
  GameState saved = d.g();
  // Things held need their places emptied or the record would be refused: the magnet goes with
  // drawer 1 in state 1, the painting with the safe in state 2.
  saved.gHasMagnet = kYes;
  saved.gDrawer1State = 1;
  saved.gHasCord = kYes;
  saved.gHasPainting = kYes;
  saved.gSafeState = 2;
  saved.gHeroDrink = 3;
  saved.gBarkeeperDrink = 1;
  saved.gJungleScreen = "E";
  saved.gFigureRight[0] = 2250;
  saved.gFigureRight[1] = 2080;
  saved.gRightLegPhase = 0;
  saved.gRightLegExtra = 50;
  ASSERT_TRUE(save::WriteSlotFile(d.host.files(), Folder(), 2, save::WriteRecord(saved, kJunglePath, "Jungle")));
  const tk::FileSystem::Contents file = save::ReadSlotFile(d.host.files(), Folder(), 2);
  ASSERT_EQ(file.found, tk::FileSystem::Found::File);
  EXPECT_EQ(file.bytes.size(), 249);

  // Starts as the fresh game, so the values checked below that differ from it can only have come
  // from the file.
  GameState loaded = d.g();
  const auto record = save::ReadRecord(file.bytes, loaded);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->room, kJunglePath);
  EXPECT_EQ(loaded.gHasMagnet, kYes);
  EXPECT_EQ(loaded.gHasCord, kYes);
  EXPECT_EQ(loaded.gSafeState, 2);
  EXPECT_EQ(loaded.gHeroDrink, 3);
  EXPECT_EQ(loaded.gJungleScreen.str(), "E");
  EXPECT_EQ(loaded.gRightLegPhase, 0);
  EXPECT_EQ(loaded.gRightLegExtra, 50);
  EXPECT_EQ(loaded.gFigureSize, 10);
  EXPECT_EQ(loaded.gFigureSizeAfterLoad, 10);
  // The reference point comes back beside the figure, which a load moves later.
  EXPECT_EQ(loaded.gLoadedOriginX, 2250);
  EXPECT_EQ(loaded.gLoadedOriginY, 2080);
  EXPECT_EQ(loaded.gFigureRight, d.g().gFigureRight);
}

TEST_F(SaveRecord, TheDescriptionFillersTagsAndTrailerAreNeverCompared) {
  QByteArray r = save::WriteRecord(d.g(), kHouseStreet, "Street");
  // These parts are written but not judged. Clearing byte 245 turns the closing number from 81243
  // into 81152, and the record must still load; the opening number is different, as the damage
  // test below shows.
  r.replace(207, 2, "??");
  r.replace(215, 30, QByteArray(30, '#'));
  r[245] = 0;
  r[4] = char(0xE9);  // an old name in the single-byte code page
  r[30] = char(0x7F);  // the reserved bytes
  // One byte of each filler is enough to change it: at offset 26 the -1 becomes FF55, which is
  // -171.
  for (int filler : {26, 40, 44, 203, 205}) r[filler] = char(0x55);
  GameState g = d.g();
  ASSERT_TRUE(save::ReadRecord(r, g));
}

TEST_F(SaveRecord, ADamagedRecordIsRefusedAndChangesNothing) {
  GameState saved = d.g();  // in the bar, by its door, with the magnet from its drawer
  saved.gHasMagnet = kYes;
  saved.gDrawer1State = 1;
  saved.gFigureRight[0] = 3990;
  saved.gFigureRight[1] = 1270;
  const QByteArray good = save::WriteRecord(saved, kBar, "Bar");
  // The undamaged record has to load first, or the refusals below would prove nothing.
  ASSERT_TRUE(save::IsLoadableRecord(good));
  struct Damage {
    const char* what;
    QByteArray bytes;
  };
  QByteArray wrongMagic = good;
  wrongMagic[0] = char(0x5C);
  QByteArray room16 = good, room11 = good, roomNegative = good;
  // The low byte alone makes 16, as the high byte of the bar's number is already zero. For -1 both
  // bytes must be FF; one alone would read as 255.
  room16[save::kRoomOffset] = kRoomCount;
  room11[save::kRoomOffset] = kBusDeparture;
  roomNegative[save::kRoomOffset] = char(0xFF);
  roomNegative[save::kRoomOffset + 1] = char(0xFF);
  const Damage table[] = {
      {"wrong first number", wrongMagic}, {"room 16", room16},        {"room of the bus ride", room11},
      {"room -1", roomNegative},          {"cut short", good.left(200)}, {"cut to the magic", good.left(4)},
      {"empty", QByteArray()},
  };
  for (const Damage& damage : table) {
    GameState g = d.g();
    EXPECT_FALSE(save::IsLoadableRecord(damage.bytes)) << damage.what;
    EXPECT_FALSE(save::ReadRecord(damage.bytes, g)) << damage.what;
    // The damaged copies that are long enough still carry the magnet, so a reader that filled in
    // fields before judging the record would leave it here.
    EXPECT_EQ(g.gHasMagnet, 0) << damage.what;
    EXPECT_EQ(g.gLoadedOriginX, d.g().gLoadedOriginX) << damage.what;
    EXPECT_EQ(g.gFigureSizeAfterLoad, d.g().gFigureSizeAfterLoad) << damage.what;
  }
}

TEST_F(SaveRecord, ListingReadsTwentyCharactersAndCreatesNothing) {
  // Three cases at once: slot 3 is a full record, slot 1 ends inside its name, and slot 2 has no
  // file.
  ASSERT_TRUE(save::WriteSlotFile(d.host.files(), Folder(), 3, save::WriteRecord(d.g(), kHouseStreet, "Varo")));
  QFile shortFile(Folder() + "savgame1.jz1");
  ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
  // The literal is split because A and B are hex digits and would be read as part of \x00. The
  // length is given because a zero byte lies inside.
  shortFile.write(QByteArray("\x5b\x3d\x01\x00" "AB", 6));
  shortFile.close();

  save::ListSaveSlots(d.host.files(), Folder(), d.g());
  // A name cut short is filled with blanks to 20 characters, and a missing file gives 20 blanks.
  // The record's own name field is 22 long, so its last two characters are not listed.
  EXPECT_EQ(d.g().gSlotName1.str(), "AB                  ");
  EXPECT_EQ(d.g().gSlotName2.str(), std::string(20, ' '));
  EXPECT_EQ(d.g().gSlotName3.str(), "Varo                ");
  EXPECT_FALSE(QFile::exists(Folder() + "savgame2.jz1"));
}

TEST_F(SaveRecord, ASaveReplacesTheWholeSlotFile) {
  // A longer file from elsewhere: the new record takes its place instead of its first bytes.
  QFile old(Folder() + "savgame1.jz1");
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // 300 bytes is longer than a record, so writing over the start of the file would leave the size
  // at 300 instead of 249.
  old.write(QByteArray(300, 'x'));
  old.close();
  ASSERT_TRUE(save::WriteSlotFile(d.host.files(), Folder(), 1, save::WriteRecord(d.g(), kHouseStreet, "New")));
  EXPECT_EQ(QFile(Folder() + "savgame1.jz1").size(), 249);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"savgame1.jz1"});  // no temporary left
}
