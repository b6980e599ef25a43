#include <QPoint>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "driver/Pixels.h"
#include "scenes/PatchCatalogue.h"
#include "shell/Shell.h"
#include "toolkit/Twips.h"

namespace {

const QRgb kBlue = qRgb(0, 0, 255), kYellow = qRgb(255, 255, 0);

struct Dot {
  int x, y;
  QRgb colour;
  int pause;  // the Delay count before the dot
};

// The bus's route, as the map must show it dot by dot.
const Dot kRoute[23] = {
    {1560, 2040, kBlue, 0},       {1680, 1800, kYellow, 15000}, {1800, 1680, kYellow, 15000},
    {2760, 2040, kYellow, 45000}, {3000, 2040, kYellow, 15000}, {3240, 1920, kYellow, 15000},
    {3360, 1800, kYellow, 15000}, {3960, 1920, kYellow, 45000}, {4320, 1920, kYellow, 15000},
    {4560, 1920, kYellow, 15000}, {4800, 2040, kYellow, 15000}, {5040, 1920, kYellow, 15000},
    {5880, 2040, kYellow, 45000}, {6120, 1800, kYellow, 15000}, {6360, 1800, kYellow, 15000},
    {6600, 1800, kBlue, 15000},   {6480, 1800, kYellow, 30000}, {6240, 1800, kYellow, 15000},
    {6000, 1920, kYellow, 15000}, {5880, 2070, kYellow, 15000}, {6000, 2080, kYellow, 15000},
    {6120, 2040, kYellow, 15000}, {6240, 2040, kBlue, 15000},
};

// The headless host that also looks at the scene box at every busy pause: the journey's
// pauses are the only moments between its dots.
class WatchingHost : public tk::HeadlessHost {
 public:
  std::function<void(int64_t)> onPause;
  void pauseBusy(int64_t micros) override {
    HeadlessHost::pauseBusy(micros);
    if (onPause) onPause(micros);
  }
};

struct Pause {
  int64_t micros, endsAt;
  QImage box;
  int cursor;
  size_t musicCalls;
};

std::vector<std::string> MusicCalls(const tk::HeadlessHost& host) {
  std::vector<std::string> out;
  for (const std::string& c : host.calls()) {
    if (c.rfind("music ", 0) == 0) out.push_back(c);
  }
  return out;
}

class JourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<Game>(host);
    game->Start();
    host.advance(100);  // the introduction, answered OK
    PackForTheJourney(*game);
  }

  // Walks up out of the house street onto the bus, and rides it to the hotel.
  void Ride() {
    host.clearCalls();
    host.onPause = [this](int64_t micros) {
      if (game->g.gInJourney != kYes || micros == 0) return;  // the curtains run without a pause
      pauses.push_back({micros, host.nowMicros(), game->main().Bild1.shown(), host.cursorCounter(),
                        MusicCalls(host).size()});
    };
    game->scenes->GoToTownScene(QStringLiteral("Busplatz"));
    host.onPause = nullptr;
  }

  WatchingHost host;
  std::unique_ptr<Game> game;
  std::vector<Pause> pauses;
};

}  // namespace

TEST_F(JourneyTest, TheRouteIsDrawnDotByDotWithItsPauses) {
  std::vector<int> cursorInBoxes;
  for (int i = 0; i < 3; ++i) {
    tk::HeadlessHost::BoxReply reply;
    reply.during = [&] { cursorInBoxes.push_back(host.cursorCounter()); };
    host.expectBox(reply);
  }
  Ride();

  // One pause before each dot from the second on, and the last long look at the map.
  ASSERT_EQ(pauses.size(), 23u);
  for (size_t i = 0; i < 22; ++i) EXPECT_EQ(pauses[i].micros, kRoute[i + 1].pause * Shell::kDelayPassMicros) << i;
  EXPECT_EQ(pauses[22].micros, 50000 * Shell::kDelayPassMicros);

  // Each pause shows the dot just drawn, and nothing else new.
  QImage before = tk::BuiltInBitmap(105).convertToFormat(QImage::Format_RGB32);
  for (size_t i = 0; i < 23; ++i) {
    SCOPED_TRACE(i + 1);
    const Dot& dot = kRoute[i];
    const QImage& now = pauses[i].box;
    const QPoint centre(tk::px(dot.x), tk::px(dot.y));
    EXPECT_EQ(now.pixel(centre), dot.colour);
    const QRect changed = Difference(before, now).box;
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(QRect(centre - QPoint(4, 4), QSize(9, 9)).contains(changed)) << "a dot of radius 50 twips";
    EXPECT_LT(pauses[i].cursor, 0) << "the pointer is hidden through the ride";
    before = now;
  }

  // The pointer shows only while the messages are open.
  EXPECT_EQ(cursorInBoxes.size(), 3u);
  for (int counter : cursorInBoxes) EXPECT_GE(counter, 0);
}

