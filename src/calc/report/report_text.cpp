/*
 * Formats a computed run as plain text, with the table and the contact or centre figures taken
 * from the screen texts, and provides the labelled line that other text reports share.
 */
#include "calc/report/configuration_text.h"
#include "calc/report/reports.h"
#include "calc/report/screen_figures.h"
#include "format/real_to_text.h"

namespace kalidrox {

std::string ReportLine(const std::string& label, const std::string& figure, const char* unit) {
  std::string line = label;
  // resize pads as well as cuts: "Passes:" gets 15 blanks, and a label of more than 22 bytes would
  // lose its end.
  line.resize(22, ' ');
  return line + figure + unit + "\n";
}

std::string ReportText(const Calculation& run) {
  // No pass temperatures are handed over, as this text gives just the number of passes.
  const ScreenFigures figures = FiguresOf(run.data, run.results, {});
  const bool contact = run.data.contact == ContactMode::TAK;
  std::string text;
  if (run.configuration) {
    text += "Configuration:        " + ConfigurationText(*run.configuration) + "\n";
  }
  text += "╒════════╤═════════╕\n";
  text += "│ x [m]  │  T  [K] │\n";
  text += "╞════════╪═════════╡\n";
  for (std::size_t i = 0; i < figures.tableX.size(); ++i) {
    text += "│ " + figures.tableX[i] + "  │ " + figures.tableT[i] + " │\n";
  }
  text += "╘════════╧═════════╛\n";
  // The hottest temperature is not among the screen figures and is formatted here.
  text += ReportLine("Hottest temperature:",
                     RealToText(HottestTemperature(run.results, run.data.contact), 7, 2), " [K]");
  text += ReportLine("Maximum temperature:", figures.chartMaxTemperature, " [K]");
  if (contact) {
    text += ReportLine("Contact temperature:", figures.contactTemperature, " [K]");
    text += ReportLine("Contact resistance:", figures.contactResistance, " [mΩ]");
  } else {
    text += ReportLine("Centre temperature:", figures.centreTemperature, " [K]");
  }
  text += ReportLine("Passes:", std::to_string(run.passes), "");
  for (std::string_view warning : run.warnings) {
    text += ReportLine("Warning:", std::string(warning), "");
  }
  return text;
}

}  // namespace kalidrox
