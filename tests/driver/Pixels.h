#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>

// Where two pictures differ: the bounding box of the pixels that do and how many they are,
// compared where the two overlap. A picture of the scene against one with the hero drawn
// over it: where he stands, and how much of him shows.
struct PixelDifference {
  QRect box;
  int count = 0;
};

inline PixelDifference Difference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  const int width = std::min(x.width(), y.width()), height = std::min(x.height(), y.height());
  int left = width, right = -1, top = height, bottom = -1;
  PixelDifference d;
  for (int row = 0; row < height; ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < width; ++col) {
      if (p[col] == q[col]) continue;
      ++d.count;
      left = std::min(left, col);
      right = std::max(right, col);
      top = std::min(top, row);
      bottom = std::max(bottom, row);
    }
  }
  if (d.count > 0) d.box = QRect(QPoint(left, top), QPoint(right, bottom));
  return d;
}
