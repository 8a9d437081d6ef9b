#include "input/screens/field_editor.h"

#include "input/screens/basic_rules_screen.h"
#include "input/screens/data_form.h"
#include "input/screens/field_editor_state.h"
#include "console/bottom_line.h"
#include "console/end_program.h"

namespace kalidrox {
namespace {

void StartEntry(FieldEditor& editor) {
  Console& console = editor.console;
  const ScreenCell cell = CursorCell(console);
  console.SetWindow(44, 25, 65, 25);
  console.ClearWindow();
  console.Set(AttrBright);
  console.Write("   Wpisywanie danej !"_pc);
  console.Set(AttrNormal);
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  MoveToCell(console, cell);
  console.SetCursorShape(CursorShape::Line);
  console.WriteRepeated(' ', static_cast<int>(kMaxEntryLength));
  MoveToPlace(editor);
  EditEntry(editor);
}

void FlipContact(FieldEditor& editor) {
  DataSet& data = editor.data;
  data.contact = data.contact == ContactMode::TAK ? ContactMode::NIE : ContactMode::TAK;
  const ScreenCell cell = CursorCell(editor.console);
  DrawDataForm(editor.console, data, editor.runDateStamp);
  MoveToCell(editor.console, cell);
}

void ShowHelp(FieldEditor& editor) {
  Console& console = editor.console;
  const ScreenCell cell = CursorCell(console);
  console.SetCursorShape(CursorShape::Hidden);
  ShowBasicRules(console);
  DrawDataForm(console, editor.data, editor.runDateStamp);
  MoveToCell(console, cell);
  console.SetCursorShape(CursorShape::Block);
}

void AskToEndProgram(FieldEditor& editor) {
  constexpr PcText kQuestion = " Koniec programu KALIDROX ?..(T/N) "_pc;
  Console& console = editor.console;
  const ScreenCell cell = CursorCell(console);
  console.SetCursorShape(CursorShape::Hidden);
  if (AskYesNo(console, kQuestion)) EndProgram(console);
  RestoreBottomLine(console, static_cast<int>(kQuestion.size()));
  MoveToCell(console, cell);
  console.SetCursorShape(CursorShape::Block);
}

}  // namespace

void MoveToPlace(FieldEditor& editor) { MoveToCell(editor.console, PlaceCell(editor.place)); }

void EditDataSet(Console& console, DataSet& data, std::string_view runDateStamp) {
  FieldEditor editor{console, data, runDateStamp, 1, Key{}};
  console.SetCursorShape(CursorShape::Block);
  MoveToPlace(editor);
  for (bool done = false; !done;) {
    editor.key = console.ReadKeyRaw();
    editor.place = PlaceAfterArrow(editor.place, editor.key.scan, data.contact);
    MoveToPlace(editor);
    const std::uint8_t character = editor.key.character;
    // The switch has no entry text: D there would only wipe its mark.
    if ((character == 'D' || character == 'd') && editor.place != kSwitchPlace) {
      StartEntry(editor);
      // The key that ended the entry is spent: it neither flips the
      // switch nor starts the check or the help.
      continue;
    }
    if (character == 13 && editor.place == kSwitchPlace) FlipContact(editor);
    if (character == 'K' || character == 'k') done = CheckAtEndOfEntry(editor);
    if (character == 'P' || character == 'p') ShowHelp(editor);
    if (character == 27) AskToEndProgram(editor);
  }
}

}  // namespace kalidrox
