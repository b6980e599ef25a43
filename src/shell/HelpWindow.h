#pragma once

#include "toolkit/Form.h"

class Game;
class QTextBrowser;

// Stands in for the system help viewer: shows the game's help file, maximised.
class HelpWindow : public tk::Form {
 public:
  explicit HelpWindow(Game& game);
  // A missing or unreadable file shows nothing and changes nothing.
  void Open(const QString& path);

 private:
  QTextBrowser* text_;
};
