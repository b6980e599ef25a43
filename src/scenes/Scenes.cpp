#include "scenes/Scenes.h"

#include "scenes/PictureStores.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "toolkit/Bitmaps.h"

Scenes::Scenes(Game& game)
    : game_(game), pictures_(std::make_unique<Pictures>(game)), pictures2_(std::make_unique<Pictures2>(game)) {}

Scenes::~Scenes() = default;

void Scenes::LoadStartPictures() {
  Main& m = game_.main();
  pictures_->Load();
  pictures_->wegs.setPicture(tk::BuiltInBitmap(139));
  pictures2_->Load();
  pictures2_->wegs2.setPicture(tk::BuiltInBitmap(111));
  pictures_->Pro2.setPicture(tk::BuiltInBitmap(134));
  m.Background.setPicture(pictures_->Pro2.picture());
  m.Bild1.Move(2160, 1650);
  pictures_->LochVonPro2.setPicture(tk::BuiltInBitmap(135));
  m.Bild1.setPicture(pictures_->LochVonPro2.picture());
}
