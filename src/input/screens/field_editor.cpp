#include "input/screens/field_editor.h"

#include "input/screens/basic_rules_screen.h"
#include "input/screens/data_form.h"
#include "input/screens/field_editor_state.h"
#include "shell/console/bottom_line.h"
#include "shell/console/end_program.h"

namespace kalidrox {
namespace {

constexpr std::uint8_t kScanUp = 72;
constexpr std::uint8_t kScanDown = 80;
constexpr std::uint8_t kScanLeft = 75;
constexpr std::uint8_t kScanRight = 77;

// The arrows, by scan code only. The place is an unsigned byte: Left from
// places 1-5 wraps above 28 and lands on place 1.
void Move(FieldEditor& editor) {
  std::uint8_t& place = editor.place;
  switch (editor.key.scan) {
    case kScanUp: --place; break;
    case kScanDown: ++place; break;
    case kScanLeft: place = static_cast<std::uint8_t>(place - 6); break;
    case kScanRight: place = static_cast<std::uint8_t>(place + 6); break;
    default: return;
  }
  if (place > kPlaceCount) place = 1;
  if (place == 0) place = kPlaceCount;
  // Without a contact, Up and Down pass over H and F.
  if (editor.data.contact == ContactMode::NIE && (place == field::H || place == field::F)) {
    if (editor.key.scan == kScanUp) --place;
    if (editor.key.scan == kScanDown) ++place;
  }
}

struct RememberedCell {
  int column;
  int row;
};

RememberedCell Remember(const Console& console) {
  return {console.CursorColumn(), console.CursorRow()};
}

void ReturnTo(Console& console, RememberedCell cell) { console.MoveTo(cell.column, cell.row); }

void StartEntry(FieldEditor& editor) {
  Console& console = editor.console;
  const RememberedCell cell = Remember(console);
  console.SetWindow(44, 25, 65, 25);
  console.ClearWindow();
  console.Set(AttrBright);
  console.Write("   Wpisywanie danej !"_pc);
  console.Set(AttrNormal);
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  ReturnTo(console, cell);
  console.SetCursorShape(CursorShape::Line);
  console.WriteRepeated(' ', static_cast<int>(kMaxEntryLength));
  MoveToPlace(editor);
  EditEntry(editor);
}

void FlipContact(FieldEditor& editor) {
  DataSet& data = editor.data;
  data.contact = data.contact == ContactMode::TAK ? ContactMode::NIE : ContactMode::TAK;
  const RememberedCell cell = Remember(editor.console);
  DrawDataForm(editor.console, data, editor.runDateStamp);
  ReturnTo(editor.console, cell);
}

void ShowHelp(FieldEditor& editor) {
  Console& console = editor.console;
  const RememberedCell cell = Remember(console);
  console.SetCursorShape(CursorShape::Hidden);
  ShowBasicRules(console);
  DrawDataForm(console, editor.data, editor.runDateStamp);
  ReturnTo(console, cell);
  console.SetCursorShape(CursorShape::Block);
}

void AskToEndProgram(FieldEditor& editor) {
  constexpr PcText kQuestion = " Koniec programu KALIDROX ?..(T/N) "_pc;
  Console& console = editor.console;
  const RememberedCell cell = Remember(console);
  console.SetCursorShape(CursorShape::Hidden);
  if (AskYesNo(console, kQuestion)) EndProgram(console);
  RestoreBottomLine(console, static_cast<int>(kQuestion.size()));
  ReturnTo(console, cell);
  console.SetCursorShape(CursorShape::Block);
}

}  // namespace

void MoveToPlace(FieldEditor& editor) {
  const ScreenCell cell = PlaceCell(editor.place);
  editor.console.MoveTo(cell.column, cell.row);
}

void EditDataSet(Console& console, DataSet& data, std::string_view runDateStamp) {
  FieldEditor editor{console, data, runDateStamp, 1, Key{}};
  console.SetCursorShape(CursorShape::Block);
  MoveToPlace(editor);
  for (bool done = false; !done;) {
    editor.key = console.ReadKeyRaw();
    Move(editor);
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
