#include "toolkit/Control.h"

#include <QMouseEvent>
#include <QPainter>
#include <vector>

#include "toolkit/Screen.h"
#include "toolkit/Twips.h"

namespace tk {

namespace {

int handlersRunning = 0;
std::vector<Handler> afterHandlers;

struct HandlerRunning {
  HandlerRunning() { ++handlersRunning; }
  ~HandlerRunning() { --handlersRunning; }
};

}  // namespace

void fire(const Handler& handler) {
  if (!handler) return;
  try {
    {
      HandlerRunning running;
      handler();
    }
    while (handlersRunning == 0 && !afterHandlers.empty()) {
      const Handler then = std::move(afterHandlers.front());
      afterHandlers.erase(afterHandlers.begin());
      then();
    }
  } catch (...) {
    // What ends the handler's work (the program ended, by the handler or by what followed
    // it) ends what it set going too: nothing of it may run later, in another handler.
    if (handlersRunning == 0) afterHandlers.clear();
    throw;
  }
}

void AfterHandlers(Handler then) {
  if (handlersRunning == 0) then();
  else afterHandlers.push_back(std::move(then));
}

Control::Control(QWidget* container, QString name, int left, int top, int width, int height)
    : container_(container), name_(std::move(name)), left_(left), top_(top), width_(width), height_(height) {}

Control::~Control() = default;  // the widget belongs to its container

void Control::attach(QWidget* widget) {
  widget_ = widget;
  widget_->setObjectName(name_);
  place();
  widget_->setVisible(visible_);
}

namespace {

QRect Pixels(int left, int top, int width, int height) {
  return {px(left), px(top), std::max(0, px(width)), std::max(0, px(height))};
}

}  // namespace

void Control::place() { widget_->setGeometry(Pixels(left_, top_, width_, height_)); }

void Control::Move(int left, int top) { Move(left, top, width_, height_); }

void Control::Move(int left, int top, int width, int height) {
  if (widget_) {
    // The places of a control the player sees moving are the frames of an animation: the
    // last one goes on the screen before the control leaves it.
    const QRect before = widget_->geometry(), after = Pixels(left, top, width, height);
    const QWidget* container = widget_->parentWidget();
    if (after != before && widget_->isVisible() && container &&
        (before.intersects(container->rect()) || after.intersects(container->rect()))) {
      // Told before the fields and the widget change, while the control still stands at its old
      // place.
      if (Screen* screen = Screen::Of(widget_)) screen->Moving(this);
    }
  }
  // Compared before the fields are overwritten; a mere change of place does not call resized().
  const bool sized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (!widget_) return;
  place();
  if (sized) resized();
}

void Control::changed() {
  if (!widget_ || !container_->isVisible()) return;
  if (Screen* screen = Screen::Of(widget_)) screen->Changed();
}

void Control::setVisible(bool on) {
  visible_ = on;
  if (!widget_) return;
  widget_->setVisible(on);
  changed();
}

void Control::setEnabled(bool on) {
  enabled_ = on;
  if (!widget_) return;
  widget_->setEnabled(on);
  changed();
}

void Control::BringToFront() {
  if (!widget_) return;
  widget_->raise();
  changed();
}

ClickSurface::ClickSurface(Control& control, QWidget* parent) : QWidget(parent), control_(control) {
  // Without tracking, Qt reports mouse moves only while a button is held down.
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
  // Qt sends press, release, double click, release; the flag keeps that last release from counting
  // as a second Click.
  if (afterDoubleClick_) {
    afterDoubleClick_ = false;
    return;
  }
  // A release outside the surface, after dragging off it, is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) fire(control_.Click);
}

void ClickSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  // Another button's second press is just a press.
  if (event->button() != Qt::LeftButton) {
    mousePressEvent(event);
    return;
  }
  afterDoubleClick_ = true;
  fire(control_.DblClick);
}

void ClickSurface::mouseMoveEvent(QMouseEvent*) { fire(control_.MouseMove); }

}  // namespace tk
