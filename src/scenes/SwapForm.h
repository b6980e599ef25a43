#pragma once

#include <QString>
#include <map>
#include <memory>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class Game;

// A hidden window that is never shown: it only keeps the raised and the pressed picture of
// every item, 40x40 pixels each, as images named imgUp... and imgDown....
class SwapForm : public tk::Form {
 public:
  explicit SwapForm(Game& game);
  ~SwapForm() override;

  // The stored picture's image; using it loads the window first.
  tk::Image& Picture(const QString& name);

 protected:
  void OnLoad() override;

 private:
  std::map<QString, std::unique_ptr<tk::Image>> images_;
};
