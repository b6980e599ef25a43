/*
 * Lays out the about box once in the constructor and leaves the caption, system menu and centring
 * to OnLoad.
 */
#include "shell/AboutBox.h"

#include "shell/Game.h"
#include "shell/Shell.h"
#include "toolkit/Bitmaps.h"

namespace {
const QColor kGrey(0xC0, 0xC0, 0xC0);
}

AboutBox::AboutBox(Game& game)
    : tk::Form(game.screen, QStringLiteral("AboutBox"), 6615, 3495),
      RozuRudaIcon(widget(), "RozuRudaIcon", 240, 240, 480, 480),
      B0(widget(), "B(0)", 960, 240, 3255, 255, "Rozu Ruda"),
      B1(widget(), "B(1)", 960, 435, 3135, 255, "Graphical Adventure Game"),
      B5(widget(), "B(5)", 960, 840, 2295, 255, "Release 2.5, 32-bit Edition"),
      L(widget(), "L", 960, 2640, 6360, 2640, Qt::black, 2),
      cmdOK(widget(), "cmdOK", 5400, 2880, 975, 375, "OK", kGrey),
      game_(game) {
  setBackColor(kGrey);
  RozuRudaIcon.setPicture(tk::StoredPicture(name(), RozuRudaIcon.name()));
  // Only the window goes: Shell owns the object and can show it again.
  cmdOK.Click = [this] { Unload(); };
  // OK has the focus when the box opens: Enter and Space close it, as they do any box.
  setTabOrder({&cmdOK});
  RozuRudaIcon.DblClick = [this] { game_.MsgBox(QStringLiteral("What are you looking for??"), QStringLiteral("Varo:")); };
}

void AboutBox::OnLoad() {
  // Loading sets this caption, so QuitGame loads the box first and puts its good-bye caption over
  // it afterwards.
  setCaption(QStringLiteral("About Rozu Ruda"));
  game_.g.gAboutBoxRef = this;
  game_.shell->TrimSystemMenu(*game_.g.gAboutBoxRef);
  Centre();
}
