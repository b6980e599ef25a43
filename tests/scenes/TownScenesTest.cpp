/*
 * Drives GoToTownScene with pairs of origin room and scene key, and checks what the entry leaves
 * behind: the room flag, the hero's point, size and pose, the pictures and the hotspots. PutInRoom
 * comes before the entry, because the row is chosen by the room the hero comes from. The results
 * are then read from the shared game state g() and the main window m(). Pictures, boxes and
 * hotspots are compared with SceneTable, the hero's points with the numbers in kEntries. Later
 * tests take the special cases, up to the bus stop, where a complete packing turns the entry into
 * the journey.
 */
#include <QPoint>

#include "SceneFixture.h"

namespace {

// One way into a scene. The origin and the key go in, the other fields are what must come out.
struct Entry {
  const char* name;
  int origin;
  const char* key;
  int room;           // whose flag is set afterwards
  QPoint right;       // gFigureRight(0), (1) after the entry; y -1: kept from before
  int16 pose;         // 1 front, 2 back, 3 left, 4 right
};

// Points are written as a start plus or minus whole steps. 90 + kStep is 510, and 1420 + 4 * kUp
// is 2860, the same height that RoomToHouse gives directly.
constexpr int kStep = 420, kUp = 360;  // the walking lattice

// The two ways between the stores and the playhouse street have y -1: the hero walks on at the
// height he had. The names end up in the test names, so they must be unique and made of letters
// and digits.
const Entry kEntries[] = {
    {"HouseToPlayhouse", kHouseStreet, "PlayHouse", kPlayhouseStreet, {90 + kStep, 1630}, 4},
    {"StoresToPlayhouse", kStores, "PlayHouse", kPlayhouseStreet, {9330 - kStep, -1}, 3},
    {"HallToPlayhouse", kPlayhouseHall, "PlayHouse", kPlayhouseStreet, {3450, 1270}, 1},
    {"PlayhouseToHouse", kPlayhouseStreet, "BildHaus", kHouseStreet, {6330 - kStep, 2860}, 3},
    {"BusStopToHouse", kBusStop, "BildHaus", kHouseStreet, {450, 1420 + 4 * kUp}, 1},
    {"RoomToHouse", kHeroRoom, "BildHaus", kHouseStreet, {5490, 2860}, 1},
    {"HouseToBusStop", kHouseStreet, "Busplatz", kBusStop, {8370, 1360 + kUp}, 1},
    {"ZebraToBusStop", kZebraCrossing, "Busplatz", kBusStop, {-30 + 2 * kStep, 1360}, 4},
    {"PlayhouseToStores", kPlayhouseStreet, "Stores", kStores, {330 + kStep, -1}, 4},
    {"ZebraToStores", kZebraCrossing, "Stores", kStores, {8730 - kStep, 1630}, 3},
    {"BarToStores", kBar, "Stores", kStores, {7470, 1270}, 1},
    {"TravelToStores", kTravelAgency, "Stores", kStores, {2850, 1630}, 3},
    {"BusStopToZebra", kBusStop, "Zebra", kZebraCrossing, {5670 - kStep, 2830}, 3},
    {"StoresToZebra", kStores, "Zebra", kZebraCrossing, {630 + kStep, 1750}, 4},
    {"ParkToZebra", kPark, "Zebra", kZebraCrossing, {2730, 3550 - kUp}, 2},
};

class TownEntryTest : public SceneTest, public ::testing::WithParamInterface<Entry> {};

}  // namespace

