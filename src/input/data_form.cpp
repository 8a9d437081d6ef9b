#include "input/data_form.h"

namespace kalidrox {

// The form is not built yet: the data stage starts from a cleared screen.
void DrawDataForm(ProgramState& state) {
  Console& console = state.console;
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  console.Set(AttrNormal);
  console.ClearWindow();
}

}  // namespace kalidrox
