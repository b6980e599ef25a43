#pragma once

#include <vector>

#include "toolkit/Host.h"

namespace tk {

class Form;

// The desktop as one run of the game sees it: the host, the screen's size and mouse
// pointer, and which of the game's windows is active.
class Screen {
 public:
  explicit Screen(Host& host) : host_(host) {}

  Host& host() { return host_; }

  int widthTwips() { return host_.screenPixels().width() * 15; }
  int heightTwips() { return host_.screenPixels().height() * 15; }

  // The screen's mouse pointer: the hourglass or the default.
  void setHourglass(bool on) { host_.setHourglass(on); }

  Form* activeForm() const { return active_.empty() ? nullptr : active_.back(); }

 private:
  friend class Form;
  void activate(Form* form);
  void deactivate(Form* form);

  Host& host_;
  std::vector<Form*> active_;  // the active window last; the one below is activated again
};

}  // namespace tk
