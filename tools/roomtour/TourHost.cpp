/*
 * Calls the tour's watcher, if set, ahead of the base host's handling, which a throwing watcher
 * therefore skips.
 */
#include "TourHost.h"

void TourHost::pauseBusy(int64_t micros) {
  if (pauseHeld) pauseHeld(micros);
  HeadlessHost::pauseBusy(micros);
}

tk::BoxAnswer TourHost::messageBox(const tk::MessageBoxRequest& request) {
  if (boxOpens) boxOpens(request);
  return HeadlessHost::messageBox(request);
}

void TourHost::runModal(tk::Form& form) {
  if (windowOpens) windowOpens(form);
  HeadlessHost::runModal(form);
}
