/*
 * Two pieces of bookkeeping: changes gather until a frame shows them, and a stack of windows,
 * active one last, decides whose activation falls due. Activation is only marked here; it runs
 * when the outermost operation ends.
 */
#include "toolkit/Screen.h"

#include <algorithm>

#include "toolkit/Form.h"

namespace tk {

void Screen::Changed() { changed_ = true; }

void Screen::ShowFrame() {
  if (!changed_) return;
  changed_ = false;
  moved_.clear();
  host_.presentFrame();
}

void Screen::Moving(const Control* control) {
  // A listed control implies changed_ is set, so this always empties the list: moves A, B, A give
  // one frame before the third.
  if (std::find(moved_.begin(), moved_.end(), control) != moved_.end()) ShowFrame();
  moved_.push_back(control);
  changed_ = true;
}

Screen* Screen::Of(const QWidget* widget) {
  const auto* top = widget ? qobject_cast<const FormWidget*>(widget->window()) : nullptr;
  return top ? &top->form().screen() : nullptr;
}

void Screen::Operation::End() {
  if (ended_) return;
  ended_ = true;
  if (--screen_.operations_ > 0) return;
  // The queued call may outlive this Operation, so it captures the screen.
  Screen* screen = &screen_;
  AfterHandlers([screen] { screen->ActivateNow(); });
}

void Screen::ActivateNow() {
  if (!activationDue_) return;
  // Cleared first, so OnActivate can make another activation due.
  activationDue_ = false;
  if (Form* form = activeForm()) form->OnActivate();
}

Form* Screen::frontForm(const Form* except) const {
  for (auto it = active_.rbegin(); it != active_.rend(); ++it) {
    if (*it != except && (*it)->shown()) return *it;
  }
  return nullptr;
}

BoxAnswer Screen::MessageBox(MessageBoxRequest request) {
  request.owner = frontForm();
  ++waits_;
  return host_.messageBox(request);
}

void Screen::activate(Form* form) {
  if (activeForm() == form) return;
  std::erase(active_, form);
  active_.push_back(form);
  activationDue_ = true;
}

void Screen::deactivate(Form* form) {
  const bool wasActive = activeForm() == form;
  std::erase(active_, form);
  // Removing a lower window activates nothing.
  if (wasActive && !active_.empty()) activationDue_ = true;
}

}  // namespace tk
