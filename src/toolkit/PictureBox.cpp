/*
 * Keeps a box's drawing in layers: picture_ is the decoded background, image_ adds the persistent
 * drawing, and screen_ is a copy that takes drawing made while persistent drawing is off. A new
 * picture, or a clear with persistent drawing on, only marks image_ as pending, and makeImage
 * builds it at the next paint, read or drawing. The drawing methods and BitBlt take their target
 * from canvas() and end in changed(), which asks for a repaint. While screenAhead_ is set, the box
 * is painted from screen_.
 */
#include "toolkit/PictureBox.h"

#include <QPainter>

#include "toolkit/Screen.h"
#include "toolkit/Twips.h"

namespace tk {

namespace {

// Sizes are raised to at least 1 by 1, because a QImage with no width or height is null and cannot
// be painted on.
QImage blank(int w, int h, QColor back) {
  QImage image(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
  image.fill(back);
  return image;
}

// The half pixel moves the point to the pixel's centre: 30 twips are pixel 2, so the result is
// 2.5.
QPointF at(int x, int y) { return QPointF(px(x) + 0.5, px(y) + 0.5); }

}  // namespace

PictureBox::PictureBox(QWidget* container, QString name, int left, int top, int width, int height,
                       QColor back)
    : Control(container, std::move(name), left, top, width, height), back_(back) {
  surface_ = new ClickSurface(*this, container);
  surface_->paint = [this](QPainter& p) {
    makeImage();
    p.drawImage(0, 0, screenAhead_ ? screen_ : image_);
  };
  startImageFromPicture();
  attach(surface_);
}

void PictureBox::startImageFromPicture() {
  image_ = QImage();
  imagePending_ = true;
  // The colour is recorded now, so a setBackColor made before the image is built does not alter a
  // background already due.
  pendingBack_ = back_;
  pendingSize_ = QSize(px(width()), px(height()));
  pendingClip_ = pendingSize_;
}

void PictureBox::makeImage() const {
  if (!imagePending_) return;
  imagePending_ = false;
  const QImage& pixels = picture();
  // A picture that fills the box is shared, not copied, until the next drawing.
  if (!pixels.isNull() && pixels.size() == pendingSize_ && pendingClip_ == pendingSize_) {
    image_ = pixels;
    return;
  }
  image_ = blank(pendingSize_.width(), pendingSize_.height(), pendingBack_);
  // Drawn unscaled from the top left. With a box 100 pixels wide and a clip 60 wide, the columns
  // from 60 on keep the back colour.
  if (!pixels.isNull()) QPainter(&image_).drawImage(QPoint(0, 0), pixels, QRect(QPoint(0, 0), pendingClip_));
}

const QImage& PictureBox::picture() const {
  if (!pictureReady_) {
    picture_ = lasting_.image().convertToFormat(QImage::Format_RGB32);
    pictureReady_ = true;
  }
  return picture_;
}

const QImage& PictureBox::image() const {
  makeImage();
  return image_;
}

void PictureBox::resized() {
  const QSize box(px(width()), px(height()));
  // A pending image holds no drawing yet, so new sizes are enough. If the back colour has changed,
  // the old area and the added one need different colours, so the image is built first and copied
  // onto a new background.
  if (imagePending_ && pendingBack_ == back_) {
    // Grown or cut later, the image still shows the picture as far as the box then reached.
    pendingSize_ = box;
    // The clip only shrinks: a box cut from 100 to 60 pixels and grown to 100 again shows 60
    // columns of picture.
    pendingClip_ = pendingClip_.boundedTo(box);
  } else {
    makeImage();
    QImage grown = blank(box.width(), box.height(), back_);
    QPainter(&grown).drawImage(0, 0, image_);
    image_ = grown;
  }
  screenAhead_ = false;
  changed();
}

void PictureBox::setPicture(Picture picture) {
  lasting_ = std::move(picture);
  picture_ = QImage();
  pictureReady_ = false;
  if (autoSize_ && !lasting_.isNull()) {
    const QSize size = lasting_.size();
    Move(left(), top(), twips(size.width()), twips(size.height()));
  }
  // Comes after Move, so that the recorded size is the one just set from the picture.
  startImageFromPicture();
  screenAhead_ = false;
  changed();
}

void PictureBox::setBackColor(QColor c) {
  back_ = c;
  if (lasting_.isNull()) Cls();
}

QImage PictureBox::shown() const {
  makeImage();
  return screenAhead_ ? screen_ : image_;
}

void PictureBox::Cls() {
  // With persistent drawing off, image_ keeps what was drawn on it and only the screen layer goes.
  if (autoRedraw_) startImageFromPicture();
  screenAhead_ = false;
  changed();
}

void PictureBox::Bake() {
  makeImage();
  lasting_ = Picture(image_);
  // image_ is already RGB32, so it serves as the decoded picture without a conversion. Later
  // clears return to this drawing.
  picture_ = image_;
  pictureReady_ = true;
}

void PictureBox::setAutoRedraw(bool on) {
  const bool toTheScreen = autoRedraw_ && !on;
  autoRedraw_ = on;
  if (!toTheScreen || !widget()->isVisible()) return;
  if (Screen* screen = Screen::Of(widget())) screen->ShowFrame();
}

QImage& PictureBox::canvas() {
  makeImage();
  if (autoRedraw_) {
    // Screen-only drawing is given up here, or it would go on covering what is about to be drawn
    // on image_.
    screenAhead_ = false;
    return image_;
  }
  if (!screenAhead_) {
    // Only the first drawing makes the copy; later ones find screenAhead_ set and add to it,
    // leaving image_ untouched.
    screen_ = image_.copy();
    screenAhead_ = true;
  }
  return screen_;
}

const QImage& PictureBox::readable() const {
  makeImage();
  // Once persistent drawing is on again, copies read image_, even if the screen layer is still the
  // one painted.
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
  // Marks the start even when both ends fall on the same point.
  p.drawPoint(at(x1, y1));
  changed();
}

void PictureBox::DrawBox(int x1, int y1, int x2, int y2, QColor color, bool filled) {
  QPainter p(&canvas());
  const int l = std::min(px(x1), px(x2)), r = std::max(px(x1), px(x2));
  const int t = std::min(px(y1), px(y2)), b = std::max(px(y1), px(y2));
  if (filled) {
    // A QRect made from two corners includes both: l = 2 and r = 5 fill four columns.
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
  // Not rounded to whole pixels: 100 twips give about 6.67, where px would give 7.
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
    // Shifts the landed part back into source pixels: a copy to x = -10 from sourceX 64 lands from
    // 0 on and is reported from 74.
    if (!landed.isEmpty()) source.CopiedFrom(landed.translated(sourceX - x, sourceY - y));
  }
  QPainter p(&to);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(x, y), from, QRect(sourceX, sourceY, width, height));
  target.changed();
  return 1;
}

}  // namespace tk
