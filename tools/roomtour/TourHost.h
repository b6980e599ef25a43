#pragma once

#include <functional>

#include "toolkit/HeadlessHost.h"

// The headless host with the tour's eyes on it: it tells of every busy pause (the game
// holding what it has drawn for a while), every box and every modal window, before it goes
// on as the tests' host does. A watcher may end the play there by throwing.
class TourHost : public tk::HeadlessHost {
 public:
  std::function<void(int64_t micros)> pauseHeld;
  std::function<void(const tk::MessageBoxRequest&)> boxOpens;
  std::function<void(tk::Form&)> windowOpens;

  void pauseBusy(int64_t micros) override;
  tk::BoxAnswer messageBox(const tk::MessageBoxRequest& request) override;
  void runModal(tk::Form& form) override;
};
