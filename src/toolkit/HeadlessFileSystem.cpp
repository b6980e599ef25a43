/*
 * Puts scripted failures in front of the real file calls. An override asks Due for a fault;
 * without one the result is that of FileSystem, with one it is -1 and the scripted errno. Write
 * may let some bytes through before it fails.
 */
#include "toolkit/HeadlessFileSystem.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

namespace tk {

void HeadlessFileSystem::Fail(Call call, int error, long bytesFirst) { faults_[call] = {error, bytesFirst}; }

int HeadlessFileSystem::Calls(Call call) const {
  const auto it = calls_.find(call);
  return it == calls_.end() ? 0 : it->second;
}

// Counts the call even when it is about to fail. The pointer leads into the map itself, so Write
// can run down the byte budget in place.
HeadlessFileSystem::Fault* HeadlessFileSystem::Due(Call call) {
  ++calls_[call];
  const auto it = faults_.find(call);
  return it == faults_.end() ? nullptr : &it->second;
}

int HeadlessFileSystem::Open(const char* path, int flags, int mode) {
  // O_CREAT makes even a read-only open count as a write.
  const bool toWrite = (flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) != 0;
  if (const Fault* f = Due(toWrite ? Call::OpenToWrite : Call::OpenToRead)) {
    errno = f->error;
    return -1;
  }
  return FileSystem::Open(path, flags, mode);
}

long HeadlessFileSystem::Write(int fd, const char* from, long size) {
  Fault* f = Due(Call::Write);
  if (!f) return FileSystem::Write(fd, from, size);
  if (f->bytesFirst <= 0) {
    errno = f->error;
    return -1;
  }
  // With 10 bytes allowed, a write of 8 leaves 2, the next write of 8 is cut to 2, and the one
  // after fails.
  const long n = FileSystem::Write(fd, from, std::min(size, f->bytesFirst));
  if (n > 0) f->bytesFirst -= n;
  return n;
}

int HeadlessFileSystem::Sync(int fd) {
  if (const Fault* f = Due(Call::Sync)) {
    errno = f->error;
    return -1;
  }
  return FileSystem::Sync(fd);
}

// A close that fails has still let go of the file, as the system's does.
int HeadlessFileSystem::Close(int fd) {
  const int result = FileSystem::Close(fd);
  if (const Fault* f = Due(Call::Close)) {
    errno = f->error;
    return -1;
  }
  return result;
}

int HeadlessFileSystem::Rename(const char* from, const char* to) {
  if (const Fault* f = Due(Call::Rename)) {
    errno = f->error;
    return -1;
  }
  return FileSystem::Rename(from, to);
}

int HeadlessFileSystem::Unlink(const char* path) {
  if (const Fault* f = Due(Call::Unlink)) {
    errno = f->error;
    return -1;
  }
  return FileSystem::Unlink(path);
}

}  // namespace tk
