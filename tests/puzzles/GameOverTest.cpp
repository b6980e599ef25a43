#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "driver/Driver.h"
#include "driver/Pixels.h"
#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "savegame/SaveGame.h"
#include "savegame/SaveGameRecord.h"
#include "savegame/SaveLoadForm.h"
#include "savegame/SaveSlots.h"
#include "scenes/RoomFlags.h"
#include "scenes/Scenes.h"
#include "shell/AboutBox.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "toolkit/Bitmaps.h"

namespace {

class GameOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    d.host.setProgramFolder(dir.path());
    d.Start();
  }
  // The hero fails for good in `room`.
  void FailIn(int room, int16 ending = 0) {
    // Clearing first leaves one room set, so the picture can't come from a room the hero was in
    // before.
    d.game->scenes->ClearRoomFlags();
    RoomFlag(d.g(), room) = kYes;
    d.Do([&] { d.game->puzzles->ShowGameOver(ending); });
  }
  frmGameOver& window() { return d.game->puzzles->gameOver(); }
  // Declared before the driver and so destroyed after it: the folder outlasts the game that uses
  // it.
  QTemporaryDir dir;
  Driver d;
};

}  // namespace

TEST_F(GameOverTest, ThePictureIsTheRoomsFailure) {
  // The ending tells the harbour rows apart: 1 and 5 give Last1 and Last5, while 6 and -1 are out
  // of range and give None. A row without a picture still expects the window to open, with both
  // buttons.
  const struct {
    int room;
    int16 ending;
    GameOverPicture picture;
    const char* image;
  } table[] = {
      {kBar, 0, GameOverPicture::Cocktail, "imgCocktail"},   {kPark, 0, GameOverPicture::Police, "imgPolice"},
      {kTravelAgency, 0, GameOverPicture::Travel, "imgTravel1"}, {kJunglePath, 0, GameOverPicture::Tiger, "imgTiger"},
      {kHarbour, 1, GameOverPicture::Last1, "imgLast1"},     {kHarbour, 5, GameOverPicture::Last5, "imgLast5"},
      {kHarbour, 6, GameOverPicture::None, nullptr},         {kHarbour, -1, GameOverPicture::None, nullptr},
      {kHouseStreet, 0, GameOverPicture::None, nullptr},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(std::to_string(c.room) + " ending " + std::to_string(c.ending));
    FailIn(c.room, c.ending);
    EXPECT_TRUE(window().shown());
    EXPECT_FALSE(d.main().shown());
    EXPECT_EQ(d.g().gQuitWithoutAsking, kYes);
    EXPECT_EQ(window().picture(), c.picture);
    const QImage expected = c.image ? tk::StoredPicture("frmGameOver", c.image) : QImage();
    // Two null images compare as equal, so without this check a picture missing from the store
    // would match an empty window.
    if (c.image) {
      EXPECT_FALSE(expected.isNull());
    }
    EXPECT_EQ(window().Picture.picture(), expected);
    EXPECT_TRUE(window().cmdRestart.visible());
    EXPECT_TRUE(window().cmdExit.visible());
    window().Unload();
  }
}

TEST_F(GameOverTest, TheTravelAgencyPictureBlinksUntilTheWindowGoes) {
  FailIn(kTravelAgency);
  frmGameOver& w = window();
  EXPECT_EQ(w.imgTravel2.left(), 0);
  EXPECT_EQ(w.imgTravel2.top(), 0);
  // The second picture lies over the first from the start; the first tick takes it away.
  const QImage second = tk::StoredPicture("frmGameOver", "imgTravel2");
  // QImage's == compares the format too, so both sides are brought to RGB32.
  QImage onScreen(w.widget()->size(), QImage::Format_RGB32);
  w.widget()->render(&onScreen);
  EXPECT_EQ(onScreen.copy(0, 0, 40, 40), second.convertToFormat(QImage::Format_RGB32).copy(0, 0, 40, 40));
  std::vector<bool> seen{w.imgTravel2.visible()};
  for (int i = 0; i < 4; ++i) {
    // One step for each tick, with an interval under 55 stepped as 55. The value at the start and
    // four ticks make the five entries expected below.
    d.Advance(w.TravelTimer.interval() < 55 ? 55 : w.TravelTimer.interval());
    seen.push_back(w.imgTravel2.visible());
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, true}));
  w.Unload();
  EXPECT_FALSE(w.TravelTimer.enabled());
  EXPECT_FALSE(w.imgTravel2.visible());
  EXPECT_TRUE(w.Picture.picture().isNull());
}

TEST_F(GameOverTest, LostInTheJungleShowsTheTiger) {
  d.game->scenes->ClearRoomFlags();
  // The flags are set by hand instead of through FailIn, so the failure has to come from the
  // jungle exit itself.
  d.g().gInJunglePath = kYes;
  d.g().gJungleScreen = "B";  // its right exit is lost
  d.Do([&] { d.game->scenes->TakeJungleExit(1); });
  EXPECT_TRUE(window().shown());
  EXPECT_EQ(window().picture(), GameOverPicture::Tiger);
}

