#include "input/screens/field_editor.h"

namespace kalidrox {

// The editor is not built yet: the entries stay as they are.
void EditDataSet(Console&, DataSet&, std::string_view) {}

}  // namespace kalidrox
