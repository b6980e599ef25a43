#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

namespace tk {

// A picture as a window holds it. One compiled into the program is only its name until its
// pixels are first wanted (painted, read, copied or drawn on); then it is decoded, once for
// every copy of it: copies share the picture. A drawn or copied picture has its pixels from
// the start.
class Picture {
 public:
  Picture() = default;  // no picture
  explicit Picture(QImage pixels);
  // The picture compiled in at this resource path.
  static Picture Resource(const QString& path);

  // The pixels, decoded now if they are not yet.
  const QImage& image() const;
  operator const QImage&() const { return image(); }  // a picture is read as its pixels
  QImage convertToFormat(QImage::Format format) const { return image().convertToFormat(format); }

  // Known without decoding: a compiled-in picture reads only its header.
  QSize size() const;
  bool isNull() const;

  bool decoded() const;

 private:
  struct Pixels;
  explicit Picture(std::shared_ptr<Pixels> pixels) : pixels_(std::move(pixels)) {}
  std::shared_ptr<Pixels> pixels_;
};

}  // namespace tk
