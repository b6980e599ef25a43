/*
 * Builds game states, turns them into record bytes with save::WriteRecord, and checks the verdict
 * of decoding those bytes and asking save::WhyImpossible about them. States come from three
 * sources: hand-made changes to a fresh game, spots found by walking, and real presses of the save
 * button. The helper Why joins decoding and judging, so a test compares one reason text or
 * nullptr. The domain tables are held from both sides: the walking and story tests show they are
 * wide enough, the refusal table that they are narrow enough.
 */
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <map>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "driver/Floor.h"
#include "hero/HeroFigure.h"
#include "hero/RoomBounds.h"
#include "hero/WalkingFixture.h"
#include "savegame/SaveGameDomains.h"
#include "savegame/SaveGameRecord.h"
#include "savegame/SaveLoadFixture.h"
#include "savegame/SaveLoadForm.h"

// What a record may hold: the values the game itself writes, field by field and room by
// room. Whatever the game saved passes; anything it could never have saved is refused.

namespace {

using G = GameState;
using Spot = std::pair<int, int>;  // a standing point

// The rooms whose spots are compared with a walk. This is the set for which RoomDomainOf gives a
// table, so kBusDeparture and kJourney are left out; a room that becomes savable must be added
// here too, or its spots go uncompared.
const int kSavedRooms[] = {kHouseStreet, kHeroRoom,  kPlayhouseStreet, kPlayhouseHall, kGirlsRoom,
                           kBusStop,     kPark,      kBar,             kTravelAgency,  kStores,
                           kZebraCrossing, kHotel,   kJunglePath,      kHarbour};

// Why the game would not load these bytes; nullptr when it would.
const char* Why(const QByteArray& bytes) {
  // Both results go into locals, so asking never touches a running game. A number can decode and
  // still be impossible: room 16 passes DecodeRecord and gets its own reason from WhyImpossible,
  // while "not a record" is kept for bytes that cannot be decoded.
  GameState read;
  save::LoadedRecord loaded;
  if (!save::DecodeRecord(bytes, read, loaded)) return "not a record";
  return save::WhyImpossible(read, loaded.room);
}

// Adds to the walking fixture the two conversions these tests share: from a standing spot to the
// reference point a record carries, and from a room's rows of characters to standing spots.
class SaveDomainsTest : public WalkingTest {
 protected:
  // The record of the game as it stands, in the room it is in.
  QByteArray Record(const GameState& state, int room) { return save::WriteRecord(state, int16(room), "Test"); }

  // The game standing on (x, y) in `room`, as the record keeps him: by his reference point.
  static GameState At(GameState state, int x, int y) {
    // The tests name spots by where he stands, but the state holds the reference point, so the
    // fixed distance is taken off here. The state came in by value, so the caller's own copy stays
    // as it was.
    state.gFigureRight[0] = int16(x - hero::kStandingFromReferenceX);
    state.gFigureRight[1] = int16(y - hero::kStandingFromReferenceY);
    return state;
  }

  // The spots the table gives a room.
  static std::set<Spot> TableSpots(const save::RoomDomain& r) {
    // A '#' marks a spot he can stand on. Columns count sideways steps from the room's left and
    // rows count vertical steps from its top, so a '#' in row 0, column 3 is the spot (left + 3 *
    // kSidewaysStep, top). Rows may differ in length, as each is measured by its own size.
    std::set<Spot> spots;
    for (size_t row = 0; row < r.spots.size(); ++row) {
      for (size_t column = 0; column < r.spots[row].size(); ++column) {
        if (r.spots[row][column] != '#') continue;
        spots.insert({r.left + walking::kSidewaysStep * int(column), r.top + walking::kVerticalStep * int(row)});
      }
    }
    return spots;
  }
};

// A fresh game in the house street, as start-up leaves it.
GameState Fresh() {
  // Start-up runs once, on the first call; later calls copy the stored state. The driver is gone
  // by then, and the return by value lets a test change its game without spoiling the next one.
  static const GameState fresh = [] {
    Driver d;
    d.Start();
    return d.g();
  }();
  return fresh;
}

}  // namespace

