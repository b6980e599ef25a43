/*
 * Fills the two picture stores at two moments. The constructors create the image controls and take
 * the animation frames and close-ups from pictures stored under the controls' own names, while the
 * sprite sheets and two scene bitmaps wait for OnLoad. Each imgTemp starts without a picture; the
 * patch code in Scenes writes to it after copying from a sheet.
 */
#include "scenes/PictureStores.h"

#include "shell/Game.h"
#include "toolkit/Bitmaps.h"

namespace {

// The control name doubles as the key of the stored picture, so first has to match the stored
// numbering: PlayAni with first 1 puts PlayAni1 in slot 0 and PlayAni4 in slot 3, while the bar
// arrays count from 0.
template <size_t N>
void MakeImages(tk::Form& store, std::array<std::unique_ptr<tk::Image>, N>& images, const QString& name, int first,
                int width, int height) {
  for (size_t i = 0; i < N; ++i) {
    const QString control = name + QString::number(first + int(i));
    images[i] = std::make_unique<tk::Image>(store.widget(), control, 0, 0, width, height);
    images[i]->setPicture(tk::StoredPicture(store.name(), control));
  }
}

void Stored(tk::Form& store, tk::Image& image) { image.setPicture(tk::StoredPicture(store.name(), image.name())); }

}  // namespace

Pictures::Pictures(Game& game)
    : tk::Form(game.screen, QStringLiteral("Pictures"), 9000, 6000),
      wegs(widget(), "wegs", 0, 0, 8115, 4320),
      TravelOpen(widget(), "TravelOpen", 0, 0, 1815, 1590),
      Pro2(widget(), "Pro2", 0, 0, 0, 0),
      LochVonPro2(widget(), "LochVonPro2", 0, 0, 0, 0),
      imgTemp(widget(), "imgTemp", 0, 0, 0, 0),
      BarExploded(widget(), "BarExploded", 0, 0, 1395, 1395),
      BarBeideHaben(widget(), "BarBeideHaben", 0, 0, 1395, 1395),
      BarVaroHat(widget(), "BarVaroHat", 0, 0, 1395, 1395),
      BarBrandonGibt(widget(), "BarBrandonGibt", 0, 0, 1395, 1395),
      BarVaroSitzt(widget(), "BarVaroSitzt", 0, 0, 1395, 1395) {
  wegs.setAutoSize(true);
  TravelOpen.setPicture(tk::StoredPicture(name(), TravelOpen.name()));
  MakeImages(*this, PlayAni, QStringLiteral("PlayAni"), 1, 2430, 1215);
  MakeImages(*this, BarExplosion, QStringLiteral("BarExplosion"), 0, 1395, 1395);
  MakeImages(*this, BarBrandonsDrink, QStringLiteral("BarBrandonsDrink"), 0, 180, 345);
  MakeImages(*this, BarJovosDrink, QStringLiteral("BarJovosDrink"), 0, 90, 660);
  for (tk::Image* image : {&BarExploded, &BarBeideHaben, &BarVaroHat, &BarBrandonGibt, &BarVaroSitzt}) {
    Stored(*this, *image);
  }
}

// 134 and 135 are the same two bitmaps SceneTable lists for the house street.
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
