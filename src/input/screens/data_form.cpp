#include "input/screens/data_form.h"

#include <array>

#include "input/screens/field_places.h"

namespace kalidrox {
namespace {

constexpr PcText kShading = " ░░░░░░░░░░░░░░░"_pc;

PcText EntryText(const DataSet& data, int number) {
  return PcText::Bytes(data.Field(number).text);
}

// A label and the entry after it, then on to the next row.
void WriteEntryRow(Console& console, PcText label, PcText entry) {
  console.Write(label);
  console.Write(entry);
  console.LineEnd();
}

// H and F mean nothing without a contact: their entries are shaded.
PcText ContactEntry(const DataSet& data, int number) {
  return data.contact == ContactMode::TAK ? EntryText(data, number) : kShading;
}

PcText DimensionLabel(ContactMode contact, PcText withContact, PcText withoutContact) {
  return contact == ContactMode::TAK ? withContact : withoutContact;
}

void DrawElementFrame(Console& console, const DataSet& data) {
  console.SetWindow(1, 1, 41, 25);
  console.Set(AttrNormal);
  console.ClearWindow();
  const ContactMode contact = data.contact;
  console.Write("╒═════════════ ELEMENT A ═════════════╕"_pc);
  console.LineEnd();
  WriteEntryRow(console, "│ Srednica w [m]   dA="_pc, EntryText(data, field::dA));
  console.Write("│ Wymiar "_pc);
  console.Write(DimensionLabel(contact, " A  [m]   "_pc, " ½A  [m]  "_pc));
  WriteEntryRow(console, "h1="_pc, EntryText(data, field::h1));
  WriteEntryRow(console, "│ Rezystywn.[Ωm]   rA="_pc, EntryText(data, field::rA));
  WriteEntryRow(console, "│ Przew.cp.[W/mK]  pA="_pc, EntryText(data, field::pA));
  WriteEntryRow(console, "│ Twrd.Brin.[N/m²] H ="_pc, ContactEntry(data, field::H));
  WriteEntryRow(console, "│ Wsp.emisyjn.     eA="_pc, EntryText(data, field::eA));
  WriteEntryRow(console, "│ Wsp.temp.[1/K]   αA="_pc, EntryText(data, field::aA));
  WriteEntryRow(console, "│ Wsp.naskórkow.   kA="_pc, EntryText(data, field::kA));
  console.Write("╞═════════════ ELEMENT B ═════════════╡"_pc);
  console.LineEnd();
  WriteEntryRow(console, "│ Srednica w [m]   dB="_pc, EntryText(data, field::dB));
  console.Write("│ Wymiar "_pc);
  console.Write(DimensionLabel(contact, "A+B  [m]  "_pc, "½A+B [m]  "_pc));
  WriteEntryRow(console, "h2="_pc, EntryText(data, field::h2));
  WriteEntryRow(console, "│ Rezystywn.[Ωm]   rB="_pc, EntryText(data, field::rB));
  WriteEntryRow(console, "│ Przew.cp.[W/mK]  pB="_pc, EntryText(data, field::pB));
  WriteEntryRow(console, "│ Wsp.emisyjn.     eB="_pc, EntryText(data, field::eB));
  WriteEntryRow(console, "│ Wsp.temp.[1/K]   αB="_pc, EntryText(data, field::aB));
  WriteEntryRow(console, "│ Wsp.naskórkow.   kB="_pc, EntryText(data, field::kB));
  console.Write("╞═════════════ ELEMENT C ═════════════╡"_pc);
  console.LineEnd();
  WriteEntryRow(console, "│ Srednica w [m]   dC="_pc, EntryText(data, field::dC));
  WriteEntryRow(console, "│ Rezystywn.[Ωm]   rC="_pc, EntryText(data, field::rC));
  WriteEntryRow(console, "│ Przew.cp.[W/mK]  pC="_pc, EntryText(data, field::pC));
  WriteEntryRow(console, "│ Wsp.emisyjn.     eC="_pc, EntryText(data, field::eC));
  WriteEntryRow(console, "│ Wsp.temp.[1/K]   αC="_pc, EntryText(data, field::aC));
  WriteEntryRow(console, "│ Wsp.naskórkow.   kC="_pc, EntryText(data, field::kC));
  // The last row: a line break here would scroll the window.
  console.Write("╘═════════════════════════════════════╛"_pc);
  for (int row : {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24}) {
    console.MoveTo(39, row);
    console.Write("│"_pc);
  }
}

void DrawOperatingConditions(Console& console, const DataSet& data,
                             std::string_view runDateStamp) {
  console.SetWindow(42, 16, 80, 25);
  console.ClearWindow();
  const ContactMode contact = data.contact;
  // Each frame line fills the window's width: the cursor wraps by itself.
  console.Write("╒════════ WARUNKI PRACY TORU ═════════╕"_pc);
  WriteEntryRow(console, "│ Temp.toru  [K]   Tc="_pc, EntryText(data, field::Tc));
  WriteEntryRow(console, "│ Temp.ekranu [K]  Te="_pc, EntryText(data, field::Te));
  WriteEntryRow(console, "│ Prad toru [A]    I ="_pc, EntryText(data, field::I));
  console.Write("│ Wymiar "_pc);
  console.Write(DimensionLabel(contact, " A+B+C[m] "_pc, "½A+B+C[m] "_pc));
  WriteEntryRow(console, "h3="_pc, EntryText(data, field::h3));
  WriteEntryRow(console, "│ Docisk styk.[N]  F ="_pc, ContactEntry(data, field::F));
  WriteEntryRow(console, "│ Wsp.emis.ekranu  eE="_pc, EntryText(data, field::eE));
  console.Write("╞══════════════════════════╤══════════╡"_pc);
  console.Write("│  Zestyk ?......"_pc);
  console.Write(contact == ContactMode::TAK ? "[TAK]■    │"_pc : "[NIE]■    │"_pc);
  console.Set(AttrInverse);
  // Columns 70-79: a blank, the run date, blanks.
  std::array<char, 10> date;
  date.fill(' ');
  runDateStamp.copy(date.data() + 1, date.size() - 1);
  console.Write(PcText::Bytes(std::string_view(date.data(), date.size())));
  console.Set(AttrNormal);
  console.Write("│"_pc);
  for (int row = 17; row <= 22; ++row) {
    console.MoveTo(39, row - 15);
    console.Write("│"_pc);
  }
}

}  // namespace

void DrawSchematic(Console& console) {
  static constexpr std::array<PcText, 14> kPicture = {
      "   ╓────────────┤ │ ├────────────╖"_pc,
      "   ║┌───────────│ │ │───────────┐║"_pc,
      "   ║│           │ ∙C│           │║"_pc,
      "   ║│        ┌──┴─┼─┴──┐        │║"_pc,
      "   ║│     │  │    ∙B   │       E│║"_pc,
      "   ║│     h1 ├────┼────┤       K│║"_pc,
      " ┼─╫┤  ┼──┼──╞═════════╡>A     R├╫■<Te"_pc,
      " │ ║│  │  ┼──├────┼────┤       A│║"_pc,
      " │ ║│  h2    │    ∙B   │       N│║"_pc,
      " │ ║│  ┼─────└──┬─┼─┬──┘        │║"_pc,
      " h3║│           │ ∙C│           │║"_pc,
      " │ ║└───────────│ │ │───────────┘║"_pc,
      " │ ╙────────────┤ │ ├────────────╜"_pc,
      " ┼──────────────┼─■<Tc - pomiar temp."_pc,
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
  StatusBar(console);
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  const ScreenCell first = PlaceCell(1);
  console.MoveTo(first.column, first.row);
}

}  // namespace kalidrox
