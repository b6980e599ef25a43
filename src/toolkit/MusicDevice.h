#pragma once

#include <string>

namespace tk {

// The MIDI side of the media control interface. One device serves both routes the game
// uses: the multimedia control's commands and the "play <path>" command string.
// Nothing here reports an error: music that cannot be played is simply not heard.
class MusicDevice {
 public:
  virtual ~MusicDevice() = default;
  virtual void open(const std::string& path) = 0;      // load the file, ready to play
  virtual void play() = 0;                             // play the open file from its start
  virtual void stop() = 0;                             // silence whatever plays
  virtual void close() = 0;                            // stop and forget the open file
  virtual void playFile(const std::string& path) = 0;  // the command-string route
};

}  // namespace tk
