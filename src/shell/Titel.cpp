/*
 * Builds a bordered window that its one stored picture fills from edge to edge.
 */
#include "shell/Titel.h"

#include "shell/Game.h"
#include "toolkit/Bitmaps.h"

Titel::Titel(Game& game)
    : tk::Form(game.screen, QStringLiteral("Titel"), 9570, 5550, Frame::SingleBorder),
      Picture(widget(), "Picture", 0, 0, 9570, 5550) {
  Picture.setPicture(tk::StoredPicture(name(), QStringLiteral("Picture")));
}
