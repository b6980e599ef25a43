#include "scenes/PatchCatalogue.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"
#include "shell/Main.h"

// A patch is baked into the target's picture, so it survives every later clear; whatever
// was drawn on the target goes with the clear before the copy, unless the caller keeps it.
void Scenes::Bake(tk::PictureBox& target, tk::PictureBox& sheet, tk::Image& temp, bool clear, const SpritePatch& p,
                  bool beepOnFailure) {
  target.setAutoRedraw(true);
  if (clear) target.Cls();
  // The store is never on the screen: the copy reads the sheet's stored bitmap.
  sheet.setAutoRedraw(true);
  const int copied = tk::BitBlt(target, p.x, p.y, p.width, p.height, sheet, p.sourceX, p.sourceY);
  if (copied == 0 && beepOnFailure) game_.host.beep();
  target.Bake();
  temp.setPicture(target.picture());
  sheet.setAutoRedraw(false);
  // The picture comes back from the store; when it is the one just baked there is
  // nothing to assign, and assigning it again would only copy the whole scene once more.
  if (temp.picture().cacheKey() != target.picture().cacheKey()) target.setPicture(temp.picture());
}

void Scenes::PatchBackground(int16_t x, int16_t y, int16_t width, int16_t height, int16_t sourceX, int16_t sourceY) {
  Pictures2& store = pictures2();
  Bake(game_.main().Background, store.wegs2, store.imgTemp, false, {x, y, width, height, sourceX, sourceY}, true);
}

void Scenes::PatchScene(int16_t x, int16_t y, int16_t width, int16_t height, int16_t sourceX, int16_t sourceY) {
  Pictures& store = pictures();
  Bake(game_.main().Bild1, store.wegs, store.imgTemp, true, {x, y, width, height, sourceX, sourceY}, true);
}

void Scenes::PasteOver(tk::PictureBox& target, const SpritePatch& p, bool beepOnFailure) {
  Pictures& store = pictures();
  Bake(target, store.wegs, store.imgTemp, false, p, beepOnFailure);
}

// In the hotel the frames are pasted over one another: what is drawn stays under the patch.
void Scenes::PatchSceneFromStore2(int16_t x, int16_t y, int16_t width, int16_t height, int16_t sourceX,
                                  int16_t sourceY) {
  Pictures2& store = pictures2();
  Bake(game_.main().Bild1, store.wegs2, store.imgTemp, game_.g.gInHotel != kYes,
       {x, y, width, height, sourceX, sourceY}, true);
}

void Scenes::DrawSprite(int16_t taken, const SpritePatch& p) {
  Pictures& store = pictures();
  tk::PictureBox& bild1 = game_.main().Bild1;
  if (taken == kYes) {
    store.imgTemp.setPicture(bild1.picture());
    return;
  }
  Bake(bild1, store.wegs, store.imgTemp, true, p, false);
}

void Scenes::DrawPenSprite() { DrawSprite(game_.g.gPenTaken, kPenSprite); }

void Scenes::DrawPaperNoteSprite() { DrawSprite(game_.g.gPhonePaperTaken, kPaperNoteSprite); }
