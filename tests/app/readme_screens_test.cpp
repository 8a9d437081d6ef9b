// The README's pictures of the screens are what the program shows.

#include "app/readme_screens.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace kalidrox::support {
namespace {

std::string Readme() {
  std::stringstream content;
  // A file that cannot be read leaves the text empty, and the marker checks then fail.
  content << std::ifstream(KALIDROX_README, std::ios::binary).rdbuf();
  return content.str();
}

TEST(ReadmeScreens, AreWhatTheProgramShows) {
  const std::string readme = Readme();
  const std::vector<Screen> screens = ProgramScreens();
  for (const Screen& screen : screens) {
    // WithScreens passes over a screen without a marker, so the comparison below would still hold
    // if a marker were lost from the README.
    EXPECT_NE(readme.find(Marker(screen.name)), std::string::npos) << screen.name;
  }
  EXPECT_EQ(WithScreens(readme, screens), readme)
      << "to take the program's screens: update_readme_screens README.md (built in tests/app)";
}

// Three cases: an old block is replaced whole, a missing one is inserted before the next line, and
// text without a marker stays as it is.
TEST(ReadmeScreens, GoIntoTheBlockUnderTheirMarker) {
  const std::vector<Screen> screens = {{"a", "new\n"}};
  EXPECT_EQ(WithScreens("x\n<!-- screen: a -->\n```text\nold\nlines\n```\ny\n", screens),
            "x\n<!-- screen: a -->\n```text\nnew\n```\ny\n");
  EXPECT_EQ(WithScreens("<!-- screen: a -->\nz\n", screens),
            "<!-- screen: a -->\n```text\nnew\n```\nz\n");
  EXPECT_EQ(WithScreens("no marker\n", screens), "no marker\n");
}

}  // namespace
}  // namespace kalidrox::support
