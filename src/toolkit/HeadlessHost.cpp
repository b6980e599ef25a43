/*
 * Runs the game on a clock that moves only when told to. Timers and posted events wait in two
 * lists; runNextDue picks the earliest of both, moves the clock to it and runs it, and both
 * pauseWithEvents and runModal pass time this way. Music, pointer and program calls are recorded
 * instead of carried out. Boxes take scripted replies before they ask the responder, and modal
 * windows take scripted actions before the modal player.
 */
#include "toolkit/HeadlessHost.h"

#include <stdexcept>

#include "toolkit/Form.h"

namespace tk {

namespace {

std::string str(const QString& s) { return s.toStdString(); }

class RecordingMusic : public MusicDevice {
 public:
  explicit RecordingMusic(HeadlessHost& host) : host_(host) {}
  void open(const std::string& path) override { host_.record("music open " + path); }
  void play() override { host_.record("music play"); }
  void stop() override { host_.record("music stop"); }
  void close() override { host_.record("music close"); }
  void playFile(const std::string& path) override { host_.record("music playFile " + path); }

 private:
  HeadlessHost& host_;
};

}  // namespace

// A running timer is an entry in the host's timers_, and an id_ of 0 means stopped. The destructor
// has to take the entry out, or the host would go on running the tick.
class HeadlessTimer : public TimerBackend {
 public:
  HeadlessTimer(HeadlessHost& host, std::function<void()> tick) : host_(host), tick_(std::move(tick)) {}
  ~HeadlessTimer() override { stop(); }

  void start(int intervalMs) override {
    stop();
    // Timers and posted events draw from one counter, so two that fall due together run in the
    // order they were made; a restarted timer goes to the back.
    id_ = ++host_.order_;
    const int64_t period = int64_t(intervalMs) * 1000;
    host_.timers_[id_] = {host_.now_ + period, period, id_, tick_};
  }
  void stop() override {
    if (id_) host_.timers_.erase(id_);
    id_ = 0;
  }

