/*
 * Runs one test body over a table of ways into a room. The body puts the hero in the origin room,
 * leaves a verb, a sentence and a zeroed walk reference behind, and then enters by the row's key.
 * What holds for a room in general is checked against SceneTable; the standing place, pose, music
 * and maze screen depend on the way in and come from the row.
 */
#include <QPoint>
#include <string>
#include <vector>

#include "SceneFixture.h"

// Every side and holiday entry from each of its origins: where the hero ends up standing,
// how he faces, his size, the flag, what the room shows and hides, and the music it sends.
namespace {

using Calls = std::vector<std::string>;
const std::string kOpen = "music open /rozuruda/";
const Calls kNoMusic = {};
const Calls kTownPiece = {kOpen + "ZA95001.MID", "music play"};
const Calls kStop = {"music stop", "music close"};

// Takes the first list by value, so the shared constants stay unchanged. The order counts, since
// the calls are compared as whole sequences.
Calls Then(Calls a, const Calls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Entry {
  const char* name;
  int origin;
  const char* key;
  int room;
  QPoint standing;  // gFigureFront(0), (1) once the entry walk is done
  int16 pose;       // 1 front, 2 back, 3 left, 4 right
  Calls music;
  std::vector<const char*> alsoHidden;  // beyond the origin's own hotspots
  char screen = 0;                      // the maze screen, in the jungle
};

// The table has to stay below the music lists it copies, because objects like these are
// initialised in the order they stand in the file. The key Dschungelpfad appears twice: from the
// hotel it leads to screen A, from the harbour to D.
const Entry kEntries[] = {
    {"HouseToHeroRoom", kHouseStreet, "HalliGalli", kHeroRoom, {4640, 1990}, 2, kNoMusic, {}},
    {"StreetToHall", kPlayhouseStreet, "PlayInnen", kPlayhouseHall, {140, 2350}, 4, kNoMusic, {"PlayBlink", "PlayGirlWeg"}},
    {"GirlsRoomToHall", kGirlsRoom, "PlayInnen", kPlayhouseHall, {3500, 1630}, 4, kNoMusic, {}},
    {"HallToGirlsRoom", kPlayhouseHall, "PlayInnen2", kGirlsRoom, {4280, 3070}, 3, kNoMusic, {}},
    {"ZebraToPark", kZebraCrossing, "Park", kPark, {4040, 2110}, 2, kNoMusic, {}},
    {"StoresToBar", kStores, "Cocktail", kBar, {3860, 1270}, 3, kNoMusic, {"BarBackground"}},
    {"StoresToAgency", kStores, "Travel", kTravelAgency, {260, 1990}, 4, kNoMusic, {}},
    {"JungleToHotel", kJunglePath, "Hotel", kHotel, {4100, 3160}, 1, kTownPiece, {"JungleGas", "JungleChain"}},
    {"HotelToJungle", kHotel, "Dschungelpfad", kJunglePath, {2120, 2080}, 2,
     Then(kStop, {kOpen + "JZ95003.MID", "music play"}), {"JungleGas", "JungleChain"}, 'A'},
    {"HarbourToJungle", kHarbour, "Dschungelpfad", kJunglePath, {1700, 1360}, 4,
     Then(kStop, {kOpen + "JZ95003.MID", "music play"}), {"JungleGas", "JungleChain"}, 'D'},
    {"JungleToHarbour", kJunglePath, "Hafen", kHarbour, {860, 1630}, 4, Then(kStop, kTownPiece),
     {"JungleGas", "JungleChain"}},
};

class SideEntryTest : public SceneTest, public ::testing::WithParamInterface<Entry> {
 protected:
  // PlayBlink is taken straight from the main window; other names go on to Thing, which does the
  // same for ParkPfahl.
  tk::Control& Shown(const char* name) {
    const QLatin1String n(name);
    if (n == QLatin1String("PlayBlink")) return m().PlayBlink;
    return Thing(name);
  }
};

Calls MusicCalls(const tk::HeadlessHost& host) {
  Calls out;
  for (const std::string& c : host.calls()) {
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    if (c.rfind("music ", 0) == 0) out.push_back(c);
  }
  return out;
}

}  // namespace

TEST_P(SideEntryTest, StandsTheHeroAndBuildsTheRoom) {
  const Entry& e = GetParam();
  PutInRoom(e.origin);
  if (e.origin == kPlayhouseStreet) m().PlayBlink.setVisible(true);
  // PutInRoom sets no maze screen, so the letter is supplied here: the hotel is reached from A,
  // the harbour from D.
  if (e.origin == kJunglePath) g().gJungleScreen = e.room == kHotel ? "A" : "D";  // the exits' screens
  m().Run.setCaption(QStringLiteral("LOOK AT "));
  g().gVerbLookAt = kYes;
  // Zeroed so that the comparison with the scroll bars at the end shows that the entry took a new
  // reference.
  g().gWalkRefX = g().gWalkRefY = 0;
  // Must come after the preparations, so that the list holds just the entry's own music calls.
  d.host.clearCalls();
  const QString key = QString::fromLatin1(e.key);
  // Rooms numbered from kJourney upwards are entered as holiday scenes, lower ones as side scenes.
  d.Do([&] { e.room >= kJourney ? scenes().GoToHolidayScene(key) : scenes().GoToSideScene(key); });

  const Scene& s = SceneTable()[size_t(e.room)];
  EXPECT_EQ(CurrentRoom(g()), e.room);
  for (int room = 0; room < kRoomCount; ++room) {
    if (room != e.room) {
      EXPECT_EQ(RoomFlag(g(), room), 0) << room;
    }
  }
  EXPECT_EQ(QPoint(g().gFigureFront[0], g().gFigureFront[1]), e.standing);
  EXPECT_EQ(g().gHeroPose, e.pose);
  EXPECT_EQ(g().gFigureSize, s.size);
  EXPECT_NE(m().Bild1.shown(), m().Bild1.picture()) << "the hero is drawn";

  // Where a scene has a second background, that is the one left on show after the entry.
  EXPECT_EQ(m().Background.picture(),
            tk::BuiltInBitmap(s.background2 ? s.background2 : s.background).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(QRect(m().Bild1.left(), m().Bild1.top(), m().Bild1.width(), m().Bild1.height()),
            QRect(s.left, s.top, s.width, s.height));
  EXPECT_TRUE(m().Bild1.visible());
  for (const char* h : s.hotspots) EXPECT_TRUE(Shown(h).visible()) << h;
  for (const char* h : SceneTable()[size_t(e.origin)].hotspots) {
    // A hotspot that both rooms use must stay visible, so it is left out of the check for hidden
    // ones.
    bool shared = false;
    for (const char* mine : s.hotspots) shared = shared || QLatin1String(mine) == QLatin1String(h);
    if (!shared) {
      EXPECT_FALSE(Shown(h).visible()) << h;
    }
  }
  for (const char* h : e.alsoHidden) EXPECT_FALSE(Shown(h).visible()) << h;
  if (e.screen) {
    EXPECT_EQ(g().gJungleScreen.str(), std::string(1, e.screen));
  }
  EXPECT_EQ(MusicCalls(d.host), e.music);
  EXPECT_EQ(d.host.beeps(), 0);
  EXPECT_EQ(g().gWalkRefX, m().xLauf.value());
  EXPECT_EQ(g().gWalkRefY, m().yLauf.value());
  // Only the holiday entries clear the sentence line.
  EXPECT_EQ(m().Run.caption().isEmpty(), e.room >= kJourney);
}

INSTANTIATE_TEST_SUITE_P(Entries, SideEntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });
