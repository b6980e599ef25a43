#include "toolkit/Screen.h"

#include <algorithm>

#include "toolkit/Form.h"

namespace tk {

void Screen::activate(Form* form) {
  if (activeForm() == form) return;
  std::erase(active_, form);
  active_.push_back(form);
  form->OnActivate();
}

void Screen::deactivate(Form* form) {
  const bool wasActive = activeForm() == form;
  std::erase(active_, form);
  if (wasActive && !active_.empty()) active_.back()->OnActivate();
}

}  // namespace tk
