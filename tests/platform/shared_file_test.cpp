// Where a file the program reads by name is looked for.

#include "platform/shared_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kalidrox {
namespace {

using ::testing::ElementsAre;

// The environment's values and the program's place are passed as arguments, so a case can describe
// a setup without changing the real environment.
TEST(SharedFilePaths, CurrentDirectoryThenDataHomeThenTheInstalledData) {
  const struct {
    const char* how;
    // Null is an unset variable; null, empty and relative values all give way to .local/share
    // under home.
    const char* xdgDataHome;
    const char* home;
    // A directory, not the program's file: its last part gives way to share, so /opt/k/bin leads
    // to /opt/k/share/kalidrox/T.TAB. Empty drops that entry.
    std::string program;
    std::vector<std::string> paths;
  } cases[] = {
      {"the data home set",
       "/d/data",
       "/home/u",
       "/opt/k/bin",
       {"T.TAB", "/d/data/kalidrox/T.TAB", "/opt/k/share/kalidrox/T.TAB"}},
      {"the data home unset",
       nullptr,
       "/home/u",
       "/usr/local/bin",
       {"T.TAB", "/home/u/.local/share/kalidrox/T.TAB", "/usr/local/share/kalidrox/T.TAB"}},
      {"the data home empty",
       "",
       "/home/u",
       "/usr/bin",
       {"T.TAB", "/home/u/.local/share/kalidrox/T.TAB", "/usr/share/kalidrox/T.TAB"}},
      {"a relative data home counts as unset",
       "data",
       "/home/u",
       "/usr/bin",
       {"T.TAB", "/home/u/.local/share/kalidrox/T.TAB", "/usr/share/kalidrox/T.TAB"}},
      {"no home", nullptr, nullptr, "/usr/bin", {"T.TAB", "/usr/share/kalidrox/T.TAB"}},
      {"the program's place unknown", "/d", "", "", {"T.TAB", "/d/kalidrox/T.TAB"}},
  };
  for (const auto& places : cases) {
    // Comparing whole vectors checks the order too.
    EXPECT_EQ(SharedFilePaths("T.TAB", places.xdgDataHome, places.home, places.program),
              places.paths)
        << places.how;
  }
}

}  // namespace
}  // namespace kalidrox
