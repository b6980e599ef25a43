#include "toolkit/Bitmaps.h"

#include <QFile>

namespace tk {

namespace {

QImage load(const QString& path) {
  QImage image;
  if (QFile::exists(path)) image.load(path);
  return image;
}

}  // namespace

QImage BuiltInBitmap(int number) { return load(QStringLiteral(":/art/bitmaps/%1.png").arg(number)); }

QImage StoredPicture(const QString& window, const QString& control) {
  return load(QStringLiteral(":/art/%1/%2.png").arg(window, control));
}

}  // namespace tk
