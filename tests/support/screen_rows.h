#pragma once

#include <string>

// Whole rows of the program's screens, by which a test of the whole
// program tells where it is.
namespace kalidrox::support {

// Row 1 of the data form (and of its drawing), of the results and of the
// title screen.
inline const std::string kFormTop =
    "╒═════════════ ELEMENT A ═════════════╕                  D A N E";
inline const std::string kResultsTop =
    "╒════════════════════════════════ W Y N I K I ═════════════════════════════════╕";
inline const std::string kTitleTop =
    "°  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °";

// Row 25 with the work menu, with the editor's status bar, and as the
// printed copy has it; the title's.
inline const std::string kFormMenu =
    "╘═════════════════════════════════════╛  ╘╡ Dane Licz Pisz Koniec ╞═╧══════════╛";
inline const std::string kFormStatusBar =
    "╘═════════════════════════════════════╛  ╘╡ Dana    Pomoc  Koniec ╞═╧══════════╛";
inline const std::string kFormCopy =
    "╘═════════════════════════════════════╛  ╘══════════════════════════╧══════════╛";
inline const std::string kResultsMenu =
    "╘═════════════════════════════════════════╡ Dane Licz Pisz Koniec ╞═╧══════════╛";
inline const std::string kResultsCopy =
    "╘═══════════════════════════════════════════════════════════════════╧══════════╛";
inline const std::string kTitleBottom =
    "°  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °";

}  // namespace kalidrox::support
