#pragma once

#include <vector>

#include "toolkit/Host.h"

class QWidget;

namespace tk {

class Control;
class Form;

// The desktop as one run of the game sees it: the host, the screen's size and mouse
// pointer, the frames put on the screen, and which of the game's windows is active.
class Screen {
 public:
  explicit Screen(Host& host) : host_(host) {}

  Host& host() { return host_; }

  int widthTwips() { return host_.screenPixels().width() * 15; }
  int heightTwips() { return host_.screenPixels().height() * 15; }

  // The screen's mouse pointer: the hourglass or the default.
  void setHourglass(bool on) { host_.setHourglass(on); }

  // Frames on the screen.
  //
  // The old platform drew straight to the screen, so the frames a handler drew one after
  // another were all seen: a step's stride, the steps of a fast walk, the splash's slide,
  // a window shown and gone again within one handler. Here the same moments make frames:
  // where a sequence puts its drawing on the screen - a picture box's persistent drawing
  // switched off, a control moving on from a place not yet on the screen, a window shown or
  // leaving, a pause - what changed is painted at once, and the host keeps each frame about
  // one display refresh (1/60 s) before the next one may replace it, so the eye sees it.
  // Controls moved one after the other (the two curtains) share a frame; drawing in between
  // (persistent drawing, pictures, captions) goes with the next frame. The handler still
  // runs to its end: no other window event runs meanwhile.
  void Changed();    // something the player can see has changed
  void ShowFrame();  // puts what changed on the screen now, as one frame
  // A control the player sees is about to move: the place it moved to last, when that is
  // not on the screen yet, makes a frame first.
  void Moving(const Control* control);
  // The screen of the game window a widget lies in.
  static Screen* Of(const QWidget* widget);

  // Activation. A window brought to the front is activated once the window operation in
  // progress (a show, hide, load or unload, with the window's own steps) and the event
  // handler that started it have run to their end, or when a modal window starts to wait
  // for the player: the handler that closes a window finishes its work before the window
  // below runs its activation.
  //
  // An operation ends by End(), where its activation may end the program; one cut short
  // (the program ended in one of the window's steps) sets nothing going.
  class Operation {
   public:
    explicit Operation(Screen& screen) : screen_(screen) { ++screen_.operations_; }
    ~Operation() {
      if (!ended_) --screen_.operations_;
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;
    void End();

   private:
    Screen& screen_;
    bool ended_ = false;
  };
  void ActivateNow();  // runs the activation that is due

  Form* activeForm() const { return active_.empty() ? nullptr : active_.back(); }
  // The game's window in front of the player, leaving out the one given: the one activated
  // last that is still up (a modal window while it is open), else none.
  Form* frontForm(const Form* except = nullptr) const;

  // A message box belongs to the window in front: the window manager keeps the two
  // together, so the box is never minimised alone with the game waiting behind it.
  BoxAnswer MessageBox(MessageBoxRequest request);
  // How often the game has waited for the player in a box or a modal window: the mouse and
  // keys went there meanwhile.
  int waitsForThePlayer() const { return waits_; }

 private:
  friend class Form;
  void activate(Form* form);
  void deactivate(Form* form);

  Host& host_;
  bool changed_ = false;
  std::vector<const Control*> moved_;  // the controls moved since the last frame
  std::vector<Form*> active_;  // the active window last; the one below is activated again
  int operations_ = 0;
  int waits_ = 0;
  bool activationDue_ = false;
};

}  // namespace tk
