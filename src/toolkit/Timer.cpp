/*
 * Drives a host timer that fires Tick, starting or stopping it through apply when the interval or
 * enabled state changes; an interval of 20 ms runs at 55.
 */
#include "toolkit/Timer.h"

#include <algorithm>

namespace tk {

Timer::Timer(Host& host, QString name, int intervalMs, bool enabled)
    : name_(std::move(name)), interval_(intervalMs), enabled_(enabled) {
  backend_ = host.createTimer([this] { fire(Tick); });
  apply();
}

void Timer::apply() {
  if (running()) backend_->start(std::max(interval_, kShortestTickMs));
  else backend_->stop();
}

void Timer::setInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  apply();
}

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  apply();
}

}  // namespace tk