TEST_F(SaveDomainsTest, EveryFieldTheRecordReadsBackHasItsValuesAndEverySavedRoomItsSpots) {
  // Counts the entries of kind State, leaving out the other kinds in the layout. One domain found
  // per field, together with equal totals below, makes the match one to one: a missing, doubled or
  // surplus domain fails.
  size_t stateFields = 0;
  for (const save::RecordField& f : save::RecordLayout()) {
    if (f.kind != save::RecordField::Kind::State) continue;
    ++stateFields;
    const auto named = std::count_if(save::FieldDomains().begin(), save::FieldDomains().end(),
                                     [&](const save::FieldDomain& d) { return d.field == f.member; });
    // The number printed is the running count among State fields, starting at 1, not a byte
    // offset.
    EXPECT_EQ(named, 1) << "a field at record field " << stateFields;
  }
  EXPECT_EQ(save::FieldDomains().size(), stateFields);  // and no field the record does not carry
  for (int room = 0; room < kRoomCount; ++room) {
    EXPECT_EQ(save::RoomDomainOf(room) != nullptr, room != kBusDeparture && room != kJourney) << "room " << room;
  }
}

// Every spot the rooms' bounds let him walk to, from every way into the room, is a spot of
// the room's table, and every spot of the table is one he can walk to. The bounds that
// open up with the story (the sleeper bribed, the gum on the girl's floor) are open.
TEST_F(SaveDomainsTest, TheSpotsOfEachRoomAreExactlyWhereHeCanWalk) {
  // Where the ways into a room leave him without a walk in.
  const std::multimap<int, QPoint> waysIn = {
      {kHouseStreet, {2000, 2500}}, {kHouseStreet, {5360, 2860}}, {kPlayhouseStreet, {3320, 1270}},
      {kPlayhouseHall, {140, 2350}}, {kPlayhouseHall, {3500, 1630}}, {kPlayhouseHall, {3920, 1630}},
      {kStores, {7340, 1270}},      {kStores, {2720, 1630}},      {kTravelAgency, {260, 1990}},
      {kHotel, {2420, 3880}},       {kHotel, {4100, 3160}},       {kJunglePath, {2120, 2440}},
      {kJunglePath, {4220, 1360}},  {kJunglePath, {440, 1360}},   {kJunglePath, {2120, 2080}},
  };
  // A new game for each room keeps story flags and position from leaking into the next comparison.
  for (int here : kSavedRooms) {
    SCOPED_TRACE(SceneTable()[size_t(here)].key);
    NewGame();
    Enter(here);
    g().gSleeperBribed = kYes;
    g().gGumOnTiles = kYes;
    g().gRepeatStep = kYes;  // no refusal said, so none needs an answer
    const save::RoomDomain* table = save::RoomDomainOf(here);
    ASSERT_NE(table, nullptr);
    // The record must also name a jungle screen this room allows, or it would be refused for the
    // screen before its spots were proved good. In the town that character is zero, so it is
    // written straight into the buffer.
    g().gJungleScreen.chars()[0] = table->jungleScreens[0];
    // Copied before the search, so the records below differ from one another in the spot alone and
    // not in anything the walking changed.
    const GameState base = g();

    std::vector<QPoint> starts;
    // A room with several ways in gives several starts, as the playhouse hall gives three. One
    // that is not in the map, such as the park, gives an empty list.
    for (auto [it, end] = waysIn.equal_range(here); it != end; ++it) starts.push_back(it->second);
    std::set<Spot> reached;
    // QPoint has no ordering, so the points become pairs that a set can hold and compare.
    for (const QPoint& p : ReachableSpots(d(), starts)) reached.insert({p.x(), p.y()});
    // Set equality works both ways: a spot he can reach but the table lacks would refuse a real
    // save, and a spot in the table he cannot reach would admit an impossible one.
    EXPECT_EQ(reached, TableSpots(*table));
    // The same spots then go through real record bytes, which also tests the conversion to the
    // reference point and back.
    for (const Spot& s : reached) {
      EXPECT_EQ(Why(Record(At(base, s.first, s.second), here)), nullptr) << s.first << ", " << s.second;
    }
  }
}

