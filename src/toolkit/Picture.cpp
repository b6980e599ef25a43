#include "toolkit/Picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace tk {

namespace {

// The file's kind is named by its suffix: the reader then takes Qt's own decoder for it,
// without loading every image plugin to ask whether it knows the file.
QImageReader reader(const QString& path) {
  return QImageReader(path, QFileInfo(path).suffix().toLatin1());
}

}  // namespace

struct Picture::Pixels {
  QString path;  // empty: drawn, decoded from the start
  QImage image;
  bool decoded = false;
  QSize size;
  bool sized = false;
};

Picture::Picture(QImage pixels) : pixels_(std::make_shared<Pixels>()) {
  pixels_->image = std::move(pixels);
  pixels_->decoded = true;
}

Picture Picture::Resource(const QString& path) {
  auto pixels = std::make_shared<Pixels>();
  pixels->path = path;
  return Picture(std::move(pixels));
}

const QImage& Picture::image() const {
  static const QImage none;
  if (!pixels_) return none;
  Pixels& p = *pixels_;
  if (!p.decoded) {
    p.decoded = true;
    p.image = reader(p.path).read();
  }
  return p.image;
}

QSize Picture::size() const {
  if (!pixels_) return {};
  Pixels& p = *pixels_;
  if (p.decoded) return p.image.size();
  if (!p.sized) {
    p.sized = true;
    p.size = reader(p.path).size();
  }
  return p.size;
}

bool Picture::isNull() const { return size().isEmpty(); }

bool Picture::decoded() const { return pixels_ && pixels_->decoded; }

}  // namespace tk
