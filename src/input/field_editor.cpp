#include "input/field_editor.h"

namespace kalidrox {

// The editor is not built yet: the entries stay as they are.
void EditDataSet(ProgramState&) {}

}  // namespace kalidrox
