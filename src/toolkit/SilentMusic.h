#pragma once

#include <string>

#include "toolkit/MusicDevice.h"

namespace tk {

// A music device that plays nothing: for a desktop host whose music no one is to hear
// (the real windows' tests, the frame benchmarks). The headless host records its music
// instead.
class SilentMusic : public MusicDevice {
 public:
  void open(const std::string&) override {}
  void play() override {}
  void stop() override {}
  void close() override {}
  void playFile(const std::string&) override {}
};

}  // namespace tk
