/*
 * Makes the README's screen pictures by running the program headless, and splices them into the
 * README's text. A marker line ties each picture to its place, and the fenced block right after
 * the marker is what gets replaced, so a second pass with the same screens changes nothing.
 */
#include "app/readme_screens.h"

#include "support/headless_program.h"
#include "support/keystrokes.h"
#include "support/screen_picture.h"

namespace kalidrox::support {
namespace {

constexpr std::string_view kOpening = "```text\n";
constexpr std::string_view kClosing = "```\n";

std::string ScreenAfter(const Strokes& strokes) { return TextPicture(RunHeadless(strokes).screen); }

}  // namespace

std::vector<Screen> ProgramScreens() {
  // Every screen comes from a run of its own, so each list of keys starts again from the title.
  const Strokes form = Join({{Typed('P')}, WorkedExample()});
  return {
      {"title", ScreenAfter({})},
      {"form", ScreenAfter(form)},
      {"drawing", ScreenAfter(Join({form, {Typed('K')}}))},
      {"results", ScreenAfter(Join({form, {Typed('K'), Typed('L')}}))},
  };
}

std::string Marker(std::string_view name) { return "<!-- screen: " + std::string(name) + " -->\n"; }

std::string WithScreens(std::string_view readme, const std::vector<Screen>& screens) {
  std::string text(readme);
  for (const Screen& screen : screens) {
    const std::string marker = Marker(screen.name);
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) continue;
    const std::size_t block = at + marker.size();
    // With no complete block under the marker, end stays equal to block and the replacement below
    // becomes a plain insertion.
    std::size_t end = block;
    if (text.compare(block, kOpening.size(), kOpening) == 0) {
      const std::size_t closing = text.find(kClosing, block + kOpening.size());
      if (closing != std::string::npos) end = closing + kClosing.size();
    }
    text.replace(block, end - block,
                 std::string(kOpening) + screen.picture + std::string(kClosing));
  }
  return text;
}

}  // namespace kalidrox::support
