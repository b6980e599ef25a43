#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "toolkit/FileSystem.h"
#include "toolkit/MessageBox.h"
#include "toolkit/MusicDevice.h"

namespace tk {

class Form;

// A timer as the host runs it: started with an interval, stopped, ticking in between.
class TimerBackend {
 public:
  virtual ~TimerBackend() = default;
  virtual void start(int intervalMs) = 0;  // (re)starts the count
  virtual void stop() = 0;
};

// Thrown by the headless host when the game ends the program, so that no later handler runs.
struct ProgramEnded {};

// Everything the world answers goes through the host: the clock and timers, message boxes
// and modal windows, the pointer, the beep, other programs, the music device, the screen and
// the disk.
// The desktop host serves a real player; the headless host serves the tests on virtual time.
class Host {
 public:
  virtual ~Host() = default;

  // Clock and waits. Time is in microseconds on a monotonic clock.
  virtual int64_t nowMicros() = 0;
  // A pause in which no window event runs.
  virtual void pauseBusy(int64_t micros) = 0;
  // A pause in which window events and timers keep running.
  virtual void pauseWithEvents(int64_t micros) = 0;
  virtual std::unique_ptr<TimerBackend> createTimer(std::function<void()> tick) = 0;

  // Puts what the game changed on the screen at once, as one frame, and keeps it there
  // about one display refresh before the next frame may replace it (see Screen).
  virtual void presentFrame() = 0;

  // Nests the event loop until the window is hidden or unloaded.
  virtual void runModal(Form& form) = 0;
  virtual BoxAnswer messageBox(const MessageBoxRequest& request) = 0;

  virtual void setHourglass(bool on) = 0;
  virtual void setCursorPos(int x, int y) = 0;
  virtual int showCursor(bool show) = 0;  // the new value of the show counter
  virtual void beep() = 0;

  virtual QSize screenPixels() = 0;
  virtual int colourPlanes() = 0;
  virtual int bitsPerPixel() = 0;

  // Starts another program without a shell; failures are ignored.
  virtual void startProgram(const QString& program, const QStringList& arguments) = 0;

  virtual MusicDevice& music() = 0;

  // The folder of the program file, and the files in it.
  virtual QString programFolder() = 0;
  virtual FileSystem& files() = 0;

  // Random replies: a number in [0, 1).
  virtual double random() = 0;

  [[noreturn]] virtual void endProgram() = 0;
};

}  // namespace tk
