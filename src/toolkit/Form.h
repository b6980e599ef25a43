#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/Screen.h"

namespace tk {

class FormWidget;

// A window of the game. Sizes are client sizes in twips; the controls fill them.
// Load runs the load step once; Show loads first; Unload runs the unload step, which may
// cancel. A modal Show returns when the window is hidden or unloaded.
class Form {
 public:
  // How a window is framed. One with a control box has the window manager's title bar with
  // its close box. One without has no close box: it draws its frame itself, with a caption
  // bar when it has a caption.
  enum class Frame {
    ControlBox,    // the window manager's title bar: caption, control menu, close box
    Caption,       // a dialog frame with a caption bar and no box in it
    SingleBorder,  // no caption bar; a thin black line around the window
    DialogBorder,  // no caption bar; a raised dialog frame around the window
    Sizable,       // the window manager's title bar with every box, and a border to size by
  };

  Form(Screen& screen, QString name, int widthTwips, int heightTwips, Frame frame = Frame::ControlBox);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const QString& name() const { return name_; }
  Screen& screen() { return screen_; }
  QWidget* widget();  // the client area, the controls' container
  QWidget* window();  // the window as the desktop has it

  void Load();
  void Show(bool modal = false);
  void Hide();
  bool Unload();  // false if the unload step cancelled

  bool loaded() const { return loaded_; }
  bool shown() const { return shown_; }
  bool modalOpen() const { return modalOpen_; }

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void Move(int left, int top);
  void Centre();

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);

  // The window's background colour.
  void setBackColor(QColor colour);

  bool maximised() const { return maximised_; }
  void setMaximised(bool on);

  Frame frame() const { return frame_; }
  bool hasControlBox() const { return frame_ == Frame::ControlBox || frame_ == Frame::Sizable; }

  // The window manager's close: its close box, its menu entry, its key. A window with a
  // control box unloads, and its unload step may cancel. A window without one was never
  // meant to be closed: it does what the game gives it in WindowManagerClose and nothing
  // otherwise, so the player keeps the window's own way on.
  void CloseBox();
  Handler WindowManagerClose;

  // What the Escape key does in this window: nothing unless the game gives it a handler.
  Handler EscapeKey;

  // The tab order of the window's controls. The first one that can take the focus has it
  // when the window opens; controls outside the order take no focus.
  void setTabOrder(const std::vector<Control*>& controls);

  // The window's control menu, entry by entry; a dialog may trim it. The window manager
  // draws its own menu on this desktop, so the trim shows only here.
  std::vector<QString>& systemMenu() { return systemMenu_; }

  // The host's modal loop learns here when the window is hidden or unloaded.
  void setModalEndHook(std::function<void()> hook) { modalEndHook_ = std::move(hook); }

 protected:
  virtual void OnLoad() {}
  virtual void OnActivate() {}
  virtual void OnResize() {}
  virtual void OnUnload(bool& cancel) { (void)cancel; }

 private:
  friend class Screen;
  void endModal();
  void focusFirst();

  Screen& screen_;
  QString name_;
  Frame frame_;
  std::unique_ptr<FormWidget> window_;
  QString caption_;
  int left_ = 0, top_ = 0, width_, height_;
  bool loaded_ = false, shown_ = false, modalOpen_ = false, maximised_ = false;
  std::vector<Control*> tabOrder_;
  std::function<void()> modalEndHook_;
  static inline const std::vector<QString> kSystemMenu{"Restore", "Move", "Size", "Minimize", "Maximize", "", "Close"};
  std::vector<QString> systemMenu_ = kSystemMenu;
};

// The top level of a window: the client area inside its frame. A window manager's frame
// brings a close box, so windows without a control box draw their frame themselves: a thin
// line, a raised dialog frame, a caption bar to move the window by. The window manager's
// close and the Escape key go to the form.
class FormWidget : public QWidget {
  Q_OBJECT
 public:
  explicit FormWidget(Form& form);

  Form& form() const { return form_; }
  QWidget* client() const { return client_; }
  // What the window draws around its client area, in pixels.
  static QMargins FrameAround(Form::Frame frame);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;  // the caption bar moves the window
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;  // Escape does only what the game gives it

 private:
  QRect captionBar() const;

  Form& form_;
  QWidget* client_;
};

}  // namespace tk
