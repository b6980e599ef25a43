/*
 * Builds the game's controls on top of Qt widgets and keeps what the game reads in step with what
 * the widget shows. Picture, label and line paint through a callback on a ClickSurface; the others
 * wrap a standard Qt widget and turn its signals or keys into the control's handlers. Each
 * constructor makes its widget, sets it up and then hands it to attach. Input from the player and
 * assignments from game code meet in the same stored values, which are updated before a handler
 * runs, so that a handler reads the new state.
 */
#include "toolkit/Controls.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "toolkit/Screen.h"
#include "toolkit/Twips.h"

namespace tk {

Image::Image(QWidget* container, QString name, int left, int top, int width, int height)
    : Control(container, std::move(name), left, top, width, height) {
  surface_ = new ClickSurface(*this, container);
  // The callback reads picture_ at each paint, so replacing the picture needs only an update. It
  // is drawn unscaled: whatever reaches past the control's size is cut off.
  surface_->paint = [this](QPainter& p) { p.drawImage(0, 0, picture_.image()); };
  attach(surface_);
}

void Image::setPicture(Picture picture) {
  picture_ = std::move(picture);
  surface_->update();
  changed();
}

Label::Label(QWidget* container, QString name, int left, int top, int width, int height,
             QString caption, bool transparent)
    : Control(container, std::move(name), left, top, width, height), caption_(std::move(caption)) {
  surface_ = new ClickSurface(*this, container);
  // Transparency is copied into the callback and stays fixed for the label's life, while the
  // caption is read afresh at each paint.
  surface_->paint = [this, transparent](QPainter& p) {
    if (!transparent) p.fillRect(surface_->rect(), surface_->palette().window());
    if (!caption_.isEmpty()) p.drawText(surface_->rect(), Qt::AlignLeft | Qt::AlignTop, caption_);
  };
  attach(surface_);
}

void Label::setCaption(const QString& caption) {
  caption_ = caption;
  surface_->update();
  changed();
}

namespace {

class Button : public QPushButton {
 public:
  Button(Control& control, QWidget* parent) : QPushButton(parent), control_(control) {
    // Click is looked up when the button is pressed, not here, so the game can assign it after
    // construction.
    QObject::connect(this, &QPushButton::clicked, [this] { fire(control_.Click); });
  }

 private:
  Control& control_;
};

}  // namespace

CommandButton::CommandButton(QWidget* container, QString name, int left, int top, int width,
                             int height, QString caption, QColor back)
    : Control(container, std::move(name), left, top, width, height), caption_(std::move(caption)) {
  button_ = new Button(*this, container);
  button_->setText(caption_);
  // A click on the button leaves the keyboard focus where it was, for example in a text box.
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setAutoDefault(true);  // Enter presses the button that has the focus
  QPalette pal = button_->palette();
  pal.setColor(QPalette::Button, back);
  button_->setPalette(pal);
  button_->setAutoFillBackground(true);
  attach(button_);
}

void CommandButton::setCaption(const QString& caption) {
  caption_ = caption;
  button_->setText(caption_);
  changed();
}

Frame::Frame(QWidget* container, QString name, int left, int top, int width, int height, QString caption)
    : Control(container, std::move(name), left, top, width, height) {
  box_ = new QGroupBox(caption, container);
  attach(box_);
}

// Option buttons that should exclude one another take this widget as their container, because Qt's
// automatic exclusion works among siblings of one parent.
QWidget* Frame::inside() const { return box_; }

OptionButton::OptionButton(QWidget* container, QString name, int left, int top, int width,
                           int height, QString caption)
    : Control(container, std::move(name), left, top, width, height), caption_(std::move(caption)) {
  button_ = new QRadioButton(caption_, container);
  button_->setFocusPolicy(Qt::NoFocus);
  QObject::connect(button_, &QRadioButton::clicked, [this] {
    // Qt reports a click on an already chosen button too, so Click runs again then, with the value
    // still true.
    value_ = true;
    fire(Click);
  });
  // This catches the change nobody clicked: when a sibling is chosen, Qt unchecks this button and
  // its value falls to false without a Click.
  QObject::connect(button_, &QRadioButton::toggled, [this](bool on) { value_ = on; });
  attach(button_);
}

void OptionButton::setValue(bool on) {
  value_ = on;
  // An exclusive group will not let its chosen button go by itself.
  const bool exclusive = button_->autoExclusive();
  if (!on) button_->setAutoExclusive(false);
  // Qt emits toggled here but not clicked, so an assignment from code never runs this button's
  // Click. With true, exclusion is still on and the siblings are cleared through their own toggled
  // signals.
  button_->setChecked(on);
  button_->setAutoExclusive(exclusive);
  changed();
}

void OptionButton::setCaption(const QString& caption) {
  caption_ = caption;
  button_->setText(caption_);
  changed();
}

namespace {

class Edit : public QLineEdit {
 public:
  Edit(TextBox& box, QWidget* parent) : QLineEdit(parent), box_(box) {}

