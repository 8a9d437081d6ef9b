/*
 * Rewrites on the form the fields that CarryOverText returns for the current place, each at its
 * own cell.
 */
#include "input/carry_over.h"
#include "input/screens/field_editor_state.h"

namespace kalidrox {

void CarryOverEntry(FieldEditor& editor) {
  for (int target : CarryOverText(editor.data, editor.place)) {
    MoveToCell(editor.console, PlaceCell(target));
    editor.console.Write(PcText::Bytes(editor.data.Field(target).text));
  }
}

}  // namespace kalidrox
