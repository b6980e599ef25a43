#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

namespace tk {

using Handler = std::function<void()>;

// Runs an event handler if the game gave the control one. Every handler runs to its end
// before what it set going on the desktop (a window's activation) follows.
void fire(const Handler& handler);
// Runs `then` once no handler is running any more: at once outside of them.
void AfterHandlers(Handler then);

// What every control has: a name, a place and size in twips within its container, and its
// own visible and enabled flags (tests read these, not the widget's, so they hold headless).
class Control {
 public:
  Control(QWidget* container, QString name, int left, int top, int width, int height);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const QString& name() const { return name_; }
  QWidget* widget() const { return widget_; }

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void Move(int left, int top);
  void Move(int left, int top, int width, int height);
  void setLeft(int v) { Move(v, top_); }
  void setTop(int v) { Move(left_, v); }
  void setWidth(int v) { Move(left_, top_, v, height_); }
  void setHeight(int v) { Move(left_, top_, width_, v); }

  bool visible() const { return visible_; }
  void setVisible(bool on);
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);

  // Brings the control in front of its siblings.
  void BringToFront();

  // Mouse events, raised by the platform on a player's input and by the test driver alike.
  Handler Click, DblClick, MouseDown, MouseUp, MouseMove;

 protected:
  // Called by subclasses once they made their widget.
  void attach(QWidget* widget);
  virtual void resized() {}
  // What the control shows has changed: the next frame puts it on the screen.
  void changed();

 private:
  void place();

  QWidget* container_;
  QWidget* widget_ = nullptr;
  QString name_;
  int left_, top_, width_, height_;
  bool visible_ = true, enabled_ = true;
};

// A widget that raises the mouse events of its control in the platform's order:
// MouseDown, MouseUp, Click; on a double click MouseDown, MouseUp, Click, DblClick, MouseUp.
// Any button presses and releases; a click and a double click are the left button's.
class ClickSurface : public QWidget {
  Q_OBJECT
 public:
  ClickSurface(Control& control, QWidget* parent);
  std::function<void(QPainter&)> paint;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;

 private:
  Control& control_;
  bool afterDoubleClick_ = false;
};

}  // namespace tk