 protected:
  // Turns a Qt key into a character code: Backspace gives 8, Enter 13, and a printable character
  // its own code, so "a" gives 97. Those go to TypeKey instead of QLineEdit, which lets KeyPress
  // see them before the text changes.
  void keyPressEvent(QKeyEvent* event) override {
    int key = 0;
    if (event->key() == Qt::Key_Backspace) key = 8;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) key = 13;
    else if (event->text().size() == 1 && event->text().at(0).isPrint()) key = event->text().at(0).unicode();
    // Other keys are the window's: Escape goes on to its cancel button.
    if (key == 0) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    box_.TypeKey(key);
  }

 private:
  TextBox& box_;
};

}  // namespace

TextBox::TextBox(QWidget* container, QString name, int left, int top, int width, int height, int maxLength)
    : Control(container, std::move(name), left, top, width, height), maxLength_(maxLength) {
  edit_ = new Edit(*this, container);
  // Needs edit_, so it follows the widget's creation.
  setMaxLength(maxLength);
  attach(edit_);
}

QString TextBox::text() const { return edit_->text(); }
void TextBox::setText(const QString& text) {
  edit_->setText(text);
  changed();
}

void TextBox::setMaxLength(int n) {
  maxLength_ = n;
  // Zero or less means no limit of the game's own: the widget gets 32767, Qt's default, while
  // maxLength() still returns the number given.
  edit_->setMaxLength(n > 0 ? n : 32767);
}

void TextBox::SetFocus() { edit_->setFocus(); }

void TextBox::TypeKey(int keyAscii) {
  // The code is passed by reference, so the handler can replace a key as well as swallow it: 97
  // changed to 65 types "A".
  if (KeyPress) KeyPress(keyAscii);
  if (keyAscii == 0) return;
  // Codes below 32 other than 8 change nothing in the text: Enter's 13 is only for KeyPress.
  if (keyAscii == 8) edit_->backspace();
  else if (keyAscii >= 32) edit_->insert(QString(QChar(keyAscii)));
}

namespace {

// A press on an arrow steps at once and goes on stepping until its release; a thumb drags
// until its release. When a step or a drag opened a box or a modal window, the release went
// there: the press ends with the box, or the bar would go on walking the hero by itself.
class PressedBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 private:
  void mousePressEvent(QMouseEvent* e) override {
    // Handlers run inside the base call, so a count that differs afterwards means one of them
    // waited for the player meanwhile.
    const int waits = waitsSoFar();
    QScrollBar::mousePressEvent(e);
    if (waitsSoFar() != waits) endPress(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const int waits = waitsSoFar();
    QScrollBar::mouseMoveEvent(e);
    if (waitsSoFar() != waits) endPress(e);
  }
  int waitsSoFar() const {
    const Screen* screen = Screen::Of(this);
    return screen ? screen->waitsForThePlayer() : 0;
  }
  void endPress(const QMouseEvent* e) {
    // The made-up release goes straight to the base class, at the position of the event just
    // handled. It stops the arrow's repeat; after a drag it also emits sliderReleased, and so runs
    // Change.
    QMouseEvent release(QEvent::MouseButtonRelease, e->position(), e->scenePosition(), e->globalPosition(),
                        Qt::LeftButton, Qt::NoButton, e->modifiers());
    QScrollBar::mouseReleaseEvent(&release);
  }
};

}  // namespace

