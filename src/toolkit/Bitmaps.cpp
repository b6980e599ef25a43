/*
 * Turns a bitmap number, or a window's and a control's name, into a resource path under :/art.
 */
#include "toolkit/Bitmaps.h"

namespace tk {

Picture BuiltInBitmap(int number) { return Picture::Resource(QStringLiteral(":/art/bitmaps/%1.png").arg(number)); }

// "Pictures" and "TravelOpen" give :/art/Pictures/TravelOpen.png.
Picture StoredPicture(const QString& window, const QString& control) {
  return Picture::Resource(QStringLiteral(":/art/%1/%2.png").arg(window, control));
}

}  // namespace tk
