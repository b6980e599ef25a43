/*
 * Finds the copies out of the two sprite sheets that read pixels outside the catalogued patches.
 * Watch hooks both picture stores and files each copied rectangle with the hero's place at that
 * moment. Uncatalogued later subtracts the covered region of the same sheet and reports what is
 * left over. The covered region is worked out once from the patch catalogue and then shared.
 */
#include "walkthrough/SheetWatch.h"

#include <QRegion>
#include <algorithm>
#include <array>

#include "scenes/PatchCatalogue.h"
#include "scenes/PictureStores.h"
#include "scenes/Scenes.h"
#include "toolkit/Bitmaps.h"
#include "walkthrough/Route.h"

namespace {

// What the renderer fills of each sheet: every catalogued source, as far as its
// destination lies inside the picture it is cut from.
const std::array<QRegion, 2>& Filled() {
  static const std::array<QRegion, 2> filled = [] {
    std::array<QRegion, 2> f;
    for (const CataloguedPatch& c : PatchCatalogue()) {
      const SpritePatch& p = c.patch;
      const SpriteSheet& sheet = c.sheet == 1 ? kSheet1 : kSheet2;
      // The clipped destination is moved back to its source: for x 10 and sourceX 50 the shift is
      // +40.
      const QRect target(QPoint(0, 0), tk::BuiltInBitmap(c.target).size());
      const QRect landed = QRect(p.x, p.y, p.width, p.height).intersected(target);
      f[size_t(c.sheet - 1)] +=
          landed.translated(p.sourceX - p.x, p.sourceY - p.y).intersected(QRect(0, 0, sheet.width, sheet.height));
    }
    return f;
  }();
  return filled;
}

}  // namespace

void SheetWatch::Watch(Driver& d) {
  Driver* game = &d;
  // The callback holds this object and the driver by pointer, so both must outlive the copying.
  d.game->scenes->pictures().wegs.CopiedFrom = [this, game](const QRect& r) {
    copies_.push_back({{1, r}, route::Where(*game)});
  };
  d.game->scenes->pictures2().wegs2.CopiedFrom = [this, game](const QRect& r) {
    copies_.push_back({{2, r}, route::Where(*game)});
  };
}

std::vector<std::string> SheetWatch::Uncatalogued() const {
  std::vector<std::string> out;
  for (const Copy& c : copies_) {
    // Several patches may cover one rectangle together; a single uncovered pixel gets it reported.
    if (QRegion(c.place.rect).subtracted(Filled()[size_t(c.place.sheet - 1)]).isEmpty()) continue;
    const QRect& r = c.place.rect;
    const std::string line = "sheet " + std::to_string(c.place.sheet) + " at (" + std::to_string(r.x()) + ", " +
                             std::to_string(r.y()) + ") " + std::to_string(r.width()) + " x " +
                             std::to_string(r.height()) + ", in " + c.where;
    if (std::find(out.begin(), out.end(), line) == out.end()) out.push_back(line);
  }
  return out;
}
