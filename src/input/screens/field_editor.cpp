#include "input/screens/field_editor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "console/bottom_line.h"
#include "console/box_lines.h"
#include "console/end_program.h"
#include "input/carry_over.h"
#include "input/screens/accepted_ranges_screen.h"
#include "input/screens/basic_rules_screen.h"
#include "input/screens/data_form.h"
#include "input/screens/emissivity_table_screen.h"
#include "input/screens/field_places.h"
#include "input/screens/material_table_screen.h"
#include "platform/pc_keyboard.h"

namespace kalidrox {
namespace {

// What the field editor works on while it runs: the screen, the data, the
// cursor place and the key pair last read. One key pair serves the
// navigation, the typing of an entry and the yes/no questions.
struct FieldEditor {
  Console& console;
  DataSet& data;
  std::string_view runDateStamp;
  // 1-28; kept in eight bits because the moves wrap as an unsigned byte.
  std::uint8_t place = 1;
  Key key;
};

// The cursor's cell, and the cursor put on a cell; the whole screen is the
// window while the editor runs.
ScreenCell CursorCell(const Console& console) {
  return {console.CursorColumn(), console.CursorRow()};
}
void MoveToCell(Console& console, ScreenCell cell) { console.MoveTo(cell.column, cell.row); }

void MoveToPlace(FieldEditor& editor) { MoveToCell(editor.console, PlaceCell(editor.place)); }

// The text of one entry being typed.
struct EntryTyping {
  ScreenCell origin;
  std::string buffer;
  bool valid = false;
};

void WipeEntry(Console& console, const EntryTyping& entry) {
  MoveToCell(console, entry.origin);
  console.WriteRepeated(' ', static_cast<int>(kMaxEntryLength));
  MoveToCell(console, entry.origin);
}

// Characters until ENTER or the sixteenth; any other key rings and starts
// the entry again.
void TypeEntry(FieldEditor& editor, EntryTyping& entry) {
  Console& console = editor.console;
  do {
    editor.key = console.ReadKeyRaw();
    const std::uint8_t character = editor.key.character;
    if (character >= 32 && character <= 126) {
      console.WriteChar(character);
      entry.buffer += static_cast<char>(character);
    } else if (character != keys::kEnter.character) {
      MoveToCell(console, entry.origin);
      console.Bell();
      WipeEntry(console, entry);
      entry.buffer.clear();
    }
  } while (editor.key.character != keys::kEnter.character && entry.buffer.size() < kMaxEntryLength);
}

// Reads the typed text as a number; a refused text is reported, wiped from
// the screen and emptied.
void CheckEntryText(Console& console, EntryTyping& entry) {
  constexpr PcText kRefused = " Mylny wpis danej ! "_pc;
  entry.valid = TextToReal(entry.buffer).valid;
  if (entry.valid) return;
  console.SetCursorShape(CursorShape::Hidden);
  BottomMessage(console, kRefused, 1200);
  console.Set(AttrNormal);
  console.SetCursorShape(CursorShape::Line);
  RestoreBottomLine(console, static_cast<int>(kRefused.size()));
  entry.buffer.clear();
  WipeEntry(console, entry);
}

// Copies the entry just stored at the place of element A into the empty
// entries of B and C (and eE), on the screen too.
void CarryOverEntry(FieldEditor& editor) {
  for (int target : CarryOverText(editor.data, editor.place)) {
    MoveToCell(editor.console, PlaceCell(target));
    editor.console.Write(PcText::Bytes(editor.data.Field(target).text));
  }
}

// One entry typed at the editor's place (the cursor stands there, as a
// line); stores it, carries it over and moves on when it reads as a number.
void EditEntry(FieldEditor& editor) {
  Console& console = editor.console;
  EntryTyping entry{CursorCell(console), {}, false};
  TypeEntry(editor, entry);
  CheckEntryText(console, entry);
  StatusBar(console);
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  editor.data.Field(editor.place).text = entry.valid ? entry.buffer : std::string();
  console.SetCursorShape(CursorShape::Hidden);
  CarryOverEntry(editor);
  editor.place = PlaceAfterEntry(editor.place, entry.valid, editor.data.contact);
  MoveToPlace(editor);
  console.SetCursorShape(CursorShape::Block);
}

void StartEntry(FieldEditor& editor) {
  Console& console = editor.console;
  const ScreenCell cell = CursorCell(console);
  // The window is 22 cells wide for a text of 21, so this one-row window neither wraps nor
  // scrolls.
  console.SetWindow(44, 25, 65, 25);
  console.ClearWindow();
  console.Set(AttrBright);
  console.Write("   Wpisywanie danej !"_pc);
  console.Set(AttrNormal);
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  MoveToCell(console, cell);
  console.SetCursorShape(CursorShape::Line);
  // Blanks the old entry on the screen, which moves the cursor; MoveToPlace then brings it back to
  // the first cell.
  console.WriteRepeated(' ', static_cast<int>(kMaxEntryLength));
  MoveToPlace(editor);
  EditEntry(editor);
}

// The missing fields for which the material table is offered, as the
// program has always listed them.
constexpr std::array<int, 13> kMaterialTableFields = {
    field::rA, field::pA, field::H,  field::aA, field::dB, field::h2, field::rB,
    field::pB, field::aB, field::dC, field::rC, field::pC, field::aC};
constexpr std::array<int, 3> kSkinEffectFields = {field::kA, field::kB, field::kC};
constexpr std::array<int, 4> kEmissivityFields = {field::eA, field::eB, field::eC, field::eE};

template <std::size_t N>
bool IsAmong(int number, const std::array<int, N>& fields) {
  return std::ranges::find(fields, number) != fields.end();
}

using TableScreen = void (*)(Console&, const DataSet&, std::string_view runDateStamp);

// The question on the bottom line; the table when the answer is yes.
void OfferTable(FieldEditor& editor, PcText question, TableScreen showTable) {
  Console& console = editor.console;
  console.SetCursorShape(CursorShape::Hidden);
  const bool accepted = AskYesNo(console, question);
  RestoreBottomLine(console, static_cast<int>(question.size()));
  if (accepted) showTable(console, editor.data, editor.runDateStamp);
}

void SkinEffectHint(FieldEditor& editor) {
  Console& console = editor.console;
  console.Set(AttrBright);
  console.MoveTo(2, 23);
  WriteBoxEdge(console, U'╔'_pc, U'═'_pc, 76, U'╗'_pc);
  console.MoveTo(2, 24);
  console.Write(
      "║ W torach aparatów elektroenergetycznych wsp.naskórkow.wynosi zwykle 1 ÷1.2 ║"_pc);
  console.MoveTo(2, 25);
  WriteBoxEdge(console, U'╚'_pc, U'═'_pc, 76, U'╝'_pc);
  console.SetCursorShape(CursorShape::Hidden);
  console.Delay(5000);
  console.Set(AttrNormal);
  DrawDataForm(console, editor.data, editor.runDateStamp);
}

void ShowRanges(FieldEditor& editor) {
  editor.console.SetCursorShape(CursorShape::Hidden);
  ShowAcceptedRanges(editor.console);
  DrawDataForm(editor.console, editor.data, editor.runDateStamp);
}

// Checks the whole data set; true when it passed. Otherwise tells why,
// offers the help that fits and puts the cursor on the field to look at.
bool CheckAtEndOfEntry(FieldEditor& editor) {
  const DataSetCheck check = CheckDataSet(editor.data);
  if (check.complete && check.inRange) return true;
  Console& console = editor.console;
  console.SetCursorShape(CursorShape::Hidden);
  // Both messages stand in the same cells; the second covers the first.
  constexpr PcText kOutOfRange = " Dane poza zakresem ! "_pc;
  constexpr PcText kMissing = "   Brakuje danych !   "_pc;
  static_assert(kOutOfRange.size() == kMissing.size());
  if (!check.inRange) BottomMessage(console, kOutOfRange, 1200);
  if (!check.complete) BottomMessage(console, kMissing, 1200);
  console.Set(AttrNormal);
  console.SetCursorShape(CursorShape::Line);
  RestoreBottomLine(console, static_cast<int>(kMissing.size()));
  if (!check.complete) {
    if (IsAmong(check.focusField, kMaterialTableFields)) {
      OfferTable(editor, " Tablica danych ?..(T/N) "_pc, ShowMaterialTable);
    }
    if (IsAmong(check.focusField, kSkinEffectFields)) SkinEffectHint(editor);
    if (IsAmong(check.focusField, kEmissivityFields)) {
      OfferTable(editor, " Pomóc w doborze danych ?..(T/N) "_pc, ShowEmissivityTable);
    }
  }
  if (!check.inRange) ShowRanges(editor);
  editor.place = static_cast<std::uint8_t>(check.focusField);
  MoveToPlace(editor);
  console.SetCursorShape(CursorShape::Block);
  return false;
}

void FlipContact(FieldEditor& editor) {
  DataSet& data = editor.data;
  data.contact = data.contact == ContactMode::TAK ? ContactMode::NIE : ContactMode::TAK;
  const ScreenCell cell = CursorCell(editor.console);
  // The whole form is redrawn because the switch also changes the labels of h1, h2 and h3 and the
  // shading of H and F. That leaves the cursor at place 1, hence the saved cell.
  DrawDataForm(editor.console, data, editor.runDateStamp);
  MoveToCell(editor.console, cell);
}

void ShowHelp(FieldEditor& editor) {
  Console& console = editor.console;
  const ScreenCell cell = CursorCell(console);
  console.SetCursorShape(CursorShape::Hidden);
  ShowBasicRules(console);
  // The help page cleared the form from the screen.
  DrawDataForm(console, editor.data, editor.runDateStamp);
  MoveToCell(console, cell);
  console.SetCursorShape(CursorShape::Block);
}

void AskToEnd(FieldEditor& editor) {
  editor.console.SetCursorShape(CursorShape::Hidden);
  AskToEndProgram(editor.console);
  editor.console.SetCursorShape(CursorShape::Block);
}

}  // namespace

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
    if (character == keys::kEnter.character && editor.place == kSwitchPlace) FlipContact(editor);
    if (character == 'K' || character == 'k') done = CheckAtEndOfEntry(editor);
    if (character == 'P' || character == 'p') ShowHelp(editor);
    if (character == keys::kEsc.character) AskToEnd(editor);
  }
}

}  // namespace kalidrox
