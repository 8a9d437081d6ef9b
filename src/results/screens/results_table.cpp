/*
 * Draws a boxed table beside the chart and fills the rows beneath it from the contact mode. One
 * row index drives both columns, so distance and temperature in a row belong to the same profile
 * point. Each cell is placed by absolute cursor moves, and the figures arrive as finished texts
 * from the format helpers.
 */
#include "results/screens/results_table.h"

#include "console/box_lines.h"
#include "format/figure_texts.h"

namespace kalidrox {

void ShowResultsTable(Console& console, const DataSet& data, const ResultSet& results) {
  WriteRowsAt(console, 60, 5,
              {
                  "╒════════╤═════════╕"_pc,
                  "│ x [m]  │  T  [K] │"_pc,
                  "╞════════╪═════════╡"_pc,
              });
  const double h3 = data.Value(field::h3);
  for (int i = 0; i < kTableRows; ++i) {
    // The heading takes rows 5-7, so row i lands on 8 + i; the closing edge at row 18 meets the
    // last one when kTableRows is 10.
    console.MoveTo(60, 8 + i);
    console.Write("│ "_pc);
    // The frame lines up when this text is 5 characters wide and the temperature 7: with the 8
    // cells of borders and blanks they make 20.
    console.Write(PcText::Bytes(TableDistanceText(TableDistance(h3, i))));
    console.Write("  │ "_pc);
    console.Write(
        PcText::Bytes(TableTemperatureText(results.temperatureProfile.At(TablePoint(i)))));
    console.Write(" │"_pc);
  }
  console.MoveTo(60, 18);
  console.Write("╘════════╧═════════╛"_pc);

  if (data.contact == ContactMode::TAK) {
    console.MoveTo(60, 19);
    console.Write("Temperatura zestyku:"_pc);
    console.MoveTo(60, 20);
    console.Write(PcText::Bytes(ResultTemperatureText(results.contactTemperature)));
    console.Write(" [K]"_pc);
    console.MoveTo(60, 21);
    console.Write("Rezystancja zestyku:"_pc);
    console.MoveTo(60, 22);
    console.Write(PcText::Bytes(ContactResistanceText(results.contactResistance)));
    console.Write(" [mΩ]"_pc);
  } else {
    console.MoveTo(60, 19);
    console.Write("Temperatura centrum:"_pc);
    console.MoveTo(60, 20);
    console.Write(PcText::Bytes(ResultTemperatureText(results.centreTemperature)));
    console.Write(" [K]"_pc);
  }
}

}  // namespace kalidrox
