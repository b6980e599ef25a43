#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "driver/ScopeExit.h"
#include "toolkit/HeadlessFileSystem.h"

namespace {

using Call = tk::HeadlessFileSystem::Call;
using Found = tk::FileSystem::Found;

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString At(const char* name) const { return dir.path() + QLatin1Char('/') + QLatin1String(name); }
  void Put(const char* name, const QByteArray& bytes) {
    QFile f(At(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QByteArray Bytes(const char* name) const {
    QFile f(At(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
  }
  QStringList Names() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir;
  tk::HeadlessFileSystem files;
};

}  // namespace

// Only a plain file is read, and never more than asked for; nothing at the path ever makes
// the reader wait or read on and on.
TEST_F(FileSystemTest, OnlyAPlainFileIsReadAndOnlyAsFarAsAsked) {
  Put("short", "abc");
  Put("long", QByteArray(100000, 'x'));
  ASSERT_EQ(::mkfifo(QFile::encodeName(At("pipe")).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", At("endless")));
  ASSERT_TRUE(QFile::link(At("nowhere"), At("dangling")));
  ASSERT_TRUE(QFile::link(At("loop"), At("loop")));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  ASSERT_TRUE(QFile::link(At("short"), At("link")));
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  const ScopeExit closed([listening] { ::close(listening); });
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketPath = QFile::encodeName(At("socket"));
  ASSERT_LT(size_t(socketPath.size()), sizeof(address.sun_path));
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  const struct {
    const char* name;
    Found found;
    QByteArray bytes;
  } table[] = {
      {"short", Found::File, "abc"},
      {"long", Found::File, QByteArray(249, 'x')},
      {"link", Found::File, "abc"},  // a link to a plain file is that file
      {"missing", Found::Nothing, {}},
      {"dangling", Found::Nothing, {}},
      {"pipe", Found::NotAFile, {}},     // no writer: opening it must not wait for one
      {"endless", Found::NotAFile, {}},  // a device that never ends
      {"folder", Found::NotAFile, {}},
      {"socket", Found::NotAFile, {}},
      {"loop", Found::Unreadable, {}},
  };
  for (const auto& c : table) {
    const tk::FileSystem::Contents read = files.ReadFile(At(c.name), 249);
    EXPECT_EQ(read.found, c.found) << c.name;
    EXPECT_EQ(read.bytes, c.bytes) << c.name;
  }
  // Reading changed nothing in the folder.
  EXPECT_EQ(Names(), (QStringList{"dangling", "endless", "folder", "link", "long", "loop", "pipe", "short", "socket"}));
}

TEST_F(FileSystemTest, AFileThatCannotBeOpenedIsUnreadable) {
  Put("slot", "abc");
  files.Fail(Call::OpenToRead, EACCES);
  EXPECT_EQ(files.ReadFile(At("slot"), 249).found, Found::Unreadable);
  files.Heal();
  if (::geteuid() != 0) {  // the file's own permissions, which do not bind the superuser
    ASSERT_EQ(::chmod(QFile::encodeName(At("slot")).constData(), 0), 0);
    EXPECT_EQ(files.ReadFile(At("slot"), 249).found, Found::Unreadable);
  }
}

TEST_F(FileSystemTest, AReplacedFileIsWholeAndLeavesNothingBeside) {
  Put("slot", QByteArray(300, 'o'));
  ASSERT_TRUE(files.ReplaceFile(At("slot"), QStringLiteral("slot.saving-"), "new"));
  EXPECT_EQ(Bytes("slot"), "new");
  EXPECT_EQ(Names(), QStringList{"slot"});
  EXPECT_GE(files.Calls(Call::Sync), 1);  // the data reached the disk before the rename
}

// A full disk, a file size limit or a broken device at any step: the old file is whole,
// the new one is gone, and the caller hears of it.
TEST_F(FileSystemTest, AReplaceThatFailsAtAnyStepKeepsTheOldFile) {
  const QByteArray old(249, 'o');
  const struct {
    const char* what;
    Call call;
    int error;
    long bytesFirst;
  } table[] = {
      {"no room for a new file", Call::OpenToWrite, ENOSPC, 0},
      {"the disk full at once", Call::Write, ENOSPC, 0},
      {"the disk full halfway", Call::Write, ENOSPC, 100},
      {"a file size limit", Call::Write, EFBIG, 200},
      {"the data not synced", Call::Sync, EIO, 0},
      {"the last of it lost on close", Call::Close, ENOSPC, 0},
      {"the rename refused", Call::Rename, EACCES, 0},
  };
  for (const auto& c : table) {
    Put("slot", old);
    files.Fail(c.call, c.error, c.bytesFirst);
    EXPECT_FALSE(files.ReplaceFile(At("slot"), QStringLiteral("slot.saving-"), QByteArray(249, 'n'))) << c.what;
    files.Heal();
    EXPECT_EQ(Bytes("slot"), old) << c.what;
    EXPECT_EQ(Names(), QStringList{"slot"}) << c.what;
  }
}