// Numbers in range that make no game: each is refused, and for the reason it is wrong.
TEST_F(SaveDomainsTest, ARecordNoGameCouldHaveSavedIsRefused) {
  // The reader's reasons, as it gives them.
  const char* const kNeverGiven = "a value the game never gives";
  const char* const kNoSpot = "not a spot he can stand on here";
  const char* const kStillThere = "a thing held and still where it lay";
  const char* const kWrongSize = "not his size in this room";
  const char* const kNoScreen = "no jungle screen he can be on here";
  const char* const kElsewhere = "doing what can only be done in another room";
  const char* const kNoRoom = "no room the game saves in";
  const char* const kTooMany = "more things than the panel holds";
  // Each row makes one change to a game that loads, and names the reason expected. A row that
  // needs two or more assignments uses the others to remove different contradictions, so that the
  // named reason is the one left.
  const struct {
    const char* what;
    int room;
    std::function<void(G&)> change;
    const char* why;
  } table[] = {
      {"far outside the room", kHouseStreet, [](G& s) { s = At(s, 32637, 32767); }, kNoSpot},
      {"a twip off his lattice", kHouseStreet, [](G& s) { s = At(s, 2001, 2500); }, kNoSpot},
      {"a point of 0: stay where he stood", kHouseStreet, [](G& s) { s.gFigureRight[0] = 0; }, kNoSpot},
      {"a height of -10", kHouseStreet, [](G& s) { s.gFigureRight[1] = -10; }, kNoSpot},
      {"inside the house wall", kHouseStreet, [](G& s) { s = At(s, 6200, 1420); }, kNoSpot},
      {"the bus stop's spot in the street", kHouseStreet, [](G& s) { s = At(s, 8660, 1360); }, kNoSpot},
      {"the PENCIL held, the pen still on the floor", kHouseStreet, [](G& s) { s.gHasPencil = kYes; }, kStillThere},
      {"the paper held and still on the phone box", kHouseStreet, [](G& s) { s.gHasPieceOfPaper = kYes; }, kStillThere},
      {"the coins held and still in the phone", kHouseStreet, [](G& s) { s.gHasCoins = kYes; }, kStillThere},
      {"the magnet held, its drawer shut over it", kHouseStreet, [](G& s) { s.gHasMagnet = kYes; }, kStillThere},
      {"the code held, its drawer open", kHouseStreet,
       [](G& s) {
         // The drawer is set open here, which is still not emptied: kYes means open and 1 means
         // emptied. The magnet row above covers the other case, a drawer never opened.
         s.gHasCode = kYes;
         s.gDrawer2State = kYes;
       },
       kStillThere},
      {"the painting held and hanging", kHouseStreet, [](G& s) { s.gHasPainting = kYes; }, kStillThere},
      {"the scissor held, the safe only open", kHouseStreet,
       [](G& s) {
         // The painting is taken along with the open safe because a hanging painting would be a
         // contradiction of its own. State 2 leaves the scissor inside; state 5 is the emptied
         // safe.
         s.gHasScissor = kYes;
         s.gHasPainting = kYes;
         s.gSafeState = 2;
       },
       kStillThere},
      {"the gas flag 2", kJunglePath, [](G& s) { s.gHasGas = 2; }, kNeverGiven},
      {"the chain saw flag 32767", kJunglePath, [](G& s) { s.gHasChainSaw = 32767; }, kNeverGiven},
      {"the pen taken 2", kHouseStreet, [](G& s) { s.gPenTaken = 2; }, kNeverGiven},
      {"the paper taken 32767", kHouseStreet, [](G& s) { s.gPhonePaperTaken = 32767; }, kNeverGiven},
      {"a third talk with the janitor", kHouseStreet, [](G& s) { s.gJanitorTalks = 3; }, kNeverGiven},
      {"a sixth drink", kBar, [](G& s) { s.gHeroDrink = 5; }, kNeverGiven},
      {"a drawer half open", kHouseStreet, [](G& s) { s.gDrawer1State = 2; }, kNeverGiven},
      {"the safe in state 3", kHouseStreet, [](G& s) { s.gSafeState = 3; }, kNeverGiven},
      {"the sign read twice", kHotel, [](G& s) { s.gSignReadState = 2; }, kNeverGiven},
      {"pose 0 of the journey", kHotel, [](G& s) { s.gHeroPose = 0; }, kNeverGiven},
      {"a leg phase of 1", kHouseStreet, [](G& s) { s.gLeftLegPhase = 1; }, kNeverGiven},
      {"a scaling step of 0", kHouseStreet, [](G& s) { s.gFigureScaleStep = 0; }, kNeverGiven},
      {"a story flag nothing sets", kHouseStreet, [](G& s) { s.gStoryFlag140 = kYes; }, kNeverGiven},
      {"the story value changed", kHouseStreet, [](G& s) { s.gStoryValue168 = 7999; }, kNeverGiven},
      {"size 11", kHouseStreet, [](G& s) { s.gFigureSize = 11; }, kNeverGiven},
      {"small in the house street", kHouseStreet, [](G& s) { s.gFigureSize = 9; }, kWrongSize},
      {"big at the bus stop", kBusStop, [](G& s) { s.gFigureSize = 10; }, kWrongSize},
      {"jungle screen G", kJunglePath, [](G& s) { s.gJungleScreen = "G"; }, kNoScreen},
      {"lost to the tiger", kJunglePath, [](G& s) { s.gJungleScreen = "T"; }, kNoScreen},
      {"in the jungle, never entered", kJunglePath, [](G& s) { s.gJungleScreen.chars()[0] = '\0'; }, kNoScreen},
      {"a jungle screen in the town", kHouseStreet, [](G& s) { s.gJungleScreen = "A"; }, kNoScreen},
      {"the harbour's way out in the hotel", kHotel, [](G& s) { s.gJungleScreen = "Q"; }, kNoScreen},
      {"sitting at the bar in the street", kHouseStreet, [](G& s) { s.gSittingAtBar = kYes; }, kElsewhere},
      {"in the cubicle at the hotel", kHotel, [](G& s) { s.gInCubicle = kYes; }, kElsewhere},
      {"the bus departure", kBusDeparture, [](G&) {}, kNoRoom},
      {"the journey", kJourney, [](G&) {}, kNoRoom},
      {"room 16", kRoomCount, [](G&) {}, kNoRoom},
      {"all 31 things at once", kHarbour,
       [](G& s) {
         // The 31 held things are followed by three taken flags, and then both drawers and the
         // safe are marked emptied. Without these the record would be refused for a thing still
         // lying in its place, and the panel's limit would not be what is tested.
         for (int16 G::*item : {&G::gHasChewingGum, &G::gHasNewspaper, &G::gHasPackage, &G::gHasHundredDollarBill,
                                &G::gHasCoins, &G::gHasCoin, &G::gHasDoorKey, &G::gHasCase, &G::gHasCode,
                                &G::gHasCord, &G::gHasPieceOfPaper, &G::gHasMagnet, &G::gHasGlasses,
                                &G::gHasScissor, &G::gHasTickets, &G::gHasPencil, &G::gHasDirt,
                                &G::gHasMoneyFishingPole, &G::gHasSwimmingTrunks, &G::gHasBeachTowel,
                                &G::gHasMicrofilm, &G::gHasPlayhouseKey, &G::gHasStrawHat, &G::gHasFishingPole,
                                &G::gHasTools, &G::gHasPainting, &G::gHasGoldBarDummy, &G::gHasGas,
                                &G::gHasChainSaw, &G::gHasDictionary, &G::gHasUsedGum, &G::gPenTaken,
                                &G::gPhonePaperTaken, &G::gPhoneCoinsTaken})
           s.*item = kYes;
         s.gDrawer1State = s.gDrawer2State = 1;
         s.gSafeState = 5;
       },
       kTooMany},
  };
  for (const auto& c : table) {
    GameState saved = Fresh();
    // The range test comes first, so RoomDomainOf is not asked about kRoomCount. For the bus
    // departure, the journey and room 16 there is no valid game in that room, so the game before
    // the change is recorded in the house street instead.
    const bool savedIn = c.room < kRoomCount && save::RoomDomainOf(c.room);
    if (savedIn) SavedIn(saved, c.room);
    if (c.room == kHotel) saved.gJungleScreen = "Z";  // back from the jungle
    // Proves the starting game loads, so the refusal that follows is owed to the row's change.
    // This must run before the change; so must the "Z" above, which the row with "Q" in the hotel
    // overwrites.
    ASSERT_EQ(Why(Record(saved, savedIn ? c.room : kHouseStreet)), nullptr) << c.what << ": the game before";
    c.change(saved);
    const QByteArray record = Record(saved, c.room);
    // Compares the text, not the pointer. A record that wrongly passes gives nullptr, which fails
    // here as a mismatch.
    EXPECT_STREQ(Why(record), c.why) << c.what;
    GameState running = Fresh();
    EXPECT_FALSE(save::ReadRecord(record, running)) << c.what;
    // The game has no comparison of its own here, so both states are written with the same room
    // and name and their bytes compared. A field applied before the refusal would show up in what
    // the record carries.
    EXPECT_EQ(save::WriteRecord(running, kHouseStreet, ""), save::WriteRecord(Fresh(), kHouseStreet, "")) << c.what << ": changed the game";
  }
}

