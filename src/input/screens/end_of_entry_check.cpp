/*
 * Decides whether data entry may end. CheckDataSet gives two verdicts, completeness and range, and
 * one field to look at; a pass returns at once with the screen untouched. Otherwise the messages
 * come first, then the help chosen by that field, and the cursor goes to the field last. That
 * order matters, because the help screens redraw the form, which leaves the cursor at place 1.
 */
#include <algorithm>
#include <array>

#include "input/screens/accepted_ranges_screen.h"
#include "input/screens/data_form.h"
#include "input/screens/emissivity_table_screen.h"
#include "input/screens/field_editor_state.h"
#include "input/screens/material_table_screen.h"
#include "console/bottom_line.h"
#include "console/box_lines.h"

namespace kalidrox {
namespace {

// The missing fields for which the material table is offered, as the
// program has always listed them.
constexpr std::array<int, 13> kMaterialTableFields = {
    field::rA, field::pA, field::H,  field::aA, field::dB, field::h2, field::rB,
    field::pB, field::aB, field::dC, field::rC, field::pC, field::aC};
// The three lists share no field, so a check leads to at most one of these helps. A missing field
// in none of them, such as dA, gets the message alone.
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
  // The questions differ in length, so the width to restore comes from the question itself. It is
  // done before the answer is acted on, so a refusal also leaves the bottom line restored.
  RestoreBottomLine(console, static_cast<int>(question.size()));
  if (accepted) showTable(console, editor.data, editor.runDateStamp);
}

// The box is 78 cells wide, columns 2 to 79, and covers rows 23 to 25 of the form, among them the
// entries αC and kC and the contact mark. Hence the full redraw at the end. The hint goes away
// after a delay, not on a key.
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

// ShowAcceptedRanges gets no data to redraw the form with, so that is done here; the table screens
// do it themselves.
void ShowRanges(FieldEditor& editor) {
  editor.console.SetCursorShape(CursorShape::Hidden);
  ShowAcceptedRanges(editor.console);
  DrawDataForm(editor.console, editor.data, editor.runDateStamp);
}

}  // namespace

bool CheckAtEndOfEntry(FieldEditor& editor) {
  const DataSetCheck check = CheckDataSet(editor.data);
  if (check.complete && check.inRange) return true;
  Console& console = editor.console;
  console.SetCursorShape(CursorShape::Hidden);
  // Both messages stand in the same cells; the second covers the first.
  constexpr PcText kOutOfRange = " Dane poza zakresem ! "_pc;
  constexpr PcText kMissing = "   Brakuje danych !   "_pc;
  // The restore below uses the length of kMissing even when only kOutOfRange was shown, so the two
  // must stay equally long, now 22 characters.
  static_assert(kOutOfRange.size() == kMissing.size());
  if (!check.inRange) BottomMessage(console, kOutOfRange, 1200);
  if (!check.complete) BottomMessage(console, kMissing, 1200);
  console.Set(AttrNormal);
  console.SetCursorShape(CursorShape::Line);
  RestoreBottomLine(console, static_cast<int>(kMissing.size()));
  // With kB missing, for example, only the skin effect hint appears, and the cursor ends on column
  // 23, row 17. Data both incomplete and out of range get this help first and the ranges after it.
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

}  // namespace kalidrox
