#include "toolkit/Bitmaps.h"

#include <QFile>
#include <QHash>

namespace tk {

namespace {

// Decoded once a run: the pictures never change, and a game built afresh (each test, each
// shot of the room tour) then costs no decoding.
QImage load(const QString& path) {
  static QHash<QString, QImage> decoded;
  auto it = decoded.find(path);
  if (it == decoded.end()) {
    QImage image;
    if (QFile::exists(path)) image.load(path);
    it = decoded.insert(path, image);
  }
  return *it;
}

}  // namespace

QImage BuiltInBitmap(int number) { return load(QStringLiteral(":/art/bitmaps/%1.png").arg(number)); }

QImage StoredPicture(const QString& window, const QString& control) {
  return load(QStringLiteral(":/art/%1/%2.png").arg(window, control));
}

}  // namespace tk
