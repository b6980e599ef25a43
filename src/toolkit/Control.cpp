#include "toolkit/Control.h"

#include <QMouseEvent>
#include <QPainter>

#include "toolkit/Twips.h"

namespace tk {

Control::Control(QWidget* container, QString name, int left, int top, int width, int height)
    : container_(container), name_(std::move(name)), left_(left), top_(top), width_(width), height_(height) {}

Control::~Control() = default;  // the widget belongs to its container

void Control::attach(QWidget* widget) {
  widget_ = widget;
  widget_->setObjectName(name_);
  place();
  widget_->setVisible(visible_);
}

void Control::place() {
  if (widget_) widget_->setGeometry(px(left_), px(top_), std::max(0, px(width_)), std::max(0, px(height_)));
}

void Control::Move(int left, int top) { Move(left, top, width_, height_); }

void Control::Move(int left, int top, int width, int height) {
  const bool sized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  place();
  if (sized) resized();
}

void Control::setVisible(bool on) {
  visible_ = on;
  if (widget_) widget_->setVisible(on);
}

void Control::setEnabled(bool on) {
  enabled_ = on;
  if (widget_) widget_->setEnabled(on);
}

void Control::BringToFront() {
  if (widget_) widget_->raise();
}

ClickSurface::ClickSurface(Control& control, QWidget* parent) : QWidget(parent), control_(control) {
  setMouseTracking(true);
}

void ClickSurface::paintEvent(QPaintEvent*) {
  if (!paint) return;
  QPainter painter(this);
  paint(painter);
}

void ClickSurface::mousePressEvent(QMouseEvent*) { fire(control_.MouseDown); }

void ClickSurface::mouseReleaseEvent(QMouseEvent* event) {
  fire(control_.MouseUp);
  if (afterDoubleClick_) {
    afterDoubleClick_ = false;
    return;
  }
  if (rect().contains(event->position().toPoint())) fire(control_.Click);
}

void ClickSurface::mouseDoubleClickEvent(QMouseEvent*) {
  afterDoubleClick_ = true;
  fire(control_.DblClick);
}

void ClickSurface::mouseMoveEvent(QMouseEvent*) { fire(control_.MouseMove); }

}  // namespace tk
