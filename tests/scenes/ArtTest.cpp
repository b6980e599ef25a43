#include <gtest/gtest.h>

#include <algorithm>

#include "Drawing.h"
#include "Manifest.h"
#include "panel/HotspotTable.h"
#include "scenes/PatchCatalogue.h"
#include "scenes/SceneTable.h"
#include "toolkit/Bitmaps.h"
#include "toolkit/Twips.h"

// The art checked against the game's geometry: what the renderer compiled in, and the
// drawings it was made from.
namespace {

const QString kArtDir = QStringLiteral(ROZU_ART_DIR);

const art::Manifest& Manifest() {
  static const art::Manifest m = art::ReadManifest(kArtDir + QStringLiteral("/manifest.txt"));
  return m;
}

QImage Resource(const QString& resource) {
  return QImage(QStringLiteral(":/art/") + resource + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QString Bitmap(int n) { return QStringLiteral("bitmaps/%1").arg(n); }

QByteArray Drawn(const QString& resource) {
  const art::Drawing d = art::Resolve(kArtDir, resource);
  EXPECT_TRUE(d.error.isEmpty()) << qPrintable(d.error);
  return d.svg;
}

}  // namespace

TEST(ArtTest, EveryPictureIsCompiledInAtItsSize) {
  ASSERT_TRUE(Manifest().error.isEmpty()) << qPrintable(Manifest().error);
  for (int n = 101; n <= 139; ++n) EXPECT_FALSE(tk::BuiltInBitmap(n).isNull()) << n;
  for (const art::Picture& p : Manifest().pictures) EXPECT_EQ(Resource(p.resource).size(), p.size) << qPrintable(p.resource);
  for (const Scene& s : SceneTable()) {
    for (int bg : {s.background, s.background2}) {
      if (bg) {
        EXPECT_EQ(tk::BuiltInBitmap(bg).size(), QSize(kSceneWidthPx, kSceneHeightPx)) << bg;
      }
    }
    for (int box : {s.box, s.box2}) {
      if (box) {
        EXPECT_EQ(tk::BuiltInBitmap(box).size(), BoxPixels(s).size()) << box;
      }
    }
  }
  EXPECT_EQ(tk::BuiltInBitmap(kSheet1.bitmap).size(), QSize(kSheet1.width, kSheet1.height));
  EXPECT_EQ(tk::BuiltInBitmap(kSheet2.bitmap).size(), QSize(kSheet2.width, kSheet2.height));
}

// The manifest names the catalogue's patches as the game pastes them.
TEST(ArtTest, TheManifestHoldsThePatchCatalogue) {
  const auto& patches = Manifest().patches;
  ASSERT_EQ(patches.size(), PatchCatalogue().size()) << "run rozu_artgen after changing the catalogue";
  for (size_t i = 0; i < patches.size(); ++i) {
    const CataloguedPatch& c = PatchCatalogue()[i];
    const art::Patch& p = patches[i];
    EXPECT_EQ(p.name, QLatin1String(c.name));
    EXPECT_EQ(p.sheet, Bitmap(c.sheet == 1 ? kSheet1.bitmap : kSheet2.bitmap));
    EXPECT_EQ(p.target, Bitmap(c.target));
    EXPECT_EQ(QRect(p.x, p.y, p.width, p.height), QRect(c.patch.x, c.patch.y, c.patch.width, c.patch.height));
    EXPECT_EQ(QPoint(p.sourceX, p.sourceY), QPoint(c.patch.sourceX, c.patch.sourceY));
  }
}

// Each patch's source in its sheet is what its target shows in the patch's state, so two
// patches that share sheet pixels must agree on them.
TEST(ArtTest, EveryPatchSourceLiesInItsSheetAndFitsItsScene) {
  for (const art::Patch& p : Manifest().patches) {
    SCOPED_TRACE(qPrintable(p.name));
    const art::Picture* target = Manifest().find(p.target);
    const art::Picture* sheet = Manifest().find(p.sheet);
    ASSERT_TRUE(target && sheet);
    QRect from;
    QPoint to;
    art::ClipPatch(p, target->size, from, to);
    EXPECT_FALSE(from.isEmpty()) << "lands outside its target";
    EXPECT_TRUE(QRect(QPoint(0, 0), sheet->size).contains(QRect(p.sourceX, p.sourceY, p.width, p.height)));
    const QImage state = art::Render(art::WithLayers(Drawn(p.target), p.layers), target->size);
    EXPECT_EQ(Resource(p.sheet).copy(QRect(to, from.size())), state.copy(from));
    // And the state differs from the plain picture: the patch shows something.
    EXPECT_NE(Resource(p.target).copy(from), state.copy(from));
  }
}

TEST(ArtTest, EachSceneBoxIsTheCutOutOfItsBackground) {
  for (const Scene& s : SceneTable()) {
    SCOPED_TRACE(s.key);
    // A box may reach below the scene (the jungle, the departure); that part is never seen.
    const QRect box = BoxPixels(s);
    const QRect seen = box.intersected(QRect(0, 0, kSceneWidthPx, kSceneHeightPx)).translated(-box.topLeft());
    EXPECT_EQ(Resource(Bitmap(s.box)).copy(seen), Resource(Bitmap(s.background)).copy(box).copy(seen));
    if (s.box2) {
      EXPECT_EQ(Resource(Bitmap(s.box2)).copy(seen), Resource(Bitmap(s.background2)).copy(box).copy(seen));
    }
  }
}

// Every hotspot lies on its thing: the drawing of its room has an element of the hotspot's
// name, and the hotspot's middle lies on it. A thing the game pastes in (the paper on the
// phone box, the pen in the hall) is drawn in its patch's layer, so the room's patch layers
// are switched on to find it.
TEST(ArtTest, EveryHotspotLiesOnItsDrawnThing) {
  for (const HotspotRow& h : HotspotTable) {
    SCOPED_TRACE(h.control);
    const Scene& s = SceneTable()[size_t(h.room)];
    QRect r(tk::px(h.left), tk::px(h.top), tk::px(h.width), tk::px(h.height));
    if (h.container == HotspotContainer::Bild1) r.translate(BoxPixels(s).topLeft());
    if (h.container == HotspotContainer::BarBackground) r.translate(tk::px(3960), tk::px(1070));
    QStringList layers;
    for (const CataloguedPatch& c : PatchCatalogue()) {
      if (c.target == s.background || c.target == s.box) {
        for (const char* layer : c.layers) layers << QString::fromLatin1(layer);
      }
    }
    const QByteArray drawing = art::WithLayers(Drawn(Bitmap(s.background)), layers);
    const std::optional<QRectF> thing =
        art::Bounds(drawing, QSize(kSceneWidthPx, kSceneHeightPx), QString::fromLatin1(h.control));
    ASSERT_TRUE(thing) << "no thing drawn for it";
    EXPECT_TRUE(thing->contains(QRectF(r).center())) << "the hotspot misses its thing";
  }
}

// The things the hero puts on in the harbour's cubicle are painted over the closed cubicle,
// so their sheet places are cut from it in that state; a missing one would paste the sheet's
// empty fill onto the cubicle.
TEST(ArtTest, WhatTheHeroWearsInTheCubicleIsCutFromTheClosedCubicle) {
  for (const SpritePatch& worn : {kCubicleGlassesPatch, kCubicleHatPatch, kCubicleTrunksPatch}) {
    SCOPED_TRACE(testing::Message() << worn.sourceX << "," << worn.sourceY);
    const auto it = std::find_if(PatchCatalogue().begin(), PatchCatalogue().end(), [&](const CataloguedPatch& c) {
      const SpritePatch& p = c.patch;
      return c.sheet == 2 && p.x == worn.x && p.y == worn.y && p.width == worn.width && p.height == worn.height &&
             p.sourceX == worn.sourceX && p.sourceY == worn.sourceY;
    });
    ASSERT_NE(it, PatchCatalogue().end()) << "not catalogued";
    EXPECT_EQ(it->target, 101);
    ASSERT_FALSE(it->layers.empty());
    EXPECT_STREQ(it->layers.front(), "cubicle-inside");
  }
}
