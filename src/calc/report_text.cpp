/*
 * Writes a single calculation as a text report: the configuration if one was found, the profile as
 * a boxed table, then the main temperatures and the passes. The figures come ready as texts from
 * FiguresOf, so nothing is rounded here.
 */
#include "calc/configuration_text.h"
#include "calc/reports.h"
#include "calc/screen_figures.h"

namespace kalidrox {
namespace {

std::string Line(const std::string& label, const std::string& figure, const char* unit) {
  std::string line = label;
  // Labels are filled or cut to 22 bytes, which equals columns only for ASCII labels. The
  // configuration line brings the same width in its literal.
  line.resize(22, ' ');
  return line + figure + unit + "\n";
}

}  // namespace

std::string ReportText(const Calculation& run) {
  const ScreenFigures figures = FiguresOf(run.data, run.results, {});
  const bool contact = run.data.contact == ContactMode::TAK;
  std::string text;
  if (run.configuration) {
    text += "Configuration:        " + ConfigurationText(*run.configuration) + "\n";
  }
  text += "╒════════╤═════════╕\n";
  text += "│ x [m]  │  T  [K] │\n";
  text += "╞════════╪═════════╡\n";
  // tableX and tableT run in parallel, one entry each per point.
  for (std::size_t i = 0; i < figures.tableX.size(); ++i) {
    text += "│ " + figures.tableX[i] + "  │ " + figures.tableT[i] + " │\n";
  }
  text += "╘════════╧═════════╛\n";
  text += Line("Maximum temperature:", figures.chartMaxTemperature, " [K]");
  if (contact) {
    text += Line("Contact temperature:", figures.contactTemperature, " [K]");
    text += Line("Contact resistance:", figures.contactResistance, " [mΩ]");
  } else {
    text += Line("Centre temperature:", figures.centreTemperature, " [K]");
  }
  text += Line("Passes:", std::to_string(run.passes), "");
  return text;
}

}  // namespace kalidrox
