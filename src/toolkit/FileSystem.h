#pragma once

#include <QByteArray>
#include <QString>

namespace tk {

// The files of the game as the system keeps them: reading a small file without ever
// waiting, and replacing one whole or not at all. Every system call goes through one
// virtual step, so that a test can make the disk answer as a full or broken one would.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // What lies at a path.
  enum class Found {
    Nothing,     // no such file (a link that leads nowhere is nothing too)
    NotAFile,    // a folder, a named pipe, a device: never read
    Unreadable,  // a file that cannot be opened or read
    File,
  };
  struct Contents {
    Found found = Found::Nothing;
    QByteArray bytes;  // the file's first bytes, at most the limit asked for
  };
  // Opening never waits: a named pipe or a device answers NotAFile at once.
  Contents ReadFile(const QString& path, int limit);

  // Writes `bytes` into a new file beside `path` (its name `temporaryPrefix` and six
  // letters), checks every write, syncs the data, closes, and only then puts it in the
  // place of `path`. False when any step failed; whatever was at `path` is untouched then.
  bool ReplaceFile(const QString& path, const QString& temporaryPrefix, const QByteArray& bytes);

  // Removes a plain file; false when it could not.
  bool RemoveFile(const QString& path);

 protected:
  // The system calls: each returns what the system's own returns, -1 with errno on failure.
  virtual int Open(const char* path, int flags, int mode);
  virtual long Read(int fd, char* into, long size);
  virtual long Write(int fd, const char* from, long size);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
};

}  // namespace tk
