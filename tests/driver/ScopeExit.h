#pragma once

#include <utility>

// Runs its action when the scope ends, however it ends: a failed ASSERT returns early, and
// what the test changed outside itself (a folder's mode, an open socket, a flag) must not
// outlive it.
template <class Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() { action_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
};
