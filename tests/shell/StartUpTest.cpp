#include <gtest/gtest.h>

#include <QIcon>
#include <QPixmap>
#include <QRect>

#include "driver/Driver.h"
#include "panel/Panel.h"
#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "shell/AboutBox.h"
#include "shell/ORVLogo.h"
#include "shell/Options.h"
#include "shell/Shell.h"
#include "shell/Titel.h"
#include "toolkit/Bitmaps.h"
#include "toolkit/Twips.h"

namespace {

const std::string kIntroduction =
    "box Varo: | Hi! I'm Rozu Ruda. It's very hot. Everybody takes a vacation. So I've spent my last penny for "
    "tickets. I'll have to fetch them at the tourists' bureau. But you need more than a ticket to survive your "
    "vacation!!";

std::vector<std::string> callsStartingWith(const tk::HeadlessHost& host, std::initializer_list<std::string> prefixes) {
  std::vector<std::string> out;
  for (const std::string& call : host.calls()) {
    for (const std::string& p : prefixes) {
      if (call.rfind(p, 0) == 0) {
        out.push_back(call);
        break;
      }
    }
  }
  return out;
}

}  // namespace

TEST(StartUp, AsksTheWorldInItsOrder) {
  Driver d;
  d.Start();
  const std::vector<std::string> expected = {
      "hourglass",
      "pointer default",
      "modal ORVLogo",
      "music open /rozuruda/ZA95001.MID",
      "music play",
      "pointer default",
      "cursor 320,295",
      "showCursor 1",
      kIntroduction,
  };
  EXPECT_EQ(callsStartingWith(d.host, {"hourglass", "pointer", "modal", "music", "cursor", "showCursor", "box"}),
            expected);
}

TEST(StartUp, TheSplashHoldsStartUpForFiveSeconds) {
  Driver d;
  d.StartUpOnly();
  EXPECT_EQ(d.host.nowMs(), 5000);
  EXPECT_FALSE(d.game->shell->orvLogo().loaded());
  EXPECT_TRUE(d.game->shell->orvLogo().Anzeige4.visible());
}

// The three pictures slide in, one after the other, 100 twips a step, and every place
// in sight of the player is on the screen in a frame; then the title is on the screen
// while start-up works.
TEST(StartUp, TheSplashSlidesFrameByFrameAndTheTitleIsSeen) {
  Driver d;
  ORVLogo& logo = d.game->shell->orvLogo();
  Titel& title = d.game->shell->titel();
  const std::array<tk::Image*, 3> pictures{&logo.Anzeige1, &logo.Anzeige2, &logo.Anzeige3};
  std::vector<std::array<int, 3>> frames;
  int titleFrames = 0;
  d.host.onFrame = [&] {
    if (logo.shown()) frames.push_back({pictures[0]->left(), pictures[1]->left(), pictures[2]->left()});
    if (title.shown()) ++titleFrames;
  };
  d.StartUpOnly();
  const std::array<int, 3> start{120 - 3500, 120 - 3500, 60 - 3500}, design{120, 120, 60};
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front(), start);
  std::array<size_t, 3> firstMoved{}, arrived{};
  for (size_t p = 0; p < 3; ++p) {
    SCOPED_TRACE("picture " + std::to_string(p + 1));
    std::vector<int> places;
    for (size_t i = 0; i < frames.size(); ++i) {
      const int place = frames[i][p];
      if (!places.empty() && places.back() == place) continue;
      places.push_back(place);
      if (places.size() == 2) firstMoved[p] = i;
      if (place == design[p]) arrived[p] = i;
    }
    EXPECT_EQ(places.back(), design[p]);
    int inSight = 0;
    for (size_t i = 1; i < places.size(); ++i) {
      // One step on, unless it came from out of the window, where it moved unseen.
      if (tk::px(places[i - 1]) + tk::px(pictures[p]->width()) > 0) {
        EXPECT_EQ(places[i] - places[i - 1], 100) << "place " << i;
        ++inSight;
      } else {
        EXPECT_EQ((places[i] - places[i - 1]) % 100, 0) << "place " << i;
      }
    }
    EXPECT_GE(inSight, 18);  // the third picture is in sight for its last 19 places
  }
  EXPECT_GE(firstMoved[1], arrived[0]);  // the first picture first, then the second,
  EXPECT_GE(firstMoved[2], arrived[1]);  // then the third
  EXPECT_GE(titleFrames, 1);
  EXPECT_EQ(d.host.nowMs(), 5000);  // the splash keeps its five seconds
}

