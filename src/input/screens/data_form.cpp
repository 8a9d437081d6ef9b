#include "input/screens/data_form.h"

namespace kalidrox {

// The form is not built yet: the data stage starts from a cleared screen.
void DrawDataForm(Console& console, const DataSet&, std::string_view) {
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  console.Set(AttrNormal);
  console.ClearWindow();
}

}  // namespace kalidrox
