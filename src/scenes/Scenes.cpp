/*
 * Owns the two picture stores and a cache of decoded bitmaps, and hooks the Blinken timer to
 * BlinkenTick. The stores are created at once but loaded on request.
 */
#include "scenes/Scenes.h"

#include "scenes/PictureStores.h"
#include "scenes/RoomFlags.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "toolkit/Bitmaps.h"

Scenes::Scenes(Game& game)
    : game_(game), pictures_(std::make_unique<Pictures>(game)), pictures2_(std::make_unique<Pictures2>(game)) {
  game_.main().Blinken.Tick = [this] { BlinkenTick(); };
}

// Defined here because the unique_ptr members need the complete store types to delete them.
Scenes::~Scenes() = default;

Pictures& Scenes::pictures() {
  pictures_->Load();
  return *pictures_;
}

Pictures2& Scenes::pictures2() {
  pictures2_->Load();
  return *pictures2_;
}

// The returned reference survives later calls, since inserting into a std::map moves no existing
// entry.
const tk::Picture& Scenes::Bitmap(int number) {
  auto it = bitmaps_.find(number);
  if (it == bitmaps_.end()) it = bitmaps_.emplace(number, tk::BuiltInBitmap(number)).first;
  return it->second;
}

void Scenes::LoadStartPictures() {
  Main& m = game_.main();
  Pictures& p = pictures();
  p.wegs.setPicture(Bitmap(139));
  pictures2().wegs2.setPicture(Bitmap(111));
  p.Pro2.setPicture(Bitmap(134));
  m.Background.setPicture(p.Pro2.picture());
  // The same corner as the house street's row in SceneTable.
  m.Bild1.Move(2160, 1650);
  p.LochVonPro2.setPicture(Bitmap(135));
  m.Bild1.setPicture(p.LochVonPro2.picture());
}
