/*
 * Puts off decoding an image file until its pixels are asked for, and can give the size before
 * that. Both results are kept in Pixels for later calls.
 */
#include "toolkit/Picture.h"

#include <QImageReader>

namespace tk {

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
    // Set before the read, so a file that fails to decode leaves a null image and is not tried
    // again.
    p.decoded = true;
    p.image = QImageReader(p.path).read();
  }
  return p.image;
}

QSize Picture::size() const {
  if (!pixels_) return {};
  Pixels& p = *pixels_;
  if (p.decoded) return p.image.size();
  if (!p.sized) {
    p.sized = true;
    p.size = QImageReader(p.path).size();
  }
  return p.size;
}

// Goes by the size alone, so the test does not fill in the image.
bool Picture::isNull() const { return size().isEmpty(); }

bool Picture::decoded() const { return pixels_ && pixels_->decoded; }

}  // namespace tk
