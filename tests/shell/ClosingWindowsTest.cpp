/*
 * Closes the game's windows by the window manager and by Escape, and checks that the player can
 * still go on afterwards. The fixture starts a game in a temporary folder, and each test runs once
 * for each Way. A modal window keeps its opening call waiting, so its closing is arranged
 * beforehand with CloseWhileModal; the other windows are closed directly once they are shown. Some
 * windows give way and lead back, others stay until their own button or their own end. The last
 * test compares the window flags with the control boxes.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "driver/Driver.h"
#include "puzzles/BarDrinkOrder.h"
#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "puzzles/SelectForm.h"
#include "puzzles/TheEnd.h"
#include "savegame/SaveGame.h"
#include "savegame/SaveLoadForm.h"
#include "scenes/RoomFlags.h"
#include "scenes/Scenes.h"
#include "shell/AboutBox.h"
#include "shell/ORVLogo.h"
#include "shell/Options.h"
#include "shell/Shell.h"
#include "shell/Titel.h"

// A window without a control box has no close box. Where the window manager closes one
// all the same (a key, its menu), the player is left a way on: never a running program
// without a window.

namespace {

enum class Way { WindowManager, Escape };

void CloseBy(Way way, tk::Form& window) {
  if (way == Way::WindowManager) Driver::WindowManagerClose(window);
  else Driver::Key(window, Qt::Key_Escape);
}

class ClosingWindows : public ::testing::TestWithParam<Way> {
 protected:
  // The folder is set before Start, because start-up already builds the path of the music file
  // from it.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    d.host.setProgramFolder(dir.path());
    d.Start();
  }
  void FailIn(int room) {
    // Start-up leaves the hero in the house street, so the flags are cleared first and the failure
    // happens in this one room.
    d.game->scenes->ClearRoomFlags();
    RoomFlag(d.g(), room) = kYes;
    d.Do([&] { d.game->puzzles->ShowGameOver(); });
  }
  // The player closes the modal window; one that stays is then left by its own button.
  void CloseWhileModal(const QString& window, const QString& button, bool& stayed) {
    // Must be registered before the window opens. The handler writes to the caller's variable,
    // which has to live until the window is gone.
    d.host.onModal(window, [this, button, &stayed](tk::Form& f) {
      CloseBy(GetParam(), f);
      stayed = f.modalOpen();
      // A window that stays would keep its opening call from returning, so its button is pressed
      // here.
      if (stayed) Driver::Press(f, button);
    });
  }
  frmGameOver& gameOver() { return d.game->puzzles->gameOver(); }

  // Declared before the driver and so destroyed after it: the folder outlives the game that uses
  // it.
  QTemporaryDir dir;
  Driver d;
};

}  // namespace

TEST_P(ClosingWindows, TheSaveWindowGoesBackToTheGame) {
  // Starts with the value the test must not end with, so a handler that never ran fails it. The
  // tests of windows that stay start with false for the same reason.
  bool stayed = true;
  CloseWhileModal(QStringLiteral("SaveLoadForm"), QStringLiteral("cmdPlay"), stayed);
  d.Click(d.main().cmdSave);
  EXPECT_FALSE(stayed);
  EXPECT_FALSE(d.game->savegame->saveLoadFormLoaded());
  EXPECT_TRUE(d.main().shown());
  EXPECT_FALSE(d.ended());
}

TEST_P(ClosingWindows, TheLoadWindowOfTheGameOverLeadsBackToIt) {
  FailIn(kHarbour);
  d.Click(gameOver().cmdRestart);
  SaveLoadForm& load = d.game->savegame->saveLoadForm();
  ASSERT_TRUE(load.shown());
  // The click on cmdRestart returned with this window still open, so it is closed from here and
  // not by a modal handler.
  d.Do([&] { CloseBy(GetParam(), load); });
  EXPECT_FALSE(load.loaded());
  EXPECT_TRUE(gameOver().shown());
  // Both buttons must work again, or the player would be back at a window with no way on.
  EXPECT_TRUE(gameOver().cmdRestart.enabled() && gameOver().cmdExit.enabled());
  EXPECT_FALSE(d.ended());
}

TEST_P(ClosingWindows, TheGameOverWindowStaysWithItsTwoButtons) {
  FailIn(kTravelAgency);
  d.Do([&] { CloseBy(GetParam(), gameOver()); });
  EXPECT_TRUE(gameOver().shown());
  EXPECT_TRUE(gameOver().TravelTimer.running());
  EXPECT_FALSE(d.main().shown());
  // Leaving by cmdExit brings up the about box, so its answer is prepared before the click.
  d.InWindow(QStringLiteral("AboutBox"), {QStringLiteral("cmdOK")});
  d.Click(gameOver().cmdExit);
  EXPECT_TRUE(d.ended());
}

TEST_P(ClosingWindows, TheCreditsRollOnToTheirEnd) {
  TheEnd& end = d.game->puzzles->theEnd();
  d.Do([&] { end.Show(); });
  // Lets the credits roll for ten ticks, so that they are closed in the middle and not before
  // their start.
  d.Advance(10 * tk::Timer::kShortestTickMs);
  d.Do([&] { CloseBy(GetParam(), end); });
  EXPECT_TRUE(end.shown());
  EXPECT_TRUE(end.AbspannTimer.running());
  // Do returns false as the program ends inside it: 800 of the shortest ticks are enough for the
  // rest of the credits.
  EXPECT_FALSE(d.Do([&] { d.host.advance(800 * tk::Timer::kShortestTickMs); }));
  EXPECT_TRUE(d.ended());  // by the credits' own end
  EXPECT_EQ(d.g().gCreditsRunning, 0);
}

TEST_P(ClosingWindows, TheConversationWaitsForItsOK) {
  bool stayed = false;
  CloseWhileModal(QStringLiteral("SelectForm"), QStringLiteral("OKButton"), stayed);
  d.Mark();
  d.Do([&] { d.game->puzzles->Converse(); });
  EXPECT_TRUE(stayed);
  EXPECT_EQ(d.Boxes(), (std::vector<std::string>{"Varo: | Get lost Voruv!"}));  // the answer to OK
}

TEST_P(ClosingWindows, TheDrinkOrderWaitsForItsOK) {
  // The bar is set up by its flags alone. The house street's flag from start-up has to go, or two
  // rooms would be current.
  d.g().gInHouseStreet = 0;
  d.g().gInBar = d.g().gSittingAtBar = kYes;
  bool stayed = false;
  CloseWhileModal(QStringLiteral("BarDrinkOrder"), QStringLiteral("cmdOK"), stayed);
  d.Do([&] { d.game->puzzles->barDrinkOrder().Show(true); });
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(d.main().BarJovosDrink.visible());  // served
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingWindows, ::testing::Values(Way::WindowManager, Way::Escape),
                         [](const auto& info) { return info.param == Way::WindowManager ? "WindowManager" : "Escape"; });

// The window manager draws a title bar, with its close box, only for windows that have a
// control box; the others draw their frame themselves.
TEST(WindowFrames, OnlyWindowsWithAControlBoxHaveACloseBox) {
  // No Start is needed, as the windows have their frames without a running game.
  Driver d;
  Puzzles& puzzles = *d.game->puzzles;
  const struct {
    tk::Form* window;
    bool closeBox;
  } windows[] = {
      {&d.main(), true},
      {&d.game->shell->aboutBox(), true},
      {&d.game->shell->options(), true},
      {&d.game->savegame->saveLoadForm(), false},
      {&puzzles.theEnd(), false},
      {&puzzles.gameOver(), false},
      {&puzzles.selectForm(), false},
      {&puzzles.barDrinkOrder(), false},
      {&d.game->shell->orvLogo(), false},
      {&d.game->shell->titel(), false},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.window->name().toStdString());
    const Qt::WindowFlags flags = w.window->window()->windowFlags();
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), w.closeBox);
    // The two flags exclude each other here: a window either gets the system's frame with a close
    // box or has no system frame at all.
    EXPECT_EQ(bool(flags & Qt::FramelessWindowHint), !w.closeBox);
    EXPECT_EQ(w.window->hasControlBox(), w.closeBox);
  }
}
