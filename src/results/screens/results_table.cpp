#include "results/screens/results_table.h"

#include "results/screens/write_real.h"
#include "console/box_lines.h"

namespace kalidrox {

void ShowResultsTable(Console& console, const DataSet& data, const ResultSet& results) {
  WriteRowsAt(console, 60, 5,
              {
                  "╒════════╤═════════╕"_pc,
                  "│ x [m]  │  T  [K] │"_pc,
                  "╞════════╪═════════╡"_pc,
              });
  const double step = data.Value(field::h3) / 50;
  for (int i = 0; i <= 9; ++i) {
    console.MoveTo(60, 8 + i);
    console.Write("│ "_pc);
    WriteReal(console, step * i * 5, 5, 2);
    console.Write("  │ "_pc);
    WriteReal(console, results.temperatureProfile.At(5 * i + 1), 7, 3);
    console.Write(" │"_pc);
  }
  console.MoveTo(60, 18);
  console.Write("╘════════╧═════════╛"_pc);

  if (data.contact == ContactMode::TAK) {
    console.MoveTo(60, 19);
    console.Write("Temperatura zestyku:"_pc);
    console.MoveTo(60, 20);
    WriteReal(console, results.contactTemperature, 7, 2);
    console.Write(" [K]"_pc);
    console.MoveTo(60, 21);
    console.Write("Rezystancja zestyku:"_pc);
    console.MoveTo(60, 22);
    WriteReal(console, results.contactResistance * 1000, 11, 6);  // in milliohms
    console.Write(" [mΩ]"_pc);
  } else {
    console.MoveTo(60, 19);
    console.Write("Temperatura centrum:"_pc);
    console.MoveTo(60, 20);
    WriteReal(console, results.centreTemperature, 7, 2);
    console.Write(" [K]"_pc);
  }
}

}  // namespace kalidrox
