#include "shell/title_screen.h"

namespace kalidrox {

// The title screen and its introduction are not built yet: the cycle goes
// straight on to the data.
void ShowTitleScreen(Console&) {}

}  // namespace kalidrox
