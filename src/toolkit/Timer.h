#pragma once

#include <QString>
#include <memory>

#include "toolkit/Control.h"
#include "toolkit/Host.h"

namespace tk {

// A window's timer. Enabling a timer that runs does not restart it; a new interval
// restarts its count; interval 0 stops it. No timer ticks faster than the old platform's
// clock did, about 18 ticks a second.
class Timer {
 public:
  static constexpr int kShortestTickMs = 55;

  Timer(Host& host, QString name, int intervalMs, bool enabled);

  const QString& name() const { return name_; }
  int interval() const { return interval_; }
  void setInterval(int ms);
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool running() const { return enabled_ && interval_ > 0; }

  Handler Tick;

 private:
  void apply();

  QString name_;
  int interval_;
  bool enabled_;
  std::unique_ptr<TimerBackend> backend_;
};

}  // namespace tk
