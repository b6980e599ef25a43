#include "toolkit/Form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include "toolkit/Font.h"
#include "toolkit/Twips.h"

namespace tk {

namespace {

// The three frameless kinds are those whose border FormWidget paints itself, so they must match
// the non-zero margins in FrameAround.
Qt::WindowFlags flagsFor(Form::Frame frame) {
  switch (frame) {
    case Form::Frame::ControlBox:
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    case Form::Frame::Caption:
    case Form::Frame::SingleBorder:
    case Form::Frame::DialogBorder:
      return Qt::Window | Qt::FramelessWindowHint;
    case Form::Frame::Sizable:
      break;
  }
  return Qt::Window;
}

constexpr int kDialogFrame = 3, kCaptionHeight = 18;
const QColor kFace(0xC0, 0xC0, 0xC0), kLight(Qt::white), kShadow(0x80, 0x80, 0x80), kDark(Qt::black);
const QColor kCaptionBlue(0x00, 0x00, 0x80);

}  // namespace

// Pixels between the window's edge and its client area. A Caption frame takes 3 + 18 = 21 above
// and 3 on the other sides, so a 200 by 100 client needs a 206 by 124 window.
QMargins FormWidget::FrameAround(Form::Frame frame) {
  switch (frame) {
    case Form::Frame::SingleBorder: return {1, 1, 1, 1};
    case Form::Frame::DialogBorder: return {kDialogFrame, kDialogFrame, kDialogFrame, kDialogFrame};
    case Form::Frame::Caption: return {kDialogFrame, kDialogFrame + kCaptionHeight, kDialogFrame, kDialogFrame};
    default: return {};
  }
}

FormWidget::FormWidget(Form& form) : form_(form), client_(new QWidget(this)) {
  const QMargins around = FrameAround(form_.frame());
  client_->move(around.left(), around.top());
}

// Empty for the other frames, so the hit test in mousePressEvent fails there.
QRect FormWidget::captionBar() const {
  if (form_.frame() != Form::Frame::Caption) return {};
  return {kDialogFrame, kDialogFrame, width() - 2 * kDialogFrame, kCaptionHeight};
}

void FormWidget::paintEvent(QPaintEvent*) {
  const QRect r = rect();
  QPainter p(this);
  if (form_.frame() == Form::Frame::SingleBorder) {
    p.setPen(kDark);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    return;
  }
  if (form_.frame() != Form::Frame::DialogBorder && form_.frame() != Form::Frame::Caption) return;
  // The raised dialog frame: light edges above and to the left, dark ones below and to the
  // right, and a ring of the face colour inside.
  p.fillRect(r, kFace);
  const auto ring = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
    const QRect e = r.adjusted(inset, inset, -inset - 1, -inset - 1);
    p.setPen(topLeft);
    p.drawLine(e.topLeft(), e.topRight());
    p.drawLine(e.topLeft(), e.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(e.bottomLeft(), e.bottomRight());
    p.drawLine(e.topRight(), e.bottomRight());
  };
  ring(0, kFace, kDark);
  ring(1, kLight, kShadow);
  if (form_.frame() != Form::Frame::Caption) return;
  const QRect bar = captionBar();
  p.fillRect(bar, kCaptionBlue);
  p.setPen(Qt::white);
  p.drawText(bar.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
}

void FormWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && captionBar().contains(event->position().toPoint()) && windowHandle()) {
    windowHandle()->startSystemMove();
    return;
  }
  QWidget::mousePressEvent(event);
}

// Accepting the event would let Qt hide the window while shown_ stayed true.
void FormWidget::closeEvent(QCloseEvent* event) {
  // The window decides itself whether it goes.
  event->ignore();
  form_.CloseBox();
}

// Qt passes a key up to here when the focused control has ignored it.
void FormWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    fire(form_.EscapeKey);
    return;
  }
  QWidget::keyPressEvent(event);
}

// FormWidget's constructor asks the form for its frame, so frame_ must be declared before window_
// in the class: members are initialised in declaration order, not in the order of this list.
Form::Form(Screen& screen, QString name, int widthTwips, int heightTwips, Frame frame)
    : screen_(screen),
      name_(std::move(name)),
      frame_(frame),
      window_(std::make_unique<FormWidget>(*this)),
      width_(widthTwips),
      height_(heightTwips) {
  const QMargins around = FormWidget::FrameAround(frame);
  const QSize client(px(width_), px(height_));
  window_->setWindowFlags(flagsFor(frame));
  window_->setFont(gameFont());
  window_->setObjectName(name_);
  if (frame == Frame::Sizable) {
    // The client area grows and shrinks with the window.
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(window_->client());
    window_->resize(client);
  } else {
    window_->setFixedSize(client.grownBy(around));
    window_->client()->setFixedSize(client);
  }
}

