#pragma once

#include <QString>

#include "toolkit/Host.h"

namespace tk {

// The invisible multimedia control: a file name, three settings and four commands, all on
// the host's one music device. Errors are swallowed, as the game expects.
class MMControl {
 public:
  explicit MMControl(Host& host) : host_(host) {}

  QString FileName;
  bool Notify = false;
  bool Wait = false;
  bool Shareable = false;

  // "Open", "Play", "Stop" or "Close"; anything else does nothing.
  void Command(const QString& command);

 private:
  Host& host_;
};

// The command-string route: "play " followed by a path. The path is taken whole, blanks
// and all; no shell ever sees it.
void mciSendString(Host& host, const QString& command);

}  // namespace tk