TEST_F(GameOverTest, QuitSaysThankYouAndEndsWithoutTheQuestion) {
  FailIn(kPark);
  // Registered before the click, because the exit button opens this box and the game ends once it
  // is closed.
  d.host.onModal(QStringLiteral("AboutBox"), [](tk::Form& f) {
    EXPECT_EQ(f.caption(), "Thank you for playing Rozu Ruda");
    Driver::Press(f, QStringLiteral("cmdOK"));
  });
  d.host.clearCalls();
  d.Mark();
  d.Click(window().cmdExit);
  EXPECT_TRUE(d.ended());
  EXPECT_TRUE(d.Boxes().empty());  // no "Do you really want to quit the program?"
  EXPECT_EQ(d.host.calls().back(), "end");
}

TEST_F(GameOverTest, LoadingASlotBringsTheGameBack) {
  // A copy, so failing in the bar afterwards leaves it as it is. The slot says bus stop and the
  // game says bar, which lets the checks after loading tell the two apart.
  GameState saved = d.g();  // at the bus stop, small, with the magnet from its drawer
  saved.gHasMagnet = kYes;
  saved.gDrawer1State = 1;
  saved.gFigureSize = 9;
  saved.gFigureRight[0] = 810;
  saved.gFigureRight[1] = 1360;
  ASSERT_TRUE(save::WriteSlotFile(d.host.files(), dir.path() + "/", 2, save::WriteRecord(saved, kBusStop, "Bus stop")));
  FailIn(kBar);
  d.Do([&] { d.Click(window().cmdRestart); });
  EXPECT_FALSE(window().loaded());
  SaveLoadForm& load = d.game->savegame->saveLoadForm();
  ASSERT_TRUE(load.shown());
  // The load window is shown without being modal, so the click on Restart returns while it is open
  // and the test can go on to press its buttons.
  EXPECT_FALSE(load.modalOpen());
  EXPECT_EQ(load.caption(), "Load Game");
  EXPECT_TRUE(load.picLoad.visible());
  EXPECT_EQ(load.lblLoad2.caption(), "Bus stop            ");
  EXPECT_EQ(d.g().gQuitWithoutAsking, 0);
  d.Do([&] { Driver::Press(load, QStringLiteral("cmdOKLoad2")); });
  EXPECT_FALSE(load.loaded());
  EXPECT_TRUE(d.main().shown());
  EXPECT_EQ(d.g().gInBusStop, kYes);
  EXPECT_EQ(d.g().gInBar, 0);
  EXPECT_EQ(d.g().gHasMagnet, kYes);
  // The main window, active again once the load window has gone, draws the hero.
  EXPECT_EQ(d.g().gRedrawOnActivate, 0);
  // picture() is the scene alone and shown() is what the player sees, so the pixels that differ
  // are the hero drawn over it.
  EXPECT_GT(Difference(d.main().Bild1.shown(), d.main().Bild1.picture()).count, 100);
  // Closing the game asks again.
  d.ExpectBox("Varo:", "Do you really want to quit the program?", tk::BoxAnswer::No);
  d.Do([&] { d.main().Unload(); });
  EXPECT_FALSE(d.ended());
}

// With no game saved the load window leads back to the game-over window, and from there
// the player can still quit.
TEST_F(GameOverTest, WithNoSlotSavedTheLoadWindowLeadsBack) {
  FailIn(kHarbour, 3);
  d.Do([&] { d.Click(window().cmdRestart); });
  SaveLoadForm& load = d.game->savegame->saveLoadForm();
  d.Mark();
  // The folder is new and slot 1 has no file, so the window reports that and stays open.
  d.Do([&] { Driver::Press(load, QStringLiteral("cmdOKLoad1")); });
  EXPECT_EQ(d.Boxes(), (std::vector<std::string>{"Load Game | No game saved under this number."}));
  EXPECT_TRUE(load.shown());
  EXPECT_TRUE(load.cmdPlay.enabled());
  d.Do([&] { load.PressEscape(); });
  EXPECT_FALSE(load.loaded());
  EXPECT_FALSE(d.main().shown());
  EXPECT_TRUE(window().shown());
  // The ending was given only once, in FailIn, and its picture has to survive the way through the
  // load window.
  EXPECT_EQ(window().picture(), GameOverPicture::Last3);
  // Restart had cleared this flag. It has to be set again here, so that the exit below ends the
  // game without a question.
  EXPECT_EQ(d.g().gQuitWithoutAsking, kYes);

  d.InWindow(QStringLiteral("AboutBox"), {QStringLiteral("cmdOK")});
  d.Click(window().cmdExit);
  EXPECT_TRUE(d.ended());
}

// The player had minimised the game's window before it failed. A desktop without a task bar
// shows no icon for it: the game loaded from the game-over window must come back on the
// screen as a window, maximised again when it was maximised.
TEST_F(GameOverTest, AGameLoadedWhileTheWindowWasMinimisedComesBackRestored) {
  ASSERT_TRUE(save::WriteSlotFile(d.host.files(), dir.path() + "/", 1, save::WriteRecord(d.g(), kHouseStreet, "Home")));
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "normal");
    QWidget* top = d.main().window();
    d.main().setMaximised(maximised);
    top->setWindowState(top->windowState() | Qt::WindowMinimized);
    ASSERT_TRUE(top->isMinimized());
    FailIn(kBar);
    d.Do([&] { d.Click(window().cmdRestart); });
    d.Do([&] { Driver::Press(d.game->savegame->saveLoadForm(), QStringLiteral("cmdOKLoad1")); });
    ASSERT_TRUE(d.main().shown());
    EXPECT_TRUE(top->isVisible());
    EXPECT_FALSE(top->isMinimized());
    EXPECT_EQ(top->isMaximized(), maximised);
  }
}
