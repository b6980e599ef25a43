#include <gtest/gtest.h>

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
