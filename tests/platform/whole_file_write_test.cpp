// A file is replaced whole or not at all, and nothing is left beside it.

#include "platform/whole_file_write.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/temporary_directory.h"

namespace kalidrox {
namespace {

class WholeFileWriteTest : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return directory_.PathOf(name); }
  mode_t ModeOf(const std::string& name) const {
    struct stat status {};
    EXPECT_EQ(lstat(Path(name).c_str(), &status), 0) << name;
    return status.st_mode;
  }

  support::TemporaryDirectory directory_;
};

// The write's errno, from a child that first does `prepare` (which may
// give up root's rights or set limits the test itself must not keep).
int WriteInChild(const std::function<void()>& prepare, const std::string& path,
                 const std::string& content) {
  const pid_t child = fork();
  if (child == 0) {
    prepare();
    _exit(WriteWholeFile(path, content));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(WholeFileWriteTest, ReplacesTheContentAndKeepsTheMode) {
  directory_.Write("data.dat", "old\n");
  ASSERT_EQ(chmod(Path("data.dat").c_str(), 0640), 0);
  EXPECT_EQ(WriteWholeFile(Path("data.dat"), "new\n"), 0);
  EXPECT_EQ(directory_.Read("data.dat"), "new\n");
  EXPECT_EQ(ModeOf("data.dat") & 07777, 0640u);
  EXPECT_EQ(directory_.Contents().size(), 1u) << "no temporary file left";
}

TEST_F(WholeFileWriteTest, MakesANewFileWithTheUsualMode) {
  const mode_t mask = umask(022);
  EXPECT_EQ(WriteWholeFile(Path("new.dat"), "x = 1\n"), 0);
  umask(mask);
  EXPECT_EQ(directory_.Read("new.dat"), "x = 1\n");
  EXPECT_EQ(ModeOf("new.dat") & 07777, 0644u);
}

TEST_F(WholeFileWriteTest, ALinkStaysAndItsTargetIsReplaced) {
  directory_.Write("sets/target.dat", "old\n");
  ASSERT_EQ(symlink("sets/target.dat", Path("link.dat").c_str()), 0);
  EXPECT_EQ(WriteWholeFile(Path("link.dat"), "new\n"), 0);
  EXPECT_TRUE(S_ISLNK(ModeOf("link.dat")));
  EXPECT_EQ(directory_.Read("sets/target.dat"), "new\n");
  // The temporary file was beside the target.
  std::vector<std::string> besideTarget;
  for (const auto& entry : std::filesystem::directory_iterator(Path("sets"))) {
    besideTarget.push_back(entry.path().filename());
  }
  EXPECT_EQ(besideTarget, std::vector<std::string>{"target.dat"}) << "no temporary file left";
}

// Each failure leaves the file as it was and nothing beside it.
TEST_F(WholeFileWriteTest, AFailedWriteLeavesTheFileAsItWas) {
  const std::string before = std::string(5000, 'a') + "\n";
  const auto noPreparation = [] {};
  const auto fileSizeLimit = [] {
    const rlimit limit = {4096, 4096};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  // Root writes into any directory, so the test gives up its rights.
  const auto ordinaryUser = [] {
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() == 0 &&
        (nobody == nullptr || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) {
      _exit(255);
    }
  };
  const struct {
    const char* how;
    std::function<void()> prepare;
    std::string name;
    int error;
  } cases[] = {
      {"over the file-size limit", fileSizeLimit, "data.dat", EFBIG},
      {"in a directory that is not there", noPreparation, "gone/data.dat", ENOENT},
      {"in a read-only directory", ordinaryUser, "data.dat", EACCES},
  };
  for (const auto& failure : cases) {
    directory_.Write("data.dat", before);
    ASSERT_EQ(chmod(directory_.Path().c_str(), 0755), 0);
    EXPECT_EQ(WriteInChild(failure.prepare, Path(failure.name), before + before), failure.error)
        << failure.how;
    EXPECT_EQ(directory_.Read("data.dat"), before) << failure.how;
    EXPECT_EQ(directory_.Contents().size(), 1u) << failure.how << ": a temporary file left";
  }
}

}  // namespace
}  // namespace kalidrox