TEST_P(TownEntryTest, PlacesTheHeroAndBuildsTheRoom) {
  const Entry& e = GetParam();
  PutInRoom(e.origin);
  // Read between PutInRoom and the entry, since the entry may overwrite it. Only the rows with y
  // -1 are compared with it.
  const int keptY = g().gFigureRight[1];
  scenes().GoToTownScene(QString::fromLatin1(e.key));

  const Scene& s = SceneTable()[size_t(e.room)];
  EXPECT_EQ(CurrentRoom(g()), e.room);
  // The origin's flag must be gone too, or two rooms would count as current at once.
  for (int room = 0; room < kRoomCount; ++room) {
    if (room != e.room) {
      EXPECT_EQ(RoomFlag(g(), room), 0) << room;
    }
  }
  EXPECT_EQ(g().gFigureSize, s.size);
  EXPECT_EQ(g().gFigureRight[0], e.right.x());
  EXPECT_EQ(g().gFigureRight[1], e.right.y() < 0 ? keptY : e.right.y());
  EXPECT_EQ(g().gHeroPose, e.pose);

  // Comparing QImages also compares their pixel formats, so the bitmap is converted to the format
  // the window keeps.
  EXPECT_EQ(m().Background.picture(), tk::BuiltInBitmap(s.background).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(QRect(m().Bild1.left(), m().Bild1.top(), m().Bild1.width(), m().Bild1.height()),
            QRect(s.left, s.top, s.width, s.height));
  EXPECT_TRUE(m().Bild1.visible());
  for (const char* h : s.hotspots) EXPECT_TRUE(Thing(h).visible()) << h;
  // Hotspots of the room just left must be hidden, except those the new scene lists as well.
  for (const char* h : SceneTable()[size_t(e.origin)].hotspots) {
    bool shared = false;
    // Compared by their text, as equal names may lie at different addresses.
    for (const char* mine : s.hotspots) shared = shared || QLatin1String(mine) == QLatin1String(h);
    if (!shared) {
      EXPECT_FALSE(Thing(h).visible()) << h;
    }
  }
  EXPECT_EQ(g().gWalkRefX, m().xLauf.value());
  EXPECT_EQ(g().gWalkRefY, m().yLauf.value());
  // A beep marks an origin without a row, so silence shows that the row was found.
  EXPECT_EQ(d.host.beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Town, TownEntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

using TownTest = SceneTest;

TEST_F(TownTest, TheHouseStreetShowsItsPicturesWithTheHeroAtStartUp) {
  EXPECT_EQ(CurrentRoom(g()), kHouseStreet);
  EXPECT_EQ(m().Background.picture(), tk::BuiltInBitmap(134).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(m().Bild1.picture(), tk::BuiltInBitmap(135).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(QPoint(m().Bild1.left(), m().Bild1.top()), QPoint(2160, 1650));
  // picture() is the scene without the hero, shown() the same scene with him drawn in. Tests of
  // the scenery therefore read picture().
  EXPECT_NE(m().Bild1.shown(), m().Bild1.picture()) << "the hero is drawn on the scene box";
  // On the screen the box lies over its own place in the background, the hero in front.
  const QImage screen = d.Screenshot();
  const QRect box = BoxPixels(SceneTable()[kHouseStreet]);
  EXPECT_EQ(screen.copy(box), m().Bild1.shown());
}

// The visits build on each other. Coming from the house street or the stores flips the picture
// (shown, hidden, shown), coming from the hall keeps the last value, and the next visit from the
// street hides it.
TEST_F(TownTest, TheGirlsWindowAlternatesByVisitsFromTheStreet) {
  const auto visit = [&](int from) {
    PutInRoom(from);
    scenes().GoToTownScene(QStringLiteral("PlayHouse"));
    return m().PlayGirlWeg.visible();
  };
  EXPECT_TRUE(visit(kHouseStreet));
  EXPECT_FALSE(visit(kStores));
  EXPECT_TRUE(visit(kHouseStreet));
  EXPECT_TRUE(visit(kPlayhouseHall)) << "coming out of the playhouse leaves it as it was";
  EXPECT_FALSE(visit(kHouseStreet));
  EXPECT_FALSE(visit(kPlayhouseHall));
  g().gGumOnTiles = kYes;
  // Plain alternation would hide it at least once in three visits, so three times visible shows
  // that gGumOnTiles overrides it.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(visit(i % 2 ? kStores : kHouseStreet)) << i;
}

TEST_F(TownTest, ThePaperNoteShowsUntilTaken) {
  PutInRoom(kHouseStreet);
  scenes().GoToTownScene(QStringLiteral("PlayHouse"));
  const QImage sheet = scenes().pictures().wegs.picture();
  // The note is a 16 by 21 piece cut from the sheet at (19, 0) and pasted into the scene at (537,
  // 23).
  EXPECT_EQ(m().Bild1.picture().copy(537, 23, 16, 21), sheet.copy(19, 0, 16, 21));
  EXPECT_TRUE(hotspot("PlayT3o").visible());

  g().gPhonePaperTaken = kYes;
  // The note is drawn during the entry, so the hero has to come in again. The whole picture then
  // equals the plain bitmap.
  PutInRoom(kHouseStreet);
  scenes().GoToTownScene(QStringLiteral("PlayHouse"));
  EXPECT_EQ(m().Bild1.picture(), tk::BuiltInBitmap(136).convertToFormat(QImage::Format_RGB32));
  EXPECT_FALSE(hotspot("PlayT3o").visible());
}

TEST_F(TownTest, LeavingTheAgencyShowsItsDoorOpen) {
  PutInRoom(kTravelAgency);
  scenes().GoToTownScene(QStringLiteral("Stores"));
  // The entry sets the flag and draws the door, and the two must agree.
  EXPECT_EQ(g().gTravelDoorOpen, kYes);
  const QImage door = scenes().pictures().TravelOpen.picture().copy(6, 10, 104, 82);
  EXPECT_EQ(m().Bild1.picture().copy(134, 3, 104, 82), door);
}

TEST_F(TownTest, AnOriginWithoutARowBeepsAndSetsNoFlag) {
  PutInRoom(kPark);
  // The park leads to the zebra crossing in kEntries, not to the house street. The entry beeps and
  // the park stays the current room.
  scenes().GoToTownScene(QStringLiteral("BildHaus"));
  EXPECT_EQ(d.host.beeps(), 1);
  EXPECT_EQ(g().gInHouseStreet, 0);
  EXPECT_EQ(g().gInPark, kYes) << "nothing cleared the flags";
  EXPECT_EQ(m().Background.picture(), tk::BuiltInBitmap(134).convertToFormat(QImage::Format_RGB32));

  // The zebra crossing sets its flag in any case.
  PutInRoom(kHouseStreet);
  scenes().GoToTownScene(QStringLiteral("Zebra"));
  // The count runs on from the first beep, so this entry added one.
  EXPECT_EQ(d.host.beeps(), 2);
  EXPECT_EQ(CurrentRoom(g()), kZebraCrossing);
}

TEST_F(TownTest, AnUnknownKeyOnlyTakesTheWalkReference) {
  // Cleared first, so that the equal values below can only come from this call.
  g().gWalkRefX = g().gWalkRefY = 0;
  const QImage bg = m().Background.picture();
  // Keys are matched with their case: "Busplatz" is known, "busplatz" is not.
  scenes().GoToTownScene(QStringLiteral("busplatz"));
  EXPECT_EQ(CurrentRoom(g()), kHouseStreet);
  EXPECT_EQ(m().Background.picture(), bg);
  EXPECT_EQ(g().gWalkRefX, m().xLauf.value());
  EXPECT_EQ(g().gWalkRefY, m().yLauf.value());
}

namespace {

// What the hero carries, as pointers to the fields of GameState to set, and whether that is enough
// to leave.
struct Packing {
  const char* name;
  std::vector<int16 GameState::*> carried;
  bool ready;
};

// Needed in every case; glasses or dirt must be added. It has to stand above kPackings, which
// copies it while the file's globals are being built in order.
const std::vector<int16 GameState::*> kTrip = {&GameState::gHasCase,     &GameState::gHasCoin,
                                               &GameState::gHasTickets,  &GameState::gHasStrawHat,
                                               &GameState::gHasDictionary, &GameState::gHasGoldBarDummy};

std::vector<int16 GameState::*> With(std::vector<int16 GameState::*> items, std::vector<int16 GameState::*> more) {
  items.insert(items.end(), more.begin(), more.end());
  return items;
}

// Starts from a complete packing with the glasses, so the item taken out is the only reason for
// staying.
std::vector<int16 GameState::*> Without(int16 GameState::*item) {
  std::vector<int16 GameState::*> items = With(kTrip, {&GameState::gHasGlasses});
  std::erase(items, item);
  return items;
}

const Packing kPackings[] = {
    {"Glasses", With(kTrip, {&GameState::gHasGlasses}), true},
    {"DirtForGlasses", With(kTrip, {&GameState::gHasDirt}), true},
    {"Both", With(kTrip, {&GameState::gHasGlasses, &GameState::gHasDirt}), true},
    {"NeitherGlassesNorDirt", kTrip, false},
    {"NoCase", Without(&GameState::gHasCase), false},
    {"NoCoin", Without(&GameState::gHasCoin), false},
    {"NoTickets", Without(&GameState::gHasTickets), false},
    {"NoHat", Without(&GameState::gHasStrawHat), false},
    {"NoDictionary", Without(&GameState::gHasDictionary), false},
    {"NoGold", Without(&GameState::gHasGoldBarDummy), false},
};

class DepartureTest : public SceneTest, public ::testing::WithParamInterface<Packing> {};

}  // namespace

TEST_P(DepartureTest, TheBusLeavesOnlyWhenThePackingIsComplete) {
  const Packing& p = GetParam();
  for (auto item : p.carried) g().*item = kYes;
  // The NoCoin row also shows that gHasCoins does not stand in for gHasCoin.
  g().gHasCoins = kYes;  // carried but not asked for
  EXPECT_EQ(scenes().IsReadyToTravel(), p.ready ? kYes : kNo);

  for (int from : {kHouseStreet, kZebraCrossing}) {
    SCOPED_TRACE(from);
    PutInRoom(from);
    // Drops the calls of PutInRoom and of the round before, so the music found below belongs to
    // this entry.
    d.host.clearCalls();
    scenes().GoToTownScene(QStringLiteral("Busplatz"));
    const std::vector<std::string>& calls = d.host.calls();
    const auto music = std::find_if(calls.begin(), calls.end(),
                                    [](const std::string& c) { return c.rfind("music", 0) == 0; });
    if (p.ready) {
      // The pointer goes first, the music starts the journey, and the journey ends in the
      // hotel before the entry returns.
      ASSERT_NE(music, calls.end());
      // The search ends at the music, and find returns that end if the pointer was hidden later or
      // not at all.
      EXPECT_NE(std::find(calls.begin(), music, "showCursor 0"), music);
      EXPECT_EQ(CurrentRoom(g()), kHotel);
      continue;
    }
    // Without music no journey began, and the entry must leave an ordinary bus stop with its
    // controls usable.
    EXPECT_EQ(music, calls.end());
    const Scene& s = SceneTable()[kBusStop];
    EXPECT_EQ(CurrentRoom(g()), kBusStop);
    EXPECT_EQ(m().Background.picture(), tk::BuiltInBitmap(s.background).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(m().Bild1.top(), s.top);
    EXPECT_EQ(g().gFigureSize, 9);
    EXPECT_TRUE(hotspot("BusBus").visible());
    EXPECT_TRUE(m().cmdSave.enabled() && m().cmdLoad.enabled() && m().xLauf.enabled() && m().yLauf.enabled());
    EXPECT_GE(d.host.cursorCounter(), 0);
    EXPECT_FALSE(m().sdLeft.visible());
  }
}

INSTANTIATE_TEST_SUITE_P(Packings, DepartureTest, ::testing::ValuesIn(kPackings),
                         [](const auto& info) { return std::string(info.param.name); });