// Neither has a title bar; each has the thin border of its own around its picture.
TEST(StartUp, TheSplashAndTheTitleHaveTheirThinBorder) {
  Driver d;
  for (tk::Form* window : std::initializer_list<tk::Form*>{&d.game->shell->orvLogo(), &d.game->shell->titel()}) {
    SCOPED_TRACE(window->name().toStdString());
    QWidget* top = window->window();
    EXPECT_TRUE(top->windowFlags() & Qt::FramelessWindowHint);
    ASSERT_EQ(top->size(), window->widget()->size() + QSize(2, 2));
    EXPECT_EQ(window->widget()->pos(), QPoint(1, 1));
    QImage drawn(top->size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    top->render(&drawn);
    for (const QPoint& edge : {QPoint(0, 0), QPoint(top->width() - 1, top->height() / 2),
                               QPoint(top->width() / 2, top->height() - 1), QPoint(0, top->height() - 1)}) {
      EXPECT_EQ(QColor(drawn.pixel(edge)), QColor(Qt::black)) << edge.x() << "," << edge.y();
    }
  }
}

TEST(StartUp, GreetsOnceAlthoughTimeRunsWhileTheBoxIsOpen) {
  Driver d;
  tk::HeadlessHost::BoxReply slowReader;
  slowReader.title = QStringLiteral("Varo:");
  slowReader.advanceMs = 10000;  // timers keep ticking while the player reads
  d.host.expectBox(slowReader);
  d.Start();
  d.Advance(60000);
  ASSERT_EQ(d.host.boxes().size(), 1u);
  EXPECT_EQ(d.host.cursorPos(), QPoint(320, 295));
  EXPECT_EQ(d.host.cursorCounter(), 1);
  EXPECT_FALSE(d.main().Introduction.running());
}

TEST(StartUp, ShowsTheGameWindowCentredWithItsControls) {
  Driver d;
  d.Start();
  Main& m = d.main();
  EXPECT_EQ(m.caption(), "Rozu Ruda - 32 Bit Edition");
  EXPECT_EQ(m.widget()->size(), QSize(641, 464));
  EXPECT_EQ(m.left(), (800 * 15 - 9615) / 2);
  EXPECT_EQ(m.top(), (600 * 15 - 6960) / 2);
  EXPECT_FALSE(m.maximised());

  struct Place {
    tk::Control* control;
    QRect pixels;
  };
  const Place places[] = {
      {&m.Background, {0, 0, 641, 312}},     {&m.Bild1, {144, 110, 481, 193}},
      {&m.Run, {3, 314, 553, 17}},           {&m.imgRahmen, {0, 329, 641, 135}},
      {m.cmdVerbs[0].get(), {0, 329, 72, 40}}, {m.cmdVerbs[8].get(), {144, 409, 72, 40}},
      {&m.yLauf, {239, 396, 17, 49}},        {&m.xLauf, {223, 412, 49, 17}},
      {&m.picxyLauf, {239, 412, 17, 17}},    {&m.cmdMusic, {560, 312, 81, 17}},
      {&m.cmdQuit, {560, 425, 81, 24}},      {&m.sdRight, {631, 0, 1, 312}},
  };
  for (const Place& p : places) EXPECT_EQ(p.control->widget()->geometry(), p.pixels) << p.control->name().toStdString();
  EXPECT_EQ(m.cmdVerbs[4]->caption(), "LOOK AT");
  EXPECT_EQ(m.cmdMusic.caption(), " MUSIC ");
  EXPECT_FALSE(m.sdLeft.visible());
  EXPECT_FALSE(m.ParkPfahl.visible());
  EXPECT_TRUE(m.MusicTimer.running());
  EXPECT_EQ(m.MusicTimer.interval(), 59000);
  EXPECT_TRUE(m.Zeit1.running());
  EXPECT_FALSE(m.StopTimer.running());
}

TEST(StartUp, TheGameWindowCarriesTheGamesIcon) {
  Driver d;
  d.Start();
  const QIcon icon = d.main().window()->windowIcon();
  ASSERT_FALSE(icon.isNull());
  const QImage shown = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage picture = tk::StoredPicture(QStringLiteral("AboutBox"), QStringLiteral("RozuRudaIcon"));
  ASSERT_EQ(shown.size(), QSize(32, 32));
  ASSERT_EQ(picture.size(), QSize(32, 32));
  // The about box's picture, its grey ground left out so the title bar shows through.
  const QRgb grey = qRgb(0xC0, 0xC0, 0xC0);
  int drawn = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (picture.pixel(x, y) == grey) {
        EXPECT_EQ(qAlpha(shown.pixel(x, y)), 0) << x << "," << y;
      } else {
        EXPECT_EQ(shown.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
        ++drawn;
      }
    }
  }
  EXPECT_GT(drawn, 32 * 32 / 4);  // a picture, not a grey square
}