// Games the story does reach, some in the middle of a scene (the player may save while a
// scene waits with WaitSeconds): each passes.
TEST_F(SaveDomainsTest, EveryGameTheStoryReachesPasses) {
  // The rows are placed on a spot and sized for their room by the loop below; the change then sets
  // what the story has done. Poses and drinks are set with their scene, as these combinations
  // occur together.
  const struct {
    const char* what;
    int room;
    Spot at;
    std::function<void(G&)> change;
  } table[] = {
      {"a fresh game", kHouseStreet, {2000, 2500}, [](G&) {}},
      {"two talks with the janitor", kHouseStreet, {2000, 2500},
       [](G& s) {
         s.gJanitorTalks = 2;
         s.gKeysKnownLost = s.gKnowsSpareKey = kYes;
       }},
      {"the coins spent on gum, chewed", kHouseStreet, {2000, 2500},
       [](G& s) {
         s.gPhoneButtonPushed = s.gPhoneCoinsTaken = s.gHasUsedGum = kYes;
       }},
      {"both drawers: one open, one emptied and its magnet used", kHeroRoom, {2540, 1630},
       [](G& s) {
         // Drawer 1 held the magnet and is emptied, 1; drawer 2 is open with its content inside,
         // kYes. The magnet itself is no longer held, which must pass: an emptied place does not
         // require its thing in hand.
         s.gDrawer1State = 1;
         s.gDrawer2State = kYes;
         s.gHasMoneyFishingPole = kYes;
       }},
      {"the safe emptied, the code inside", kHeroRoom, {6320, 1630},
       [](G& s) {
         s.gSafeState = 5;
         s.gHasPainting = s.gHasScissor = s.gHasTools = s.gHasGoldBarDummy = kYes;
         s.gHeroPose = 4;
       }},
      {"small at the stores, just shrunk", kStores, {2720, 1630},
       [](G& s) {
         // Walking phases 0 and 2 are a half-finished step, so a save between two leg movements
         // has to load.
         s.gFigureSize = 9;
         s.gFigureScaleStep = -15;
         s.gTravelDoorOpen = kYes;
         s.gRightLegPhase = 0;
         s.gLeftLegPhase = 2;
       }},
      {"sitting at the bar, served", kBar, {3860, 1270},
       [](G& s) {
         s.gSittingAtBar = kYes;
         s.gHeroDrink = 4;
         s.gBarkeeperDrink = 2;
         s.gHeroPose = -10;
       }},
      {"sitting at the bar after the explosion", kBar, {3860, 1270},
       [](G& s) {
         // After the explosion he still sits, but with both drinks at 0, so sitting must not
         // demand a served drink.
         s.gSittingAtBar = s.gBarExploded = s.gBarStoryTold = kYes;
         s.gHeroDrink = s.gBarkeeperDrink = 0;
         s.gHeroPose = -10;
       }},
      {"up in the girl's room, the gum on her floor", kGirlsRoom, {4280, 1630},
       [](G& s) {
         s.gGumOnTiles = s.gGirlAway = s.gHasStrawHat = s.gHasDoorKey = kYes;
         s.gHasPlayhouseKey = s.gSleeperBribed = s.gPaperUnderDoor = kYes;
       }},
      {"back at the hotel from the jungle", kHotel, {4100, 3160},
       [](G& s) {
         s.gJungleScreen = "Z";
         s.gSignReadState = kYes;
         s.gFigureScaleStep = 15;
       }},
      {"halfway over the hotel wall", kHotel, {2840, 3160}, [](G& s) { s.gHeroPose = -10; }},
      {"on screen F of the jungle", kJunglePath, {2120, 2440}, [](G& s) { s.gJungleScreen = "F"; }},
      {"the most he ever carries", kHarbour, {860, 1270},
       [](G& s) {
         s.gJungleScreen = "Q";
         CarryTheMost(s);
         s.gHippieSawTreasure = kYes;
       }},
      {"in the cubicle, trunks and hat on", kHarbour, {1280, 1270},
       [](G& s) {
         s.gJungleScreen = "Q";
         // The trunks and hat he wears are not set as held, while the glasses and the towel are.
         s.gInCubicle = s.gHasGlasses = s.gHasBeachTowel = kYes;
         s.gHeroPose = -10;
       }},
  };
  for (const auto& c : table) {
    GameState saved = At(Fresh(), c.at.first, c.at.second);
    // The size comes from the scene table because a size foreign to the room is refused. Size 9
    // goes with a scaling step of -15, as after shrinking. The row's change comes last so it can
    // override this, as the hotel row does with a step of 15.
    saved.gFigureSize = int16(SceneTable()[size_t(c.room)].size);
    if (saved.gFigureSize == 9) saved.gFigureScaleStep = -15;
    c.change(saved);
    EXPECT_EQ(Why(Record(saved, c.room)), nullptr) << c.what;
  }
}

