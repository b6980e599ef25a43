#include "toolkit/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace tk {

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Six letters that make a name of our own beside the file; not the game's random replies.
QString SixLetters() {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QString s;
  for (int i = 0; i < 6; ++i) s += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(36)]);
  return s;
}

// The new name in the folder lasts a crash only once the folder itself is synced; the file
// is already in place by then, so a folder that cannot be synced does not undo the save.
void SyncFolder(const QString& folder) {
  const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileSystem::Contents FileSystem::ReadFile(const QString& path, int limit) {
  // O_NONBLOCK: a named pipe with no writer opens at once instead of waiting for one.
  const QByteArray native = Native(path);
  const int fd = Open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) {
    const int error = errno;
    struct stat st {};
    if (::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode)) return {Found::NotAFile, {}};  // a socket
    return {error == ENOENT || error == ENOTDIR ? Found::Nothing : Found::Unreadable, {}};
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    Close(fd);
    return {Found::NotAFile, {}};
  }
  QByteArray bytes(limit, '\0');
  long got = 0;
  while (got < limit) {
    const long n = Read(fd, bytes.data() + got, limit - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      Close(fd);
      return {Found::Unreadable, {}};
    }
    got += n;
  }
  Close(fd);
  bytes.resize(int(got));
  return {Found::File, bytes};
}

bool FileSystem::ReplaceFile(const QString& path, const QString& temporaryPrefix, const QByteArray& bytes) {
  const QString folder = QFileInfo(path).absolutePath();
  QByteArray temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 10 && fd < 0; ++attempt) {
    temporary = Native(folder + QLatin1Char('/') + temporaryPrefix + SixLetters());
    fd = Open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  const auto fail = [&] {
    if (fd >= 0) Close(fd);
    Unlink(temporary.constData());
    return false;
  };
  long written = 0;
  while (written < bytes.size()) {
    const long n = Write(fd, bytes.constData() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail();  // a full disk, a file size limit, a broken device
    written += n;
  }
  // The data must be on the disk before the name points at it, or a crash leaves an empty slot.
  if (Sync(fd) != 0) return fail();
  const int closed = Close(fd);
  fd = -1;
  if (closed != 0) return fail();
  if (Rename(temporary.constData(), Native(path).constData()) != 0) return fail();
  SyncFolder(folder);
  return true;
}

bool FileSystem::RemoveFile(const QString& path) { return Unlink(Native(path).constData()) == 0; }

int FileSystem::Open(const char* path, int flags, int mode) { return ::open(path, flags, mode); }
long FileSystem::Read(int fd, char* into, long size) { return long(::read(fd, into, size_t(size))); }
long FileSystem::Write(int fd, const char* from, long size) { return long(::write(fd, from, size_t(size))); }
int FileSystem::Sync(int fd) { return ::fsync(fd); }
int FileSystem::Close(int fd) { return ::close(fd); }
int FileSystem::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileSystem::Unlink(const char* path) { return ::unlink(path); }

}  // namespace tk