ScrollBar::ScrollBar(QWidget* container, QString name, int left, int top, int width, int height,
                     Orientation o)
    : Control(container, std::move(name), left, top, width, height) {
  bar_ = new PressedBar(o == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical, container);
  // Without tracking, Qt reports a drag through sliderMoved and not as a run of value changes,
  // which keeps Scroll and Change apart.
  bar_->setTracking(false);
  bar_->setSingleStep(1);
  bar_->setPageStep(1);
  bar_->setFocusPolicy(Qt::NoFocus);
  show();
  QObject::connect(bar_, &QScrollBar::sliderMoved, [this](int v) { DragTo(v); });
  QObject::connect(bar_, &QScrollBar::sliderReleased, [this] { Release(); });
  QObject::connect(bar_, &QScrollBar::valueChanged, [this](int v) {
    // Arrow and page steps by the player arrive here. Drags are left to DragTo and Release, and a
    // value already stored raises nothing.
    if (!bar_->isSliderDown() && v != value_) {
      value_ = v;
      fire(Change);
    }
  });
  attach(bar_);
}

void ScrollBar::show() {
  // Pushing the stored state into the bar must not look like a player's step, so its signals are
  // held back; the callers decide which handler to run.
  const QSignalBlocker quiet(bar_);
  bar_->setRange(min_, max_);
  bar_->setValue(value_);
  changed();
}

void ScrollBar::setValue(int v) {
  // The bounds are sorted first because std::clamp requires low before high, and the game may set
  // a minimum above the maximum. With 0 and 10, assigning 15 stores 10; assigning 15 again changes
  // nothing and runs no Change.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (v == value_) return;
  value_ = v;
  show();
  fire(Change);
}

void ScrollBar::setMin(int v) {
  min_ = v;
  show();
  // Brings the value into the new range: at value 0, a minimum of 5 moves it to 5 and runs Change
  // once. A value still in range runs nothing.
  setValue(value_);
}

void ScrollBar::setMax(int v) {
  max_ = v;
  show();
  setValue(value_);
}

// Zero counts as a step up. At either end the clamp gives back the same value, so no Change runs.
void ScrollBar::ArrowClick(int direction) { setValue(value_ + (direction < 0 ? -1 : 1)); }

void ScrollBar::DragTo(int v) {
  v = std::clamp(v, min_, max_);
  value_ = v;
  show();
  // Scroll runs for every drag report, even if the value is the same as before.
  fire(Scroll);
}

// The value was stored during the drag, so Change runs here without a comparison, even if the
// thumb came back to where it started.
void ScrollBar::Release() { fire(Change); }

// The control's box spans both points in whichever order they come, plus the line's width. A level
// line from 300 to 900 is 600 twips and its width long, and still has a height to be painted in.
Line::Line(QWidget* container, QString name, int x1, int y1, int x2, int y2, QColor color, int widthPixels)
    : Control(container, std::move(name), std::min(x1, x2), std::min(y1, y2),
              std::abs(x2 - x1) + widthPixels * kTwipsPerPixel, std::abs(y2 - y1) + widthPixels * kTwipsPerPixel) {
  surface_ = new ClickSurface(*this, container);
  // The end points are made relative to the box's corner and copied into the callback, so moving
  // the control carries the line along.
  const QPoint a(px(x1 - left()), px(y1 - top())), b(px(x2 - left()), px(y2 - top()));
  surface_->paint = [this, a, b, color, widthPixels](QPainter& p) {
    // A level or upright line is a band of its width; a slanted one a pen of that width.
    if (a.x() == b.x() || a.y() == b.y()) {
      p.fillRect(surface_->rect(), color);
      return;
    }
    p.setPen(QPen(color, widthPixels));
    p.drawLine(a, b);
  };
  // Mouse events pass through to what lies beneath, so a line does not block a click area.
  surface_->setAttribute(Qt::WA_TransparentForMouseEvents);
  attach(surface_);
}

}  // namespace tk
