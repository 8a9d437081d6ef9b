// Puts the program's screens into the README: update_readme_screens README.md

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/readme_screens.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: update_readme_screens README.md\n";
    return 2;
  }
  std::stringstream readme;
  readme << std::ifstream(argv[1], std::ios::binary).rdbuf();
  // The new text is complete before the file is opened for writing, because opening it empties it
  // and the old text is the source.
  const std::string updated =
      kalidrox::support::WithScreens(readme.str(), kalidrox::support::ProgramScreens());
  std::ofstream out(argv[1], std::ios::binary);
  out << updated;
  // Closing flushes the buffer, so a late write error shows in the check below.
  out.close();
  if (!out) {
    std::cerr << "update_readme_screens: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