 private:
  HeadlessHost& host_;
  std::function<void()> tick_;
  uint64_t id_ = 0;
};

HeadlessHost::HeadlessHost() : music_(std::make_unique<RecordingMusic>(*this)) {}
HeadlessHost::~HeadlessHost() = default;

std::unique_ptr<TimerBackend> HeadlessHost::createTimer(std::function<void()> tick) {
  return std::make_unique<HeadlessTimer>(*this, std::move(tick));
}

int HeadlessHost::runningTimers() const { return int(timers_.size()); }

bool HeadlessHost::runNextDue(int64_t limit) {
  const Scheduled* next = nullptr;
  uint64_t timerId = 0;
  for (auto& [id, t] : timers_) {
    if (!next || t.due < next->due || (t.due == next->due && t.order < next->order)) {
      next = &t;
      timerId = id;
    }
  }
  size_t postedIndex = posted_.size();
  for (size_t i = 0; i < posted_.size(); ++i) {
    const Scheduled& p = posted_[i];
    if (!next || p.due < next->due || (p.due == next->due && p.order < next->order)) {
      next = &p;
      postedIndex = i;
    }
  }
  if (!next || next->due > limit) return false;
  // After pauseBusy an event can be overdue, and the clock must not go back to it.
  now_ = std::max(now_, next->due);
  std::function<void()> run;
  if (postedIndex < posted_.size()) {
    // The event leaves the list before it runs, so a pause inside it cannot run it twice.
    run = std::move(posted_[postedIndex].run);
    posted_.erase(posted_.begin() + std::ptrdiff_t(postedIndex));
  } else {
    Scheduled& t = timers_[timerId];
    // The next tick counts from the last due time, not from now. A 100 ms timer started at 0 and
    // held up by a busy pause of 350 ms catches up on 100, 200 and 300 in a row, then is due at
    // 400.
    t.due += t.period;
    run = t.run;  // a copy: the tick may stop or restart its own timer
  }
  run();
  return true;
}

void HeadlessHost::advance(int64_t ms) { pauseWithEvents(ms * 1000); }

void HeadlessHost::pauseWithEvents(int64_t micros) {
  const int64_t target = now_ + micros;
  while (runNextDue(target)) {
  }
  // A tick may itself have paused beyond the target.
  now_ = std::max(now_, target);
}

void HeadlessHost::pauseBusy(int64_t micros) { now_ += micros; }

void HeadlessHost::post(int64_t ms, std::function<void()> event) {
  posted_.push_back({now_ + ms * 1000, 0, ++order_, std::move(event)});
}

void HeadlessHost::presentFrame() {
  if (onFrame) onFrame();
}

void HeadlessHost::onModal(const QString& window, std::function<void(Form&)> action) {
  modalActions_[window].push_back(std::move(action));
}

size_t HeadlessHost::pendingModalActions() const {
  size_t n = 0;
  for (const auto& [window, actions] : modalActions_) n += actions.size();
  return n;
}

void HeadlessHost::runModal(Form& form) {
  record("modal " + str(form.name()));
  // A window waiting for the player gets the test's actions; one that closes itself
  // (a splash on its timer) is given time. An hour of nothing means no one answers it.
  const int64_t giveUp = now_ + int64_t(3600) * 1000 * 1000;
  // The limit stays fixed from the opening, so a timer that ticks forever does not keep the loop
  // alive. With nothing scheduled the throw comes at once.
  while (form.modalOpen()) {
    auto& actions = modalActions_[form.name()];
    if (!actions.empty()) {
      auto action = std::move(actions.front());
      actions.pop_front();
      action(form);
      continue;
    }
    if (modalPlayer_ && modalPlayer_(form)) continue;
    if (!runNextDue(giveUp)) {
      throw std::logic_error("the window " + str(form.name()) + " waits for a player and the test gives no answer");
    }
  }
}

BoxAnswer HeadlessHost::messageBox(const MessageBoxRequest& request) {
  record("box " + str(request.title) + " | " + str(request.text));
  BoxAnswer answer = request.defaultAnswer();
  if (!replies_.empty()) {
    // The reply is used up before time passes, so a box shown by a tick meanwhile takes the next
    // one.
    BoxReply reply = std::move(replies_.front());
    replies_.pop_front();
    if ((reply.title && *reply.title != request.title) || (reply.text && *reply.text != request.text)) {
      throw std::logic_error("expected the box " + str(reply.title.value_or("*")) + " | " +
                             str(reply.text.value_or("*")) + ", the game showed " + str(request.title) +
                             " | " + str(request.text));
    }
    if (reply.advanceMs) advance(reply.advanceMs);
    if (reply.during) reply.during();
    if (reply.answer) answer = *reply.answer;
  } else if (responder_) {
    if (const std::optional<BoxAnswer> given = responder_(request)) answer = *given;
  }
  // Entries stand in the order of the answers: a box opened by a tick while this one waits is
  // listed first.
  boxes_.push_back({request, answer, now_});
  return answer;
}

void HeadlessHost::setHourglass(bool on) {
  hourglass_ = on;
  record(on ? "hourglass" : "pointer default");
}

void HeadlessHost::setCursorPos(int x, int y) {
  cursorPos_ = {x, y};
  record("cursor " + std::to_string(x) + "," + std::to_string(y));
}

int HeadlessHost::showCursor(bool show) {
  cursorCounter_ += show ? 1 : -1;
  record(std::string("showCursor ") + (show ? "1" : "0"));
  return cursorCounter_;
}

void HeadlessHost::beep() {
  ++beeps_;
  record("beep");
}

void HeadlessHost::startProgram(const QString& program, const QStringList& arguments) {
  std::string call = "start " + str(program);
  for (const QString& a : arguments) call += " " + str(a);
  record(call);
}

void HeadlessHost::setScreen(QSize pixels, int bitsPerPixel, int planes) {
  screen_ = pixels;
  bits_ = bitsPerPixel;
  planes_ = planes;
}

// Injected numbers go first and leave the generator's own sequence untouched.
double HeadlessHost::random() {
  if (!injected_.empty()) {
    const double r = injected_.front();
    injected_.pop_front();
    return r;
  }
  return random_.next();
}

void HeadlessHost::endProgram() {
  record("end");
  ended_ = true;
  // ProgramEnded is no std::exception, so a handler for those lets it through.
  throw ProgramEnded{};
}

}  // namespace tk
