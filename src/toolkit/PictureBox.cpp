#include "toolkit/PictureBox.h"

#include <QPainter>

#include "toolkit/Screen.h"
#include "toolkit/Twips.h"

namespace tk {

namespace {

QImage blank(int w, int h, QColor back) {
  QImage image(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
  image.fill(back);
  return image;
}

QPointF at(int x, int y) { return QPointF(px(x) + 0.5, px(y) + 0.5); }

}  // namespace

PictureBox::PictureBox(QWidget* container, QString name, int left, int top, int width, int height,
                       QColor back)
    : Control(container, std::move(name), left, top, width, height), back_(back) {
  surface_ = new ClickSurface(*this, container);
  surface_->paint = [this](QPainter& p) { p.drawImage(0, 0, screenAhead_ ? screen_ : image_); };
  image_ = blank(px(width), px(height), back_);
  attach(surface_);
}

void PictureBox::resized() {
  QImage grown = blank(px(width()), px(height()), back_);
  QPainter(&grown).drawImage(0, 0, image_);
  image_ = grown;
  screenAhead_ = false;
  changed();
}

void PictureBox::setPicture(const QImage& picture) {
  picture_ = picture.convertToFormat(QImage::Format_RGB32);
  if (autoSize_ && !picture_.isNull()) {
    Move(left(), top(), twips(picture_.width()), twips(picture_.height()));
  }
  image_ = blank(px(width()), px(height()), back_);
  QPainter(&image_).drawImage(0, 0, picture_);
  screenAhead_ = false;
  changed();
}

void PictureBox::setBackColor(QColor c) {
  back_ = c;
  if (picture_.isNull()) Cls();
}

QImage PictureBox::shown() const { return screenAhead_ ? screen_ : image_; }

void PictureBox::Cls() {
  if (autoRedraw_) {
    // A picture that fills the box is shared, not copied, until the next drawing.
    if (picture_.size() == QSize(px(width()), px(height()))) {
      image_ = picture_;
    } else {
      image_ = blank(px(width()), px(height()), back_);
      QPainter(&image_).drawImage(0, 0, picture_);
    }
  }
  screenAhead_ = false;
  changed();
}

void PictureBox::Bake() { picture_ = image_; }

void PictureBox::setAutoRedraw(bool on) {
  const bool toTheScreen = autoRedraw_ && !on;
  autoRedraw_ = on;
  if (!toTheScreen || !widget()->isVisible()) return;
  if (Screen* screen = Screen::Of(widget())) screen->ShowFrame();
}

QImage& PictureBox::canvas() {
  if (autoRedraw_) {
    screenAhead_ = false;
    return image_;
  }
  if (!screenAhead_) {
    screen_ = image_.copy();
    screenAhead_ = true;
  }
  return screen_;
}

const QImage& PictureBox::readable() const {
  return (!autoRedraw_ && screenAhead_) ? screen_ : image_;
}

void PictureBox::changed() {
  surface_->update();
  Control::changed();
}

void PictureBox::DrawLine(int x1, int y1, int x2, int y2, QColor color) {
  QPainter p(&canvas());
  p.setPen(QPen(color, 1));
  p.drawLine(at(x1, y1), at(x2, y2));
  p.drawPoint(at(x1, y1));
  changed();
}

void PictureBox::DrawBox(int x1, int y1, int x2, int y2, QColor color, bool filled) {
  QPainter p(&canvas());
  const int l = std::min(px(x1), px(x2)), r = std::max(px(x1), px(x2));
  const int t = std::min(px(y1), px(y2)), b = std::max(px(y1), px(y2));
  if (filled) {
    p.fillRect(QRect(QPoint(l, t), QPoint(r, b)), color);
  } else {
    // With a solid fill style the inside takes the fill colour, as for the circle.
    if (fillSolid_) p.fillRect(QRect(QPoint(l, t), QPoint(r, b)), fill_);
    p.setPen(QPen(color, 1));
    p.drawRect(QRectF(l + 0.5, t + 0.5, r - l, b - t));
  }
  changed();
}

void PictureBox::DrawCircle(int x, int y, int radius, QColor color) {
  QPainter p(&canvas());
  p.setPen(QPen(color, 1));
  if (fillSolid_) p.setBrush(fill_);
  const QPointF centre = at(x, y);
  const double r = radius / double(kTwipsPerPixel);
  p.drawEllipse(centre, r, r);
  changed();
}

int BitBlt(PictureBox& target, int x, int y, int width, int height, const PictureBox& source,
           int sourceX, int sourceY) {
  const QImage& from = source.readable();
  if (from.isNull() || width < 0 || height < 0) return 0;
  QImage& to = target.canvas();
  if (source.CopiedFrom) {
    const QRect landed = QRect(x, y, width, height).intersected(to.rect());
    if (!landed.isEmpty()) source.CopiedFrom(landed.translated(sourceX - x, sourceY - y));
  }
  QPainter p(&to);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(x, y), from, QRect(sourceX, sourceY, width, height));
  target.changed();
  return 1;
}

}  // namespace tk
