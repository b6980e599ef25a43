#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "toolkit/Screen.h"

namespace tk {

// The client area of a window: a plain widget that reports the close box to its form.
class FormWidget : public QWidget {
  Q_OBJECT
 public:
  FormWidget(std::function<void()> onClose, std::function<void()> onEscape)
      : onClose_(std::move(onClose)), onEscape_(std::move(onEscape)) {}

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;  // Escape does only what the game gives it

 private:
  std::function<void()> onClose_;
  std::function<void()> onEscape_;
};

// A window of the game. Sizes are client sizes in twips; the controls fill them.
// Load runs the load step once; Show loads first; Unload runs the unload step, which may
// cancel. A modal Show returns when the window is hidden or unloaded.
class Form {
 public:
  enum class Frame { Caption, Dialog, None };

  Form(Screen& screen, QString name, int widthTwips, int heightTwips, Frame frame = Frame::Caption);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const QString& name() const { return name_; }
  Screen& screen() { return screen_; }
  QWidget* widget() { return widget_.get(); }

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

  // The platform's close box: an unload that the window's unload step may cancel.
  void CloseBox() { Unload(); }

  // What the Escape key does in this window: nothing unless the game gives it a handler.
  std::function<void()> EscapeKey;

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

  Screen& screen_;
  QString name_;
  std::unique_ptr<FormWidget> widget_;
  QString caption_;
  int left_ = 0, top_ = 0, width_, height_;
  bool loaded_ = false, shown_ = false, modalOpen_ = false, maximised_ = false;
  std::function<void()> modalEndHook_;
  static inline const std::vector<QString> kSystemMenu{"Restore", "Move", "Size", "Minimize", "Maximize", "", "Close"};
  std::vector<QString> systemMenu_ = kSystemMenu;
};

}  // namespace tk
