#pragma once

#include <QElapsedTimer>
#include <vector>

#include "toolkit/Host.h"
#include "toolkit/Random.h"

class QWidget;

namespace tk {

class WindowsUp;

// The host of a real player: Qt's event loop, timers and message boxes, the real screen,
// the pointer, the program's folder and the MIDI player.
class DesktopHost : public Host {
 public:
  explicit DesktopHost(std::unique_ptr<MusicDevice> music);
  ~DesktopHost() override;

  int64_t nowMicros() override;
  void pauseBusy(int64_t micros) override;
  void pauseWithEvents(int64_t micros) override;
  std::unique_ptr<TimerBackend> createTimer(std::function<void()> tick) override;

  void presentFrame() override;
  // The windows a frame waits for: those coming up, shown since the last frame and not yet
  // put up by the window system. One that was up before and that the window system keeps
  // off the screen now (on another desktop, not exposed) is not waited for: it may stay off
  // for long, and every frame of an animation would wait for it.
  std::vector<QWidget*> windowsComingUp() const;
  void runModal(Form& form) override;
  BoxAnswer messageBox(const MessageBoxRequest& request) override;

  void setHourglass(bool on) override;
  void setCursorPos(int x, int y) override;
  int showCursor(bool show) override;
  void beep() override;

  QSize screenPixels() override;
  int colourPlanes() override { return 1; }
  int bitsPerPixel() override;

  void startProgram(const QString& program, const QStringList& arguments) override;
  MusicDevice& music() override { return *music_; }
  QString programFolder() override;
  FileSystem& files() override { return files_; }
  double random() override { return random_.next(); }
  [[noreturn]] void endProgram() override;

 private:
  void applyCursor();

  // One display refresh: the least time a frame stays on the screen.
  static constexpr int64_t kFrameMicros = 1000000 / 60;

  QElapsedTimer clock_;
  FileSystem files_;
  int64_t lastFrame_ = -kFrameMicros;
  std::unique_ptr<WindowsUp> up_;
  std::unique_ptr<MusicDevice> music_;
  Random random_;
  bool hourglass_ = false;
  int cursorCounter_ = 0;
  bool overridden_ = false;
};

}  // namespace tk