Form::~Form() = default;

QWidget* Form::widget() { return window_->client(); }

QWidget* Form::window() { return window_.get(); }

void Form::Load() {
  if (loaded_) return;
  Screen::Operation operation(screen_);
  loaded_ = true;
  systemMenu_ = kSystemMenu;  // a window is made afresh on every load
  OnLoad();
  operation.End();
}

void Form::Show(bool modal) {
  Screen::Operation operation(screen_);
  Load();
  bool waits = false;  // for the player, as a modal window
  if (loaded_) {       // the load step may have unloaded the window again
    if (!shown_) {
      // A modal window is a dialog of the window it is shown over: the window manager
      // minimises and restores the two together, so neither waits alone for the player.
      // Shown without waiting for him, it is a window of its own.
      const Qt::WindowType type = modal ? Qt::Dialog : Qt::Window;
      if (window_->windowType() != type)
        window_->setWindowFlags((window_->windowFlags() & ~Qt::WindowType_Mask) | type);
      if (modal) {
        Form* over = screen_.frontForm(this);
        window_->winId();  // the window exists on the desktop from here on
        window_->windowHandle()->setTransientParent(over ? over->window()->windowHandle() : nullptr);
      }
    }
    if (modal) window_->setWindowModality(Qt::ApplicationModal);
    // A window the game shows is one the player is to see. One he had minimised would come
    // back as an icon, and a desktop without a task bar shows nothing of it.
    if (window_->isMinimized()) window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    if (!shown_) {
      shown_ = true;
      window_->show();
      focusFirst();
      OnResize();
      screen_.Changed();
      screen_.ShowFrame();  // the window is on the screen before anything goes on
    }
    screen_.activate(this);
    waits = modal && shown_;
    if (waits) modalOpen_ = true;
  }
  operation.End();
  if (!waits) return;
  // A modal window is active before it waits for the player.
  screen_.ActivateNow();
  if (!modalOpen_) return;
  ++screen_.waits_;
  screen_.host().runModal(*this);
}

void Form::Hide() {
  Screen::Operation operation(screen_);
  if (shown_) {
    // The window's last frame stays its refresh on the screen before the window goes.
    screen_.Changed();
    screen_.ShowFrame();
    shown_ = false;
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
  }
  endModal();
  screen_.deactivate(this);
  operation.End();
}

bool Form::Unload() {
  if (!loaded_) return true;
  Screen::Operation operation(screen_);
  bool cancel = false;
  OnUnload(cancel);
  if (!cancel) {
    Hide();
    loaded_ = false;
  }
  operation.End();
  return !cancel;
}

void Form::CloseBox() {
  if (hasControlBox()) {
    Unload();
    return;
  }
  fire(WindowManagerClose);
}

void Form::setTabOrder(const std::vector<Control*>& controls) {
  tabOrder_ = controls;
  for (size_t i = 0; i < controls.size(); ++i) {
    controls[i]->widget()->setFocusPolicy(Qt::StrongFocus);
    // Linked pair by pair from the front: A, B, C gives A to B, then B to C.
    if (i > 0) QWidget::setTabOrder(controls[i - 1]->widget(), controls[i]->widget());
  }
}

void Form::focusFirst() {
  for (Control* control : tabOrder_) {
    if (control->visible() && control->enabled()) {
      control->widget()->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void Form::endModal() {
  if (!modalOpen_) return;
  // Cleared before the hook runs, so a second call does nothing.
  modalOpen_ = false;
  if (modalEndHook_) modalEndHook_();
}

void Form::Move(int left, int top) {
  left_ = left;
  top_ = top;
  window_->move(px(left_), px(top_));
}

void Form::Centre() {
  // A form wider than the screen gets a negative left: (9600 - 12000) / 2 = -1200.
  Move((screen_.widthTwips() - width_) / 2, (screen_.heightTwips() - height_) / 2);
}

void Form::setCaption(const QString& caption) {
  caption_ = caption;
  window_->setWindowTitle(caption_);
  window_->update();  // a caption bar of the window's own
}

void Form::setBackColor(QColor colour) {
  QWidget* client = widget();
  // Without this a child widget does not paint its palette's background.
  client->setAutoFillBackground(true);
  QPalette pal = client->palette();
  pal.setColor(QPalette::Window, colour);
  client->setPalette(pal);
  if (shown_) screen_.Changed();
}

void Form::setMaximised(bool on) {
  maximised_ = on;
  window_->setWindowState(on ? Qt::WindowMaximized : Qt::WindowNoState);
}

}  // namespace tk
