/*
 * Paints the data form as three panels, each in its own console window: the schematic at the top
 * right, the elements A, B and C down the left side, and the operating conditions below the
 * schematic. Entries come from the DataSet as typed text, not as converted values, and the contact
 * switch selects labels and shading. The panels share the console's window and attribute, so
 * DrawDataForm fixes their order and finishes by restoring the full screen and putting the cursor
 * on the first field.
 */
#include "input/screens/data_form.h"

#include <array>

#include "console/date_box.h"
#include "input/screens/field_places.h"

namespace kalidrox {
namespace {

// One blank and 15 shaded cells cover the same 16 cells as the longest entry, kMaxEntryLength.
constexpr PcText kShading = " ░░░░░░░░░░░░░░░"_pc;

// A label and the field's entry after it, then on to the next row. A field
// that means nothing in the contact mode (H and F without a contact) is
// shaded whatever its text.
void WriteEntryRow(Console& console, const DataSet& data, PcText label, int number) {
  const ParameterField& entry = data.Field(number);
  console.Write(label);
  // The labels are 22 cells wide, so an entry of up to 16 characters fills columns 23-38 at most
  // and stops short of the right border in column 39.
  console.Write(IsFieldNeeded(entry, data.contact) ? PcText::Bytes(entry.text) : kShading);
  console.LineEnd();
}

// Without a contact the dimensions are measured from the middle of A.
void WriteDimensionRow(Console& console, const DataSet& data, PcText withContact,
                       PcText withoutContact, int number) {
  // Only the label depends on the contact; the field and its entry are the same in both modes.
  WriteEntryRow(console, data, data.contact == ContactMode::TAK ? withContact : withoutContact,
                number);
}

// The rows follow the field numbers, 1-8 for A, 9-15 for B and 16-21 for C, so a step of one place
// on the form is a step to the next row. The frame is 39 cells wide in a window of 41, so its
// lines do not wrap and need a line end.
void DrawElementFrame(Console& console, const DataSet& data) {
  console.SetWindow(1, 1, 41, 25);
  console.Set(AttrNormal);
  console.ClearWindow();
  console.Write("╒═════════════ ELEMENT A ═════════════╕"_pc);
  console.LineEnd();
  WriteEntryRow(console, data, "│ Srednica w [m]   dA="_pc, field::dA);
  WriteDimensionRow(console, data, "│ Wymiar  A  [m]   h1="_pc, "│ Wymiar  ½A  [m]  h1="_pc,
                    field::h1);
  WriteEntryRow(console, data, "│ Rezystywn.[Ωm]   rA="_pc, field::rA);
  WriteEntryRow(console, data, "│ Przew.cp.[W/mK]  pA="_pc, field::pA);
  WriteEntryRow(console, data, "│ Twrd.Brin.[N/m²] H ="_pc, field::H);
  WriteEntryRow(console, data, "│ Wsp.emisyjn.     eA="_pc, field::eA);
  WriteEntryRow(console, data, "│ Wsp.temp.[1/K]   αA="_pc, field::aA);
  WriteEntryRow(console, data, "│ Wsp.naskórkow.   kA="_pc, field::kA);
  console.Write("╞═════════════ ELEMENT B ═════════════╡"_pc);
  console.LineEnd();
  WriteEntryRow(console, data, "│ Srednica w [m]   dB="_pc, field::dB);
  WriteDimensionRow(console, data, "│ Wymiar A+B  [m]  h2="_pc, "│ Wymiar ½A+B [m]  h2="_pc,
                    field::h2);
  WriteEntryRow(console, data, "│ Rezystywn.[Ωm]   rB="_pc, field::rB);
  WriteEntryRow(console, data, "│ Przew.cp.[W/mK]  pB="_pc, field::pB);
  WriteEntryRow(console, data, "│ Wsp.emisyjn.     eB="_pc, field::eB);
  WriteEntryRow(console, data, "│ Wsp.temp.[1/K]   αB="_pc, field::aB);
  WriteEntryRow(console, data, "│ Wsp.naskórkow.   kB="_pc, field::kB);
  console.Write("╞═════════════ ELEMENT C ═════════════╡"_pc);
  console.LineEnd();
  WriteEntryRow(console, data, "│ Srednica w [m]   dC="_pc, field::dC);
  WriteEntryRow(console, data, "│ Rezystywn.[Ωm]   rC="_pc, field::rC);
  WriteEntryRow(console, data, "│ Przew.cp.[W/mK]  pC="_pc, field::pC);
  WriteEntryRow(console, data, "│ Wsp.emisyjn.     eC="_pc, field::eC);
  WriteEntryRow(console, data, "│ Wsp.temp.[1/K]   αC="_pc, field::aC);
  WriteEntryRow(console, data, "│ Wsp.naskórkow.   kC="_pc, field::kC);
  // The last row: a line break here would scroll the window.
  console.Write("╘═════════════════════════════════════╛"_pc);
  // Entries differ in length, so the right border is set by column afterwards instead of by
  // padding. The rows left out, 1, 10, 18 and 25, are the frame's own lines, which already reach
  // column 39.
  for (int row : {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24}) {
    console.MoveTo(39, row);
    console.Write("│"_pc);
  }
}

// Sets no attribute, so it relies on the AttrNormal that the panel drawn before it leaves behind.
void DrawOperatingConditions(Console& console, const DataSet& data, std::string_view runDateStamp) {
  console.SetWindow(42, 16, 80, 25);
  console.ClearWindow();
  // Each frame line fills the window's width: the cursor wraps by itself.
  console.Write("╒════════ WARUNKI PRACY TORU ═════════╕"_pc);
  WriteEntryRow(console, data, "│ Temp.toru  [K]   Tc="_pc, field::Tc);
  WriteEntryRow(console, data, "│ Temp.ekranu [K]  Te="_pc, field::Te);
  WriteEntryRow(console, data, "│ Prad toru [A]    I ="_pc, field::I);
  WriteDimensionRow(console, data, "│ Wymiar  A+B+C[m] h3="_pc, "│ Wymiar ½A+B+C[m] h3="_pc,
                    field::h3);
  WriteEntryRow(console, data, "│ Docisk styk.[N]  F ="_pc, field::F);
  WriteEntryRow(console, data, "│ Wsp.emis.ekranu  eE="_pc, field::eE);
  console.Write("╞══════════════════════════╤══════════╡"_pc);
  console.Write("│  Zestyk ?......"_pc);
  // Both texts have 11 cells, which after the 17 cells of the question puts the bar in column 28,
  // under the joint of the line above. Columns 29-38 remain for the date.
  console.Write(data.contact == ContactMode::TAK ? "[TAK]■    │"_pc : "[NIE]■    │"_pc);
  DateField(console, runDateStamp);
  console.Write("│"_pc);
  // The loop counts screen rows, while MoveTo counts from the window's top: screen row 17 is
  // window row 2. Written along with the entries, a border in column 39 would wrap the cursor, and
  // the line end after it would skip a row.
  for (int row = 17; row <= 22; ++row) {
    console.MoveTo(39, row - 15);
    console.Write("│"_pc);
  }
}

}  // namespace

// Needs no data, as the picture is the same in both contact modes. It leaves its own window set,
// so the caller must choose another before drawing elsewhere.
void DrawSchematic(Console& console) {
  // The strings read from left to right, two to a source line. Each is drawn after one blank in a
  // window of 39 columns, so 38 cells is the limit; the seventh reaches it. A row that grows to 38
  // cells or shrinks from it also changes which rows may have a line end below.
  static constexpr std::array<PcText, 14> kPicture = {
      "   ╓────────────┤ │ ├────────────╖"_pc,     "   ║┌───────────│ │ │───────────┐║"_pc,
      "   ║│           │ ∙C│           │║"_pc,     "   ║│        ┌──┴─┼─┴──┐        │║"_pc,
      "   ║│     │  │    ∙B   │       E│║"_pc,     "   ║│     h1 ├────┼────┤       K│║"_pc,
      " ┼─╫┤  ┼──┼──╞═════════╡>A     R├╫■<Te"_pc, " │ ║│  │  ┼──├────┼────┤       A│║"_pc,
      " │ ║│  h2    │    ∙B   │       N│║"_pc,     " │ ║│  ┼─────└──┬─┼─┬──┘        │║"_pc,
      " h3║│           │ ∙C│           │║"_pc,     " │ ║└───────────│ │ │───────────┘║"_pc,
      " │ ╙────────────┤ │ ├────────────╜"_pc,     " ┼──────────────┼─■<Tc - pomiar temp."_pc,
  };
  console.SetWindow(42, 1, 80, 15);
  console.ClearWindow();
  console.Write("   "_pc);
  console.Set(AttrInverse);
  console.Write("             D A N E             "_pc);
  console.Set(AttrNormal);
  console.LineEnd();
  for (std::size_t i = 0; i < kPicture.size(); ++i) {
    console.Set(AttrNormal);
    console.Write(" "_pc);
    console.Set(AttrBright);
    console.Write(kPicture[i]);
    // Row 8 fills the window's width and wraps by itself; a line break
    // after row 15 would scroll the window.
    const int row = static_cast<int>(i) + 2;
    if (row != 8 && row != 15) console.LineEnd();
  }
  console.Set(AttrNormal);
}

void DrawDataForm(Console& console, const DataSet& data, std::string_view runDateStamp) {
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  console.Set(AttrNormal);
  console.ClearWindow();
  DrawSchematic(console);
  DrawElementFrame(console, data);
  DrawOperatingConditions(console, data, runDateStamp);
  // The full window is set again after the last panel, because the cell from PlaceCell is used as
  // a position on the whole screen.
  StatusBar(console);
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  const ScreenCell first = PlaceCell(1);
  console.MoveTo(first.column, first.row);
}

}  // namespace kalidrox
