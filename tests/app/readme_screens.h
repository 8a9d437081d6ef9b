#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalidrox::support {

// A screen the README shows, as the program shows it for the keys that
// lead there: one line per row, trailing blanks left off.
struct Screen {
  std::string name;
  std::string picture;
};

// The title, the form with the worked example, its drawing and its
// results, made by the program itself, run headless.
std::vector<Screen> ProgramScreens();

// The line that marks where a screen's picture goes: the fenced block
// right under it.
std::string Marker(std::string_view name);

// The README with each screen's picture in the block under its marker (a
// block is put there when there is none).
std::string WithScreens(std::string_view readme, const std::vector<Screen>& screens);

}  // namespace kalidrox::support
