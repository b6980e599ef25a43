#include "toolkit/Form.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "toolkit/Font.h"
#include "toolkit/Twips.h"

namespace tk {

void FormWidget::closeEvent(QCloseEvent* event) {
  // The window decides itself whether it goes: its unload step may cancel.
  event->ignore();
  onClose_();
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (onEscape_) onEscape_();
    return;
  }
  QWidget::keyPressEvent(event);
}

namespace {

Qt::WindowFlags flagsFor(Form::Frame frame) {
  switch (frame) {
    case Form::Frame::None:
      return Qt::Window | Qt::FramelessWindowHint;
    case Form::Frame::Dialog:
    case Form::Frame::Caption:
      break;
  }
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

}  // namespace

Form::Form(Screen& screen, QString name, int widthTwips, int heightTwips, Frame frame)
    : screen_(screen),
      name_(std::move(name)),
      widget_(std::make_unique<FormWidget>([this] { CloseBox(); },
                                           [this] {
                                             if (EscapeKey) EscapeKey();
                                           })),
      width_(widthTwips),
      height_(heightTwips) {
  widget_->setWindowFlags(flagsFor(frame));
  widget_->setFixedSize(px(width_), px(height_));
  widget_->setFont(gameFont());
  widget_->setObjectName(name_);
}

Form::~Form() = default;

void Form::Load() {
  if (loaded_) return;
  loaded_ = true;
  systemMenu_ = kSystemMenu;  // a window is made afresh on every load
  OnLoad();
}

void Form::Show(bool modal) {
  Load();
  if (!loaded_) return;  // the load step unloaded the window again
  if (modal) widget_->setWindowModality(Qt::ApplicationModal);
  if (!shown_) {
    shown_ = true;
    widget_->show();
    OnResize();
  }
  screen_.activate(this);
  if (modal && shown_) {
    modalOpen_ = true;
    screen_.host().runModal(*this);
  }
}

void Form::Hide() {
  if (shown_) {
    shown_ = false;
    widget_->hide();
    widget_->setWindowModality(Qt::NonModal);
  }
  endModal();
  screen_.deactivate(this);
}

bool Form::Unload() {
  if (!loaded_) return true;
  bool cancel = false;
  OnUnload(cancel);
  if (cancel) return false;
  Hide();
  loaded_ = false;
  return true;
}

void Form::endModal() {
  if (!modalOpen_) return;
  modalOpen_ = false;
  if (modalEndHook_) modalEndHook_();
}

void Form::Move(int left, int top) {
  left_ = left;
  top_ = top;
  widget_->move(px(left_), px(top_));
}

void Form::Centre() {
  Move((screen_.widthTwips() - width_) / 2, (screen_.heightTwips() - height_) / 2);
}

void Form::setCaption(const QString& caption) {
  caption_ = caption;
  widget_->setWindowTitle(caption_);
}

void Form::setBackColor(QColor colour) {
  widget_->setAutoFillBackground(true);
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::Window, colour);
  widget_->setPalette(pal);
}

void Form::setMaximised(bool on) {
  maximised_ = on;
  widget_->setWindowState(on ? Qt::WindowMaximized : Qt::WindowNoState);
}

}  // namespace tk
