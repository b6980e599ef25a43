/*
 * Builds a window with a stored picture above two buttons, one asking the shell for the help and
 * one unloading the window.
 */
#include "shell/Options.h"

#include "shell/Game.h"
#include "shell/Shell.h"
#include "toolkit/Bitmaps.h"

namespace {
const QColor kGrey(0xC0, 0xC0, 0xC0);
}

Options::Options(Game& game)
    : tk::Form(game.screen, QStringLiteral("Options"), 5940, 3555),
      Anzeige1(widget(), "Anzeige1", 120, 105, 5730, 2670),
      cmdInfo(widget(), "cmdInfo", 120, 3000, 3495, 375, "Read the help", kGrey),
      cmdOK(widget(), "cmdOK", 3840, 3000, 1935, 375, "Close Window", kGrey),
      game_(game) {
  setBackColor(kGrey);
  Anzeige1.setPicture(tk::StoredPicture(name(), Anzeige1.name()));
  cmdOK.Click = [this] { Unload(); };
  cmdInfo.Click = [this] { game_.shell->OpenHelp(); };
}

void Options::OnLoad() {
  setCaption(QStringLiteral("More..."));
  // The game state points at this window from here on; the menu call below reads that pointer.
  game_.g.gOptionsRef = this;
  game_.shell->TrimSystemMenu(*game_.g.gOptionsRef);
  Anzeige1.setHeight(2670);
  Centre();
}