TEST(StartUp, TheSplashShowsItsBackgroundBeneathTheWordsAndTheLogo) {
  Driver d;
  d.StartUpOnly();
  ORVLogo& splash = d.game->shell->orvLogo();
  const QImage background =
      tk::StoredPicture(QStringLiteral("ORVLogo"), QStringLiteral("Picture")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(background.size(), QSize(537, 363));
  EXPECT_EQ(splash.Picture.widget()->geometry(), QRect(0, 0, 537, 363));
  QImage shown(splash.widget()->size(), QImage::Format_RGB32);
  splash.widget()->render(&shown);
  // Below the logo and right of the last word nothing lies over the background.
  const QRect open(330, 322, 207, 41);
  EXPECT_EQ(shown.copy(open), background.copy(open));
  bool drawnThere = false;  // the background shows something there, not only black
  for (int y = open.top(); y <= open.bottom(); ++y) {
    for (int x = open.left(); x <= open.right(); ++x) drawnThere = drawnThere || background.pixel(x, y) != qRgb(0, 0, 0);
  }
  EXPECT_TRUE(drawnThere);
  // The words lie over it.
  const QRect word = splash.Anzeige1.widget()->geometry();
  EXPECT_EQ(shown.copy(word), splash.Anzeige1.picture().convertToFormat(QImage::Format_RGB32));
}

TEST(StartUp, ScreenDecidesMaximiseAndTheLogoPicture) {
  struct Case {
    QSize screen;
    int bits;
    bool maximised;
    bool bigLogo;
  };
  const Case cases[] = {
      {{640, 480}, 4, true, false},
      {{640, 480}, 8, true, true},  // 256 colours are above 255
      {{800, 600}, 16, false, true},
      {{1920, 1080}, 32, false, true},  // 2 to the 32 does not overflow
  };
  for (const Case& c : cases) {
    Driver d;
    d.host.setScreen(c.screen, c.bits);
    d.Start();
    EXPECT_EQ(d.main().maximised(), c.maximised) << c.screen.width();
    EXPECT_EQ(d.game->shell->orvLogo().Image1.visible(), c.bigLogo) << c.bits;
  }
}

// Start-up gives every window its pictures but decodes only those it shows: the sprite
// sheets, the stores, the items and the windows still to come wait until they are shown.
TEST(StartUp, DecodesOnlyThePicturesItShows) {
  Driver d;
  d.Start();
  Main& m = d.main();
  Pictures& store = d.game->scenes->pictures();
  EXPECT_TRUE(store.Pro2.heldPicture().decoded());
  EXPECT_TRUE(store.LochVonPro2.heldPicture().decoded());
  std::vector<std::pair<QString, const tk::Picture*>> waiting = {
      {"sheet 1", &store.wegs.heldPicture()},
      {"sheet 2", &d.game->scenes->pictures2().wegs2.heldPicture()},
      {"open travel door", &store.TravelOpen.heldPicture()},
      {"wrecked bar", &store.BarExploded.heldPicture()},
      {"playground sign", &m.PlayBlink.heldPicture()},
      {"fast walk", &m.imgxyLaufRed.heldPicture()},
      {"about box", &d.game->shell->aboutBox().RozuRudaIcon.heldPicture()},
      {"More...", &d.game->shell->options().Anzeige1.heldPicture()},
      {"game over", &d.game->puzzles->gameOver().imgTiger.heldPicture()},
  };
  for (const tk::Image* item : d.game->panel->Items()) waiting.push_back({item->name(), &item->heldPicture()});
  for (const auto& [name, picture] : waiting) {
    EXPECT_FALSE(picture->isNull()) << name.toStdString();
    EXPECT_FALSE(picture->decoded()) << name.toStdString();
  }
}

TEST(StartUp, PutsTheHeroInTheHouseStreet) {
  Driver d;
  d.Start();
  EXPECT_EQ(d.main().Bild1.left(), 2160);
  EXPECT_EQ(d.main().Bild1.top(), 1650);
  EXPECT_EQ(d.main().Background.left(), 0);
  EXPECT_EQ(d.g().gHeroPose, 1);
  EXPECT_TRUE(d.main().Bild1.autoRedraw());
}

TEST(MainWindow, ActivationRedrawsTheHeroOnlyAfterTheSaveWindow) {
  Driver d;
  d.Start();
  for (int i = 0; i < 3; ++i) d.host.onModal(QStringLiteral("AboutBox"), [](tk::Form& f) { f.Unload(); });
  d.g().gRedrawOnActivate = -1;
  d.g().gHeroPose = 2;
  d.main().Bild1.Cls();
  const QImage before = d.main().Bild1.shown();
  d.Click(d.main().cmdAbout);  // Main is active again when the box goes
  EXPECT_EQ(d.g().gRedrawOnActivate, 0);
  EXPECT_NE(d.main().Bild1.shown(), before);  // drawn from behind

  d.main().Bild1.Cls();
  d.Click(d.main().cmdAbout);
  EXPECT_EQ(d.main().Bild1.shown(), before);  // a second activation draws nothing

  d.g().gRedrawOnActivate = 3;  // a game-over picture number, not a request
  d.Click(d.main().cmdAbout);
  EXPECT_EQ(d.g().gRedrawOnActivate, 3);
}