TEST_F(JourneyTest, TwoMessagesOnTheWayTheMusicStartsAgainAndTheHotelGivesTheControlsBack) {
  const QString sep = QString::fromStdString(game->g.gMsgSeparator.str());
  ASSERT_EQ(sep, QStringLiteral("  "));
  Ride();

  // The boxes since the greeting: two on the bus, then the hotel.
  const auto& boxes = host.boxes();
  ASSERT_EQ(boxes.size(), 4u);
  const auto box = [&](size_t i) { return boxes[i].request.title + QStringLiteral(" | ") + boxes[i].request.text; };
  EXPECT_EQ(box(1), QStringLiteral("Varo: | Wow. I didn't expect so much") + sep + QStringLiteral("for just a few bucks..."));
  EXPECT_EQ(box(2), QStringLiteral("Varo: | Hey. Where are we going?? Let me out of here!!"));
  EXPECT_EQ(box(3), QStringLiteral("Varo: | No. No way!! I won't spent my night") + sep +
                        QStringLiteral("in THIS tumbledown shanty."));
  // The first after the pause before dot 17, the second after the one before dot 18, the
  // shanty after the rest of the route and the last look at the map.
  ASSERT_EQ(pauses.size(), 23u);
  EXPECT_EQ(boxes[1].atMicros, pauses[15].endsAt);
  EXPECT_EQ(boxes[2].atMicros, pauses[16].endsAt);
  EXPECT_EQ(boxes[3].atMicros, pauses[22].endsAt);
  // On virtual time the ride keeps its proportions: 15000 : 30000 : 45000 : 50000.
  EXPECT_EQ(pauses[16].endsAt - pauses[15].endsAt, pauses[0].micros);
  EXPECT_EQ(pauses[2].micros, 3 * pauses[0].micros);
  EXPECT_EQ(pauses[15].micros, 2 * pauses[0].micros);
  EXPECT_EQ(3 * pauses[22].micros, 10 * pauses[0].micros);

  // The town piece for the departure, the journey's piece, started again before dot 10,
  // stopped after the last dot, and the town piece at the hotel.
  const std::string open = "music open /rozuruda/";
  EXPECT_EQ(MusicCalls(host), (std::vector<std::string>{
                                  open + "ZA95001.MID", "music play",               // the departure
                                  "music stop", "music close", open + "JZ95002.MID", "music play",
                                  "music stop", "music close", open + "JZ95002.MID", "music play",  // dot 10
                                  "music stop", "music close",                      // after dot 23
                                  open + "ZA95001.MID", "music play",               // the hotel
                              }));
  EXPECT_EQ(pauses[7].musicCalls, 6u);  // the pause before dot 9
  EXPECT_EQ(pauses[8].musicCalls, 6u);  // the pause before dot 10: the restart follows it
  EXPECT_EQ(pauses[9].musicCalls, 10u);
  EXPECT_EQ(pauses[21].musicCalls, 10u);
  EXPECT_EQ(pauses[22].musicCalls, 12u);

  // The hotel, with the hero grown and seen from behind, and the player's hands back.
  GameState& g = game->g;
  Main& m = game->main();
  EXPECT_EQ(CurrentRoom(g), kHotel);
  EXPECT_EQ(g.gInJourney, 0);
  EXPECT_EQ(g.gFigureSize, 10);
  EXPECT_EQ(g.gHeroPose, 2);
  EXPECT_EQ(QPoint(g.gFigureRight[0], g.gFigureRight[1]), QPoint(2550, 3880));
  EXPECT_EQ(QPoint(g.gFigureFront[0], g.gFigureFront[1]), QPoint(2420, 3880));
  EXPECT_EQ(m.Background.picture(), tk::BuiltInBitmap(108).convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(m.xLauf.enabled());
  EXPECT_TRUE(m.yLauf.enabled());
  EXPECT_TRUE(m.cmdSave.enabled());
  EXPECT_TRUE(m.cmdLoad.enabled());
  EXPECT_GE(host.cursorCounter(), 0);
  EXPECT_FALSE(m.sdLeft.visible()) << "the journey opened the curtains";
  for (const char* h : SceneTable()[kHotel].hotspots) EXPECT_TRUE(game->panel->Hotspot(QLatin1String(h)).visible()) << h;
  EXPECT_EQ(g.gWalkRefX, m.xLauf.value());
  EXPECT_EQ(g.gWalkRefY, m.yLauf.value());
  EXPECT_TRUE(m.Run.caption().isEmpty());

  // And he walks again: one step up from where the bus left him.
  game->hero->WalkUp();
  EXPECT_EQ(g.gFigureFront[1], 3880 - 360);
}

using HolidaySceneTest = SceneTest;

TEST_F(HolidaySceneTest, TheTrunksHotspotGoesOnceTheTrunksAreTaken) {
  for (int16 taken : {kNo, kYes}) {
    SCOPED_TRACE(taken);
    g().gHasSwimmingTrunks = taken;
    PutInRoom(kJunglePath);
    d.Do([&] { scenes().GoToHolidayScene(QStringLiteral("Hotel")); });
    EXPECT_EQ(hotspot("HotelBadehose").visible(), taken != kYes);
    // 8 rows of the patch lie above the scene box.
    const QImage sheet = scenes().pictures2().wegs2.picture();
    const QImage plain = tk::BuiltInBitmap(107).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(m().Bild1.picture().copy(0, 0, 17, 23), taken ? sheet.copy(256, 126, 17, 23) : plain.copy(0, 0, 17, 23));
  }
}

TEST_F(HolidaySceneTest, AfterThePoleSwapTheHarbourShowsTheChangedFisherman) {
  for (int16 swapped : {kNo, kYes}) {
    SCOPED_TRACE(swapped);
    g().gHasFishingPole = swapped;
    PutInRoom(kJunglePath);
    d.Do([&] { scenes().GoToHolidayScene(QStringLiteral("Hafen")); });
    const QImage sheet = scenes().pictures2().wegs2.picture();
    const QImage bg = m().Background.picture(), plain = tk::BuiltInBitmap(102).convertToFormat(QImage::Format_RGB32);
    if (swapped) {
      // The pole patch lies over the first one's left edge.
      EXPECT_EQ(bg.copy(427, 123, 24, 150), sheet.copy(450, 188, 24, 150));
      EXPECT_EQ(bg.copy(451, 132, 76, 161), sheet.copy(372, 188, 76, 161));
      EXPECT_EQ(bg.copy(426, 132, 1, 161), sheet.copy(347, 188, 1, 161));
    } else {
      EXPECT_EQ(bg, plain);
    }
  }
}

TEST_F(HolidaySceneTest, AnUnknownKeyBeepsAndStillClearsTheSentence) {
  m().Run.setCaption(QStringLiteral("USE "));
  g().gVerbUse = kYes;
  g().gWalkRefX = 0;
  d.Do([&] { scenes().GoToHolidayScene(QStringLiteral("hotel")); });
  EXPECT_EQ(d.host.beeps(), 1);
  EXPECT_EQ(CurrentRoom(g()), kHouseStreet);
  EXPECT_TRUE(m().Run.caption().isEmpty());
  EXPECT_EQ(g().gVerbUse, 0);
  EXPECT_EQ(g().gWalkRefX, m().xLauf.value());
}
