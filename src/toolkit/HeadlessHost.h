#pragma once

#include <QPoint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/HeadlessFileSystem.h"
#include "toolkit/Host.h"
#include "toolkit/Random.h"

namespace tk {

// The host of the tests: virtual time, a scripted responder for message boxes and modal
// windows, and a record of everything the game asked of the world. Nothing sleeps.
class HeadlessHost : public Host {
 public:
  struct BoxRecord {
    MessageBoxRequest request;
    BoxAnswer answer;
    int64_t atMicros;
  };
  // A scripted answer. Title and text, when given, must match the box; the responder may
  // let time pass (timers keep running while a box is open) or act before it answers.
  struct BoxReply {
    std::optional<QString> title;
    std::optional<QString> text;
    std::optional<BoxAnswer> answer;  // the box's default button when not given
    int advanceMs = 0;
    std::function<void()> during;
  };

  HeadlessHost();
  ~HeadlessHost() override;

  // Virtual time.
  int64_t nowMicros() override { return now_; }
  int64_t nowMs() const { return now_ / 1000; }
  void pauseBusy(int64_t micros) override;
  void pauseWithEvents(int64_t micros) override;
  std::unique_ptr<TimerBackend> createTimer(std::function<void()> tick) override;
  // Lets ms pass: every timer and posted event that falls due runs, in order.
  void advance(int64_t ms);
  // A player's input that happens ms from now, whenever the event loop next runs.
  void post(int64_t ms, std::function<void()> event);
  int runningTimers() const;

  // Frames take no virtual time; a test may look at each one as it is put on the screen.
  void presentFrame() override;
  std::function<void()> onFrame;

  // The responder.
  void runModal(Form& form) override;
  BoxAnswer messageBox(const MessageBoxRequest& request) override;
  void expectBox(BoxReply reply) { replies_.push_back(std::move(reply)); }
  void answerNextBox(BoxAnswer answer) {
    BoxReply reply;
    reply.answer = answer;
    replies_.push_back(std::move(reply));
  }
  size_t pendingReplies() const { return replies_.size(); }
  // The player's answer to a box that no reply was scripted for; without one, or when it
  // gives none, the box's default button.
  using Responder = std::function<std::optional<BoxAnswer>(const MessageBoxRequest&)>;
  void setResponder(Responder responder) { responder_ = std::move(responder); }
  // What the player does while the named modal window is open, in order.
  void onModal(const QString& window, std::function<void(Form&)> action);
  size_t pendingModalActions() const;
  // Drops every action still waiting for its window, which did not open.
  void clearModalActions() { modalActions_.clear(); }
  // What the player does in a modal window that no action was scripted for, one move at a
  // time; false when he leaves it be (a window that closes itself is then given time).
  void setModalPlayer(std::function<bool(Form&)> player) { modalPlayer_ = std::move(player); }
  const std::vector<BoxRecord>& boxes() const { return boxes_; }

  // Pointer, sound, programs.
  void setHourglass(bool on) override;
  void setCursorPos(int x, int y) override;
  int showCursor(bool show) override;
  void beep() override;
  void startProgram(const QString& program, const QStringList& arguments) override;
  bool hourglass() const { return hourglass_; }
  int cursorCounter() const { return cursorCounter_; }
  QPoint cursorPos() const { return cursorPos_; }
  int beeps() const { return beeps_; }

  // The screen, set by the test.
  QSize screenPixels() override { return screen_; }
  int colourPlanes() override { return planes_; }
  int bitsPerPixel() override { return bits_; }
  void setScreen(QSize pixels, int bitsPerPixel, int planes = 1);

  MusicDevice& music() override { return *music_; }
  QString programFolder() override { return folder_; }
  void setProgramFolder(QString folder) { folder_ = std::move(folder); }
  // The real disk, which a test can make fail.
  HeadlessFileSystem& files() override { return files_; }

  double random() override;
  void injectRandom(double r) { injected_.push_back(r); }

  [[noreturn]] void endProgram() override;
  bool ended() const { return ended_; }

  // Every call the game made of the host, in order: "box Varo: | Hi!...", "cursor 320,295",
  // "showCursor 1", "music open /path", "beep", "start sol" and so on.
  const std::vector<std::string>& calls() const { return calls_; }
  void record(std::string call) { calls_.push_back(std::move(call)); }
  void clearCalls() { calls_.clear(); }

 private:
  struct Scheduled {
    int64_t due;
    int64_t period;  // 0 for a posted event
    uint64_t order;
    std::function<void()> run;
  };
  friend class HeadlessTimer;
  bool runNextDue(int64_t limit);

  int64_t now_ = 0;
  uint64_t order_ = 0;
  std::map<uint64_t, Scheduled> timers_;  // by id
  std::vector<Scheduled> posted_;
  std::deque<BoxReply> replies_;
  Responder responder_;
  std::map<QString, std::deque<std::function<void(Form&)>>> modalActions_;
  std::function<bool(Form&)> modalPlayer_;
  std::vector<BoxRecord> boxes_;
  std::vector<std::string> calls_;
  std::unique_ptr<MusicDevice> music_;
  QSize screen_{800, 600};
  int bits_ = 32, planes_ = 1;
  bool hourglass_ = false, ended_ = false;
  int cursorCounter_ = 0, beeps_ = 0;
  QPoint cursorPos_;
  QString folder_ = QStringLiteral("/rozuruda");
  HeadlessFileSystem files_;
  Random random_;
  std::deque<double> injected_;
};

}  // namespace tk
