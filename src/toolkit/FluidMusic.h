#pragma once

#include <memory>
#include <string>

#include "toolkit/MusicDevice.h"

namespace tk {

// The music device of the desktop: standard MIDI files played by one fluidsynth player
// with the General MIDI soundfont. The synth and the soundfont are opened once, on the
// first command that needs them. Both routes of the game share the one player, so "Stop"
// and "Close" silence whatever plays, whichever route started it. No audio device, no
// soundfont or no file: the game runs on in silence, and nothing is shown or logged.
class FluidMusic : public MusicDevice {
 public:
  // Plays through the desktop's audio.
  explicit FluidMusic(std::string soundFont = ROZU_SOUNDFONT);
  // Plays into a WAV file instead of an audio device; the music's time runs only by
  // render(). The file is complete once the device is destroyed.
  static std::unique_ptr<FluidMusic> toWavFile(std::string wavPath, std::string soundFont = ROZU_SOUNDFONT);
  ~FluidMusic() override;

  FluidMusic(const FluidMusic&) = delete;
  FluidMusic& operator=(const FluidMusic&) = delete;

  void open(const std::string& path) override;
  void play() override;
  void stop() override;
  void close() override;
  void playFile(const std::string& path) override;

  // Whether the synth and its soundfont (and the audio output) are ready. Opens them on the
  // first call.
  bool ready();
  // Whether a piece is sounding now.
  bool playing();
  // The WAV output only: writes the next seconds of what the player plays.
  void render(double seconds);

 private:
  struct Engine;
  FluidMusic(std::string soundFont, std::string wavPath);
  Engine* engine();  // nullptr when the music cannot be heard
  void start(const std::string& path);

  std::string soundFont_;
  std::string wavPath_;  // empty: the desktop's audio
  std::string openPath_;
  bool tried_ = false;
  std::unique_ptr<Engine> engine_;
};

}  // namespace tk