// Saved with the SAVE button all through the game: in every room of the town as its way in
// leaves him, then on the journey's way to the hotel, on every screen of the jungle, at the
// harbour and back at the hotel. Every one of these files loads.
TEST_F(SaveDomainsTest, EveryGameSavedWithTheSaveButtonLoads) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Saves through the real dialog into slot 1, then judges the file on disk. The same slot is
  // overwritten on each call, and the folder is set again because new games are started between
  // calls.
  const auto saveHere = [&](const std::string& where) {
    d().host.setProgramFolder(dir.path());
    // The handler must be registered before the click, since the dialog opens during it. It types
    // a name and presses the button of the first slot.
    d().host.onModal(QStringLiteral("SaveLoadForm"), [](tk::Form& f) {
      static_cast<SaveLoadForm&>(f).txtSave1.setText(QStringLiteral("Here"));
      Driver::Press(f, QStringLiteral("cmdOKSave1"));
    });
    d().Do([&] { d().Click(main().cmdSave); });
    QFile file(dir.path() + QStringLiteral("/savgame1.jz1"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << where;
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(Why(bytes), nullptr) << where << " at " << x() << ", " << y();
    // One byte is enough: the number is stored low byte first and the rooms stay below 16. It ties
    // the file to the room he is in now.
    EXPECT_EQ(bytes[save::kRoomOffset], char(room())) << where;
  };
  for (int here : {kHouseStreet, kHeroRoom, kPlayhouseStreet, kPlayhouseHall, kGirlsRoom, kBusStop, kPark, kBar,
                   kTravelAgency, kStores, kZebraCrossing}) {
    NewGame();
    Enter(here);
    saveHere(SceneTable()[size_t(here)].key);
  }

  // Packed for the holiday, up the house street to the bus.
  NewGame();
  PackForTheJourney(*d().game);
  // Marks the safe as emptied, in keeping with things from it that he may carry; a thing held and
  // still in its place would be refused.
  g().gSafeState = 5;
  Walk("LLLLUUUU");
  ASSERT_EQ(room(), kHotel);
  saveHere("the hotel, off the bus");
  d().Do([&] { scenes().GoToHolidayScene(QStringLiteral("Dschungelpfad")); });
  saveHere("jungle screen A");
  // One continuous route, so the order of the rows matters. From A it runs B, C, D and out to the
  // harbour at Q, back by D, C, B to A, then E, F, E, A and out at Z. Exit 0 is the way back; -1
  // stands for walking out of the harbour, which has no exit number.
  const struct {
    int exit;
    const char* to;
  } maze[] = {{1, "B"}, {2, "C"}, {1, "D"}, {2, "Q"}, {-1, "D"}, {0, "C"}, {0, "B"}, {0, "A"},
              {2, "E"}, {1, "F"}, {0, "E"}, {0, "A"}, {0, "Z"}};
  for (const auto& m : maze) {
    if (m.exit < 0) {
      Walk("LLL");  // from the harbour's left edge into the jungle
    } else {
      d().Do([&] { scenes().TakeJungleExit(int16(m.exit)); });
    }
    // Stops at the first wrong screen, because the exits that follow are meant for the screen
    // named here.
    ASSERT_EQ(g().gJungleScreen.str(), m.to);
    saveHere(std::string("jungle, then ") + m.to);
  }
  EXPECT_EQ(room(), kHotel);
}
