// Only a regular file opens; nothing else blocks or opens.

#include "platform/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

#include "support/temporary_directory.h"

namespace kalidrox {
namespace {

class RegularFileTest : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return directory_.PathOf(name); }
  void Write(const std::string& name, const std::string& contents) const {
    directory_.Write(name, contents);
  }

  support::TemporaryDirectory directory_;
};

std::string ReadAll(ReadableFile& file) {
  std::string contents;
  std::array<char, 3> piece;
  for (;;) {
    const auto count = file.Read(piece);
    if (!count || *count == 0) return contents;
    contents.append(piece.data(), *count);
  }
}

TEST_F(RegularFileTest, ARegularFileAndALinkToOneAreRead) {
  Write("KALIDROX.TAB", "line 1\r\nline 2\r\n");
  ASSERT_EQ(symlink(Path("KALIDROX.TAB").c_str(), Path("link").c_str()), 0);
  for (const char* name : {"KALIDROX.TAB", "link"}) {
    const auto file = OpenRegularFile(Path(name));
    ASSERT_NE(file, nullptr) << name;
    EXPECT_EQ(ReadAll(*file), "line 1\r\nline 2\r\n");
  }
}

TEST_F(RegularFileTest, NothingButARegularFileOpens) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(Path("directory").c_str(), 0700), 0);
  ASSERT_EQ(symlink("/dev/zero", Path("device").c_str()), 0);
  ASSERT_EQ(symlink(Path("nowhere").c_str(), Path("dangling").c_str()), 0);
  // A FIFO without a writer would block an ordinary open for ever.
  for (const char* name : {"fifo", "directory", "device", "dangling", "missing"}) {
    EXPECT_EQ(OpenRegularFile(Path(name)), nullptr) << name;
  }
}

// Root reads any file, so the check runs as an ordinary user then.
TEST_F(RegularFileTest, AnUnreadableFileDoesNotOpen) {
  Write("secret", "x");
  ASSERT_EQ(chmod(Path("secret").c_str(), 0), 0);
  ASSERT_EQ(chmod(directory_.Path().c_str(), 0755), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (nobody == nullptr || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) {
        _exit(2);
      }
    }
    _exit(OpenRegularFile(Path("secret")) == nullptr ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not become an ordinary user";
}

// The memory of a process reads as a regular file whose first page cannot
// be read.
TEST_F(RegularFileTest, AFailedReadIsReported) {
  const auto file = OpenRegularFile("/proc/self/mem");
  ASSERT_NE(file, nullptr);
  std::array<char, 16> piece;
  EXPECT_EQ(file->Read(piece), std::nullopt);
}

}  // namespace
}  // namespace kalidrox
