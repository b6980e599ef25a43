#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWindow>

#include "driver/Driver.h"
#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "savegame/SaveGame.h"
#include "savegame/SaveLoadForm.h"
#include "scenes/RoomFlags.h"
#include "scenes/Scenes.h"
#include "shell/AboutBox.h"
#include "shell/Shell.h"

// The game's boxes belong to its window in front of the player, and its modal windows to
// the window they are shown over, so that the window manager keeps each with the window
// that waits for it.

namespace {

const tk::Form* ownerOfLastBox(Driver& d) {
  return d.host.boxes().empty() ? nullptr : d.host.boxes().back().request.owner;
}

}  // namespace

TEST(WindowInFront, OwnsTheBoxesShownOverIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Driver d;
  d.host.setProgramFolder(dir.path());
  d.Start();
  EXPECT_EQ(ownerOfLastBox(d), &d.main());  // the introduction

  // The about box, modal over the game's window.
  AboutBox& about = d.game->shell->aboutBox();
  const tk::Form* inAbout = nullptr;
  QWindow* aboutOver = nullptr;
  d.host.onModal(QStringLiteral("AboutBox"), [&](tk::Form& f) {
    if (f.window()->windowType() == Qt::Dialog) aboutOver = f.window()->windowHandle()->transientParent();
    d.DblClick(about.RozuRudaIcon);
    inAbout = ownerOfLastBox(d);
    f.Unload();
  });
  d.Click(d.main().cmdAbout);
  EXPECT_EQ(aboutOver, d.main().window()->windowHandle());  // the window manager keeps them together
  EXPECT_EQ(d.host.boxes().back().request.text, "What are you looking for??");
  EXPECT_EQ(inAbout, &about);

  // Back in the game.
  d.Act("LOOK AT", "HausTuer");
  EXPECT_EQ(ownerOfLastBox(d), &d.main());

  // After a game over the load window is the only one up: the game's window is hidden.
  d.game->scenes->ClearRoomFlags();
  d.g().gInBar = kYes;
  d.Do([&] { d.game->puzzles->ShowGameOver(); });
  d.Click(d.game->puzzles->gameOver().cmdRestart);
  SaveLoadForm& load = d.game->savegame->saveLoadForm();
  d.Do([&] { Driver::Press(load, QStringLiteral("cmdOKLoad1")); });
  EXPECT_EQ(d.host.boxes().back().request.text, "No game saved under this number.");
  EXPECT_EQ(ownerOfLastBox(d), &load);
}
