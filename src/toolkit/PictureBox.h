#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

#include "toolkit/Control.h"
#include "toolkit/Picture.h"

namespace tk {

// A picture box with the platform's two layers: the picture (the lasting background) and,
// while persistent drawing is on, the persistent image (the picture plus everything drawn
// since the last clear), from which the box is painted. Drawing made while persistent
// drawing is off lands only on the screen and goes with the next clear. Drawing positions
// are in twips; child controls (hotspots, curtains, the scene box) lie on top. The picture
// is decoded, and the persistent image made from it, only when they are first wanted:
// painted, drawn on, copied from or read.
class PictureBox : public Control {
 public:
  PictureBox(QWidget* container, QString name, int left, int top, int width, int height,
             QColor back = Qt::white);

  QWidget* inside() const { return widget(); }  // container for child controls

  const QImage& picture() const;
  // The picture as the box holds it, not decoded unless it was already.
  const Picture& heldPicture() const { return lasting_; }
  void setPicture(Picture picture);
  void setPicture(const QImage& picture) { setPicture(Picture(picture)); }
  // Sizes the box to its picture on every assignment (the platform's AutoSize).
  void setAutoSize(bool on) { autoSize_ = on; }

  bool autoRedraw() const { return autoRedraw_; }
  // Switching persistent drawing off puts the persistent image on the screen as a frame.
  void setAutoRedraw(bool on);

  const QImage& image() const;  // the persistent image
  QImage shown() const;         // what the box shows on the screen

  void Cls();
  void Bake();  // the persistent image becomes the picture

  QColor backColor() const { return back_; }
  void setBackColor(QColor c);
  void setFillColor(QColor c) { fill_ = c; }
  void setFillSolid(bool solid) { fillSolid_ = solid; }

  // The platform's drawing, in twips of this box.
  void DrawLine(int x1, int y1, int x2, int y2, QColor color);
  void DrawBox(int x1, int y1, int x2, int y2, QColor color, bool filled);
  void DrawCircle(int x, int y, int radius, QColor color);

  // Told of every rectangle BitBlt copies out of this box, in its pixels: the part that
  // lands inside the target. The tests watch the sprite sheets with it.
  std::function<void(const QRect&)> CopiedFrom;

  // BitBlt with SRCCOPY from another box, in pixels; clipped to both. Returns 0 on failure.
  friend int BitBlt(PictureBox& target, int x, int y, int width, int height,
                    const PictureBox& source, int sourceX, int sourceY);

 protected:
  void resized() override;

 private:
  QImage& canvas();  // where drawing lands now
  const QImage& readable() const;
  void changed();
  // The persistent image becomes the picture on the back colour, made when next wanted.
  void startImageFromPicture();
  void makeImage() const;

  Picture lasting_;         // the picture as given or baked
  mutable QImage picture_;  // its pixels, once wanted
  mutable bool pictureReady_ = false;
  mutable QImage image_;
  mutable bool imagePending_ = false;
  QColor pendingBack_;
  QSize pendingSize_;  // the box's size in pixels when the image was last due
  QSize pendingClip_;  // the part of the picture that the persistent image shows
  QImage screen_;
  bool screenAhead_ = false;  // the screen holds drawing made while persistent drawing was off
  bool autoRedraw_ = false, autoSize_ = false, fillSolid_ = false;
  QColor back_, fill_ = Qt::black;
  ClickSurface* surface_;
};

int BitBlt(PictureBox& target, int x, int y, int width, int height, const PictureBox& source,
           int sourceX, int sourceY);

}  // namespace tk
