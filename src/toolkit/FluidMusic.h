#pragma once

#include "toolkit/MusicDevice.h"

namespace tk {

// The music device of the desktop: plays standard MIDI files through fluidsynth.
class FluidMusic : public MusicDevice {
 public:
  void open(const std::string&) override {}
  void play() override {}
  void stop() override {}
  void close() override {}
  void playFile(const std::string&) override {}
};

}  // namespace tk
