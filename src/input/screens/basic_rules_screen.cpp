#include "input/screens/basic_rules_screen.h"

namespace kalidrox {

// The rules' text is not written yet: a cleared screen that one key closes.
void ShowBasicRules(Console& console) {
  console.ClearWindow();
  console.ReadKeyChar();
}

}  // namespace kalidrox
