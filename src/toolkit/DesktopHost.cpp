#include "toolkit/DesktopHost.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "toolkit/Form.h"

namespace tk {

namespace {

class QtTimer : public TimerBackend {
 public:
  explicit QtTimer(std::function<void()> tick) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
  }
  void start(int intervalMs) override { timer_.start(intervalMs); }
  void stop() override { timer_.stop(); }

 private:
  QTimer timer_;
};

// While a frame goes to the screen only the window system's own events run, so that the
// windows it puts up or uncovers are painted; nothing of the game runs. A close of a window
// that comes meanwhile waits until the handler is done.
class WindowSystemOnly : public QObject {
 public:
  WindowSystemOnly() { qApp->installEventFilter(this); }
  ~WindowSystemOnly() override {
    qApp->removeEventFilter(this);
    for (const QPointer<QWidget>& window : closes_) {
      if (window) QTimer::singleShot(1, window, [window] { window->close(); });
    }
  }
  void run() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers |
                                    QEventLoop::ExcludeSocketNotifiers);
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close || !watched->isWidgetType()) return false;
    closes_.push_back(static_cast<QWidget*>(watched));
    event->ignore();
    return true;
  }
  std::vector<QPointer<QWidget>> closes_;
};

constexpr int kLongestWaitForAWindowMs = 200;

}  // namespace

// The windows that were on the screen at a frame and that the game has not hidden since.
class WindowsUp : public QObject {
 public:
  bool contains(const QWidget* window) const {
    return std::any_of(up_.begin(), up_.end(), [window](const QPointer<QWidget>& w) { return w.data() == window; });
  }
  // After a frame every window shown is up, whether the window system put it up or not.
  void frameShown() {
    std::erase_if(up_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || w->isMinimized() || contains(w)) continue;
      up_.emplace_back(w);
      w->installEventFilter(this);
    }
  }

 private:
  // A window hidden (or minimised) comes up again when it shows.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      std::erase_if(up_, [watched](const QPointer<QWidget>& w) { return w.data() == watched; });
      watched->removeEventFilter(this);
    }
    return false;
  }
  std::vector<QPointer<QWidget>> up_;
};

DesktopHost::DesktopHost(std::unique_ptr<MusicDevice> music)
    : up_(std::make_unique<WindowsUp>()), music_(std::move(music)) {
  clock_.start();
}

DesktopHost::~DesktopHost() = default;

int64_t DesktopHost::nowMicros() { return clock_.nsecsElapsed() / 1000; }

void DesktopHost::pauseBusy(int64_t micros) { std::this_thread::sleep_for(std::chrono::microseconds(micros)); }

void DesktopHost::presentFrame() {
  // The frame on the screen has had its refresh before this one replaces it.
  const int64_t held = nowMicros() - lastFrame_;
  if (held < kFrameMicros) std::this_thread::sleep_for(std::chrono::microseconds(kFrameMicros - held));
  {
    WindowSystemOnly windowSystem;
    windowSystem.run();
    QElapsedTimer waited;
    waited.start();
    while (!windowsComingUp().empty() && waited.elapsed() < kLongestWaitForAWindowMs) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      windowSystem.run();
    }
  }
  // Paints now what changed in each window, and only that.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(w, &update);
  }
  up_->frameShown();
  lastFrame_ = nowMicros();
}

std::vector<QWidget*> DesktopHost::windowsComingUp() const {
  // A window just shown shows nothing until the window system has put it up.
  std::vector<QWidget*> coming;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && !w->isMinimized() && w->windowHandle() && !w->windowHandle()->isExposed() &&
        !up_->contains(w)) {
      coming.push_back(w);
    }
  }
  return coming;
}

void DesktopHost::pauseWithEvents(int64_t micros) {
  const int64_t end = nowMicros() + micros;
  for (int64_t left = micros; left > 0; left = end - nowMicros()) {
    QEventLoop loop;
    QTimer::singleShot(int((left + 999) / 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

std::unique_ptr<TimerBackend> DesktopHost::createTimer(std::function<void()> tick) {
  return std::make_unique<QtTimer>(std::move(tick));
}

void DesktopHost::runModal(Form& form) {
  QEventLoop loop;
  form.setModalEndHook([&loop] { loop.quit(); });
  if (form.modalOpen()) loop.exec();
  form.setModalEndHook({});
}

BoxAnswer DesktopHost::messageBox(const MessageBoxRequest& request) {
  // A dialog of its owner: the window manager minimises and restores the two together, and
  // the box opens in the middle of the owner.
  QMessageBox box(request.owner ? request.owner->window() : nullptr);
  box.setWindowTitle(request.title);
  box.setTextFormat(Qt::PlainText);
  box.setText(request.text);
  box.setIcon(request.icon == BoxIcon::Question      ? QMessageBox::Question
              : request.icon == BoxIcon::Information ? QMessageBox::Information
                                                     : QMessageBox::NoIcon);
  // Buttons of our own, with the standard captions and no pictures, as the old platform drew
  // them: the desktop's standard buttons would first search its icon themes for their
  // pictures, the slowest part of every box the game shows.
  if (request.buttons == BoxButtons::Ok) {
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return BoxAnswer::Ok;
  }
  QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
  box.setDefaultButton(request.secondIsDefault ? no : yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes ? BoxAnswer::Yes : BoxAnswer::No;
}

void DesktopHost::applyCursor() {
  const bool hidden = cursorCounter_ < 0;
  if (overridden_) QApplication::restoreOverrideCursor();
  overridden_ = hidden || hourglass_;
  if (overridden_) QApplication::setOverrideCursor(hidden ? Qt::BlankCursor : Qt::WaitCursor);
}

void DesktopHost::setHourglass(bool on) {
  hourglass_ = on;
  applyCursor();
}

void DesktopHost::setCursorPos(int x, int y) { QCursor::setPos(x, y); }

int DesktopHost::showCursor(bool show) {
  cursorCounter_ += show ? 1 : -1;
  applyCursor();
  return cursorCounter_;
}

void DesktopHost::beep() { QApplication::beep(); }

QSize DesktopHost::screenPixels() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(640, 480);
}

int DesktopHost::bitsPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 24;
}

void DesktopHost::startProgram(const QString& program, const QStringList& arguments) {
  // Looked up on the search path and the system's games folder only, started without a shell.
  QStringList folders = QString::fromLocal8Bit(qgetenv("PATH")).split(':', Qt::SkipEmptyParts);
  folders << QStringLiteral("/usr/games");
  const QString found = QStandardPaths::findExecutable(program, folders);
  if (!found.isEmpty()) QProcess::startDetached(found, arguments);
}

QString DesktopHost::programFolder() { return QCoreApplication::applicationDirPath(); }

void DesktopHost::endProgram() {
  music_->close();
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace tk
