#include "RoomTour.h"

#include <gtest/gtest-spi.h>

#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "ContactSheet.h"
#include "Shots.h"
#include "Tour.h"

namespace {

// Writes PNGs on threads of its own while the next shots are taken: writing is as slow as
// playing. A light compression keeps it quick; the shots are looked at, not kept.
class Writer {
 public:
  explicit Writer(QDir dir) : dir_(std::move(dir)) {
    for (int n = 0; n < 3; ++n) threads_.emplace_back([this] { Work(); });
  }
  ~Writer() { Finish(); }

  void Write(QString file, QImage image) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back({std::move(file), std::move(image)});
    }
    wake_.notify_one();
  }

  // Waits for every picture; the files that could not be written.
  QStringList Finish() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) {
      if (t.joinable()) t.join();
    }
    return failed_;
  }

 private:
  static constexpr int kQuickPng = 80;

  void Work() {
    for (;;) {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return done_ || !queue_.empty(); });
      if (queue_.empty()) return;
      auto [file, image] = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      if (!image.save(dir_.filePath(file), "PNG", kQuickPng)) {
        std::lock_guard failed(mutex_);
        failed_ << file;
      }
    }
  }

  QDir dir_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<QString, QImage>> queue_;
  bool done_ = false;
  QStringList failed_;
  std::vector<std::thread> threads_;
};

// The driver's complaints (a thing the player could not reach) belong to the shot.
QString Failures(const testing::TestPartResultArray& results) {
  QStringList lines;
  for (int i = 0; i < results.size(); ++i) lines << QString::fromStdString(results.GetTestPartResult(i).message());
  return lines.join(QStringLiteral("; "));
}

QImage TakeShot(const Shot& shot, QString& error) {
  testing::TestPartResultArray failures;
  QImage picture;
  {
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
    try {
      Tour t;
      shot.play(t);
      if (t.waiting()) throw TourError("the moment of its picture never came");
      picture = t.Screen();
    } catch (const Taken& taken) {
      picture = taken.picture;
    } catch (const std::exception& e) {
      error = QString::fromUtf8(e.what());
    }
  }
  if (failures.size() > 0) error += (error.isEmpty() ? QString() : QStringLiteral("; ")) + Failures(failures);
  return picture;
}

}  // namespace

TourResult RunRoomTour(const QString& folder, const QString& only) {
  QElapsedTimer clock;
  clock.start();
  TourResult result;
  QDir dir(folder);
  if (!dir.mkpath(QStringLiteral("."))) {
    result.errors << folder + QStringLiteral(": cannot be made");
    return result;
  }

  Writer writer(dir);
  std::map<QString, std::vector<SheetEntry>> sheets;  // by group, in the order of the shots
  std::vector<SheetEntry> all;                         // every shot, by its name alone
  for (const Shot& shot : ShotTable()) {
    if (!only.isEmpty() && !shot.name.contains(only)) continue;
    QString error;
    const QImage picture = TakeShot(shot, error);
    if (!error.isEmpty()) result.errors << shot.name + QStringLiteral(": ") + error;
    if (picture.isNull()) continue;
    result.written << shot.name + QStringLiteral(".png");
    writer.Write(result.written.back(), picture);
    // A partial tour puts its few shots on one sheet named after its word.
    sheets[only.isEmpty() ? shot.sheet : only].push_back({shot.name + QStringLiteral("\n") + shot.caption, picture});
    if (only.isEmpty()) all.push_back({shot.name, picture});
  }

  if (!only.isEmpty() && result.written.isEmpty()) result.errors << QStringLiteral("no shot's name holds ") + only;

  // One sheet per group at half size, numbered when a group fills more than one; a whole
  // tour also puts every shot on one sheet at a quarter size.
  const auto writeSheets = [&](QString name, const std::vector<SheetEntry>& entries, int shrink) {
    const std::vector<QImage> made = ContactSheets(entries, shrink);
    for (size_t i = 0; i < made.size(); ++i) {
      result.written << name + (made.size() > 1 ? QStringLiteral("-%1").arg(i + 1) : QString()) + QStringLiteral(".png");
      writer.Write(result.written.back(), made[i]);
    }
  };
  for (const auto& [group, entries] : sheets) {
    writeSheets(QStringLiteral("contact-sheet-") + QString(group).replace(QLatin1Char(' '), QLatin1Char('-')), entries, 2);
  }
  if (!all.empty()) writeSheets(QStringLiteral("contact-sheet"), all, 4);
  for (const QString& file : writer.Finish()) result.errors << file + QStringLiteral(": could not be written");
  result.seconds = double(clock.elapsed()) / 1000.0;
  return result;
}
