#pragma once

#include <map>

#include "toolkit/FileSystem.h"

namespace tk {

// The file system of the tests: the machine's own, unless a test makes a kind of call fail
// as a full disk, a read-only folder or a broken device would.
class HeadlessFileSystem : public FileSystem {
 public:
  enum class Call { OpenToRead, OpenToWrite, Write, Sync, Close, Rename, Unlink };

  // From now on every such call fails with `error`. A write first lets `bytesFirst` more
  // bytes through, as a disk that fills up in the middle of a file.
  void Fail(Call call, int error, long bytesFirst = 0);
  void Heal() { faults_.clear(); }
  // How often each kind of call was made.
  int Calls(Call call) const;

 protected:
  int Open(const char* path, int flags, int mode) override;
  long Write(int fd, const char* from, long size) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Rename(const char* from, const char* to) override;
  int Unlink(const char* path) override;

 private:
  struct Fault {
    int error;
    long bytesFirst;
  };
  // The fault for this call, if any; counts the call. A write's fault counts down its bytes.
  Fault* Due(Call call);

  std::map<Call, Fault> faults_;
  std::map<Call, int> calls_;
};

}  // namespace tk
