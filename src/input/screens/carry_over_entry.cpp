#include "input/carry_over.h"
#include "input/screens/field_editor_state.h"

namespace kalidrox {

void CarryOverEntry(FieldEditor& editor) {
  for (int target : CarryOverText(editor.data, editor.place)) {
    const ScreenCell cell = PlaceCell(target);
    editor.console.MoveTo(cell.column, cell.row);
    editor.console.Write(PcText::Bytes(editor.data.Field(target).text));
  }
}

}  // namespace kalidrox
