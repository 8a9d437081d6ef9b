// A file is written whole or not at all, and nothing is left beside it:
// not on success, not on failure, not when an end signal comes while it is
// written. Each case runs both ways a file is made: unnamed until it is
// linked into place, and under a hidden name beside it.

#include "platform/whole_file_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <map>
#include <string>

#include "platform/end_signals.h"
#include "support/temporary_directory.h"

namespace kalidrox {
namespace {

using Contents = std::map<std::string, std::string>;
using Prepare = std::function<void(const support::TemporaryDirectory&)>;

class WholeFileWriteTest : public testing::TestWithParam<PendingFileNaming> {
 protected:
  // Whether the file system of the test's directories has unnamed files:
  // where it has none, the unnamed way falls back to the named one.
  static bool UnnamedFilesHere() {
    const support::TemporaryDirectory directory;
    const int fd = open(directory.Path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    close(fd);
    return true;
  }
};

mode_t LinkModeOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return status.st_mode;
}

// What a child that first does `prepare` (which may give up root's rights
// or set limits the test itself must not keep) got from the write: 0, or
// the errno with 0x80 added when the file could not even be made.
int WriteInChild(const std::function<void()>& prepare, const std::string& path,
                 const std::string& content, PendingFileNaming naming) {
  const pid_t child = fork();
  if (child == 0) {
    prepare();
    const std::optional<FileWriteFailure> failure = WriteWholeFile(path, content, naming);
    if (!failure) _exit(0);
    _exit((failure->step == FileWriteFailure::Step::Make ? 0x80 : 0) | failure->error);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_P(WholeFileWriteTest, WritesTheFileWholeWithItsModeAndNothingBeside) {
  const std::string content = "new\n";
  const Prepare nothing = [](const support::TemporaryDirectory&) {};
  const struct {
    const char* how;
    Prepare prepare;
    std::string name;
    std::string modeOf;  // the file that gets the content
    mode_t mode;
    Contents after;
  } cases[] = {
      {"a new file, with the mode of a new file",
       nothing,
       "new.dat",
       "new.dat",
       0644,
       {{"new.dat", content}}},
      {"over an old file, whose mode it keeps",
       [](const support::TemporaryDirectory& directory) {
         directory.Write("data.dat", "old\n");
         chmod(directory.PathOf("data.dat").c_str(), 0640);
       },
       "data.dat",
       "data.dat",
       0640,
       {{"data.dat", content}}},
      {"through a link, which stays, into its target's directory",
       [](const support::TemporaryDirectory& directory) {
         directory.Write("sets/target.dat", "old\n");
         chmod(directory.PathOf("sets/target.dat").c_str(), 0600);
         symlink("sets/target.dat", directory.PathOf("link.dat").c_str());
       },
       "link.dat",
       "sets/target.dat",
       0600,
       // (a link is listed under its target's name)
       {{"sets/", ""}, {"sets/target.dat", content}}},
  };
  const mode_t mask = umask(022);
  for (const auto& write : cases) {
    const support::TemporaryDirectory directory;
    write.prepare(directory);
    EXPECT_EQ(WriteWholeFile(directory.PathOf(write.name), content, GetParam()), std::nullopt)
        << write.how;
    EXPECT_EQ(directory.Contents(), write.after) << write.how;
    EXPECT_EQ(LinkModeOf(directory.PathOf(write.modeOf)) & 07777, write.mode) << write.how;
    EXPECT_EQ(S_ISLNK(LinkModeOf(directory.PathOf(write.name))), write.name != write.modeOf)
        << write.how;
  }
  umask(mask);
}

// Each failure leaves the file as it was and nothing beside it.
TEST_P(WholeFileWriteTest, AFailedWriteLeavesTheFileAsItWas) {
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
  constexpr int kNotMade = 0x80;
  const struct {
    const char* how;
    std::function<void()> prepare;
    std::string name;
    int failure;
  } cases[] = {
      {"over the file-size limit", fileSizeLimit, "data.dat", EFBIG},
      {"over a directory", noPreparation, "folder", EISDIR},
      {"in a directory that is not there", noPreparation, "gone/data.dat", kNotMade | ENOENT},
      {"in a read-only directory", ordinaryUser, "data.dat", kNotMade | EACCES},
  };
  for (const auto& failure : cases) {
    const support::TemporaryDirectory directory;
    directory.Write("data.dat", before);
    directory.Write("folder/inside", before);
    ASSERT_EQ(chmod(directory.Path().c_str(), 0755), 0);
    const Contents contents = directory.Contents();
    EXPECT_EQ(
        WriteInChild(failure.prepare, directory.PathOf(failure.name), before + before, GetParam()),
        failure.failure)
        << failure.how;
    EXPECT_EQ(directory.Contents(), contents) << failure.how << ": a temporary file left";
  }
}

// Until it is published the file is not where a reader looks: without a
// name at all, or under a hidden one; one that is not published leaves
// nothing.
TEST_P(WholeFileWriteTest, APendingFileTakesTheNameOnlyWhenPublished) {
  const support::TemporaryDirectory directory;
  directory.Write("chart.png", "old");
  const std::string path = directory.PathOf("chart.png");
  const bool unnamed = GetParam() == PendingFileNaming::UnnamedWhereAllowed && UnnamedFilesHere();
  {
    PendingFile file(path, GetParam());
    ASSERT_EQ(file.Failure(), std::nullopt);
    ASSERT_EQ(file.Write("new chart"), std::nullopt);
    EXPECT_EQ(file.Size(), 9);
    const Contents pending = directory.Contents();
    EXPECT_EQ(pending.at("chart.png"), "old");
    EXPECT_EQ(pending.size(), unnamed ? 1u : 2u);
    if (!unnamed) {
      EXPECT_EQ(pending.begin()->first.substr(0, 11), ".chart.png.");
    }
  }
  EXPECT_EQ(directory.Contents(), (Contents{{"chart.png", "old"}}));

  PendingFile file(path, GetParam());
  ASSERT_EQ(write(file.Descriptor(), "drawn into it", 13), 13);
  EXPECT_EQ(file.Publish(), std::nullopt);
  EXPECT_EQ(directory.Contents(), (Contents{{"chart.png", "drawn into it"}}));
}

// TERM, INT and HUP while the file is pending remove it, where the program
// installed the cleanup; an unnamed file is gone even after SIGKILL, as the
// kernel drops it with its last descriptor.
TEST_P(WholeFileWriteTest, AnEndSignalWhileTheFileIsPendingLeavesNothing) {
  std::vector<int> signals = {SIGTERM, SIGINT, SIGHUP};
  if (GetParam() == PendingFileNaming::UnnamedWhereAllowed && UnnamedFilesHere()) {
    signals.push_back(SIGKILL);
  }
  for (const int signal : signals) {
    const support::TemporaryDirectory directory;
    directory.Write("data.dat", "old\n");
    const pid_t child = fork();
    if (child == 0) {
      std::signal(signal, SIG_DFL);
      InstallEndSignalCleanup();
      PendingFile file(directory.PathOf("data.dat"), GetParam());
      if (file.Write("new\n")) _exit(1);
      raise(signal);
      _exit(2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal);
    EXPECT_EQ(directory.Contents(), (Contents{{"data.dat", "old\n"}})) << strsignal(signal);
  }
}

INSTANTIATE_TEST_SUITE_P(PendingFile, WholeFileWriteTest,
                         testing::Values(PendingFileNaming::UnnamedWhereAllowed,
                                         PendingFileNaming::HiddenName),
                         [](const testing::TestParamInfo<PendingFileNaming>& naming) {
                           return naming.param == PendingFileNaming::HiddenName ? "HiddenName"
                                                                                : "Unnamed";
                         });

}  // namespace
}  // namespace kalidrox
