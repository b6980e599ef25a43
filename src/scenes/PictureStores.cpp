#include "scenes/PictureStores.h"

#include "shell/Game.h"
#include "toolkit/Bitmaps.h"

Pictures::Pictures(Game& game)
    : tk::Form(game.screen, QStringLiteral("Pictures"), 9000, 6000),
      wegs(widget(), "wegs", 0, 0, 8115, 4320),
      TravelOpen(widget(), "TravelOpen", 0, 0, 1815, 1590),
      Pro2(widget(), "Pro2", 0, 0, 0, 0),
      LochVonPro2(widget(), "LochVonPro2", 0, 0, 0, 0),
      imgTemp(widget(), "imgTemp", 0, 0, 0, 0) {
  wegs.setAutoSize(true);
  TravelOpen.setPicture(tk::StoredPicture(name(), TravelOpen.name()));
}

void Pictures::OnLoad() {
  wegs.setPicture(tk::BuiltInBitmap(139));
  Pro2.setPicture(tk::BuiltInBitmap(134));
  LochVonPro2.setPicture(tk::BuiltInBitmap(135));
}

Pictures2::Pictures2(Game& game)
    : tk::Form(game.screen, QStringLiteral("Pictures2"), 9000, 6000),
      wegs2(widget(), "wegs2", 0, 0, 8430, 5280),
      imgTemp(widget(), "imgTemp", 0, 0, 0, 0) {
  wegs2.setAutoSize(true);
}

void Pictures2::OnLoad() { wegs2.setPicture(tk::BuiltInBitmap(111)); }
