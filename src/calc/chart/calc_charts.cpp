#include "calc/chart/calc_charts.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "calc/chart/chart_file.h"
#include "calc/chart/gnuplot_program.h"
#include "calc/read/message_text.h"
#include "calc/report/written_distance.h"
#include "format/number_text.h"
#include "input/parameter_table.h"
#include "platform/end_signals.h"
#include "platform/whole_file_write.h"

namespace kalidrox {
namespace {

// The unit a quantity is shown in on a chart, so that its figures are
// plain numbers of a few digits: lengths in mm, resistivities in nΩm,
// hardness in MPa, temperature coefficients in thousandths per kelvin.
struct ChartUnit {
  std::string_view unit;  // the entry's
  std::string_view shown;
  double scale;  // shown units per unit of the entry
};
constexpr auto kChartUnits = std::to_array<ChartUnit>({
    {"m", "mm", 1e3},
    {"Ωm", "nΩm", 1e9},
    {"N/m²", "MPa", 1e-6},
    {"1/K", "10⁻³/K", 1e3},
    {"-", "", 1},
});

ChartUnit ChartUnitOf(int field) {
  const std::string_view unit = Parameter(field).quantity.unit;
  for (const ChartUnit& chartUnit : kChartUnits) {
    if (chartUnit.unit == unit) return chartUnit;
  }
  return {unit, unit, 1};
}

std::string SymbolOf(int field) { return std::string(Parameter(field).symbol); }

std::string Quantity(int field, double value) {
  const ChartUnit unit = ChartUnitOf(field);
  return SymbolOf(field) + " = " + ShortestText(value * unit.scale) +
         (unit.shown.empty() ? "" : " " + std::string(unit.shown));
}

// The quantities of `fields` that the data have, but the swept one.
std::string Quantities(const DataSet& data, std::initializer_list<int> fields, int sweptField) {
  std::string text;
  for (int field : fields) {
    if (field == sweptField) continue;
    text += (text.empty() ? "" : ", ") + Quantity(field, data.Value(field));
  }
  return text;
}

// The operating conditions and the dimensions of the path, the swept entry
// left out: the two lines of a caption that say what was computed.
std::vector<std::string> CaptionOf(const DataSet& data, int sweptField) {
  const bool contact = data.contact == ContactMode::TAK;
  const std::string conditions =
      contact ? Quantities(data, {field::I, field::Tc, field::Te, field::F}, sweptField)
              : Quantities(data, {field::I, field::Tc, field::Te}, sweptField);
  return {(contact ? "With a contact: " : "Without a contact: ") + conditions,
          "Dimensions: " +
              Quantities(data, {field::dA, field::h1, field::dB, field::h2, field::dC, field::h3},
                         sweptField)};
}

std::string ReadWholeFile(const std::filesystem::path& path, bool& read) {
  std::ifstream in(path, std::ios::binary);
  std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  read = in.good() || in.eof();
  read = read && !content.empty();
  return content;
}

// A private directory in the system's temporary one for a chart program
// that writes named files of its own, removed with what it holds.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path(failure_) / "kalidrox-chart-XXXXXX").string();
    const EndSignalsHeld held;
    if (!failure_ && mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
      RemoveOnEndSignal(path_);
    }
  }
  ~ScratchDirectory() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    KeepOnEndSignal(path_);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::error_code failure_;
  std::string path_;
};

std::optional<std::string> NotWritten(const std::string& problem) {
  return "not written: " + problem;
}

// A format gnuplot writes to its standard output: straight into the
// unnamed file that becomes the chart.
std::optional<std::string> DrawIntoFile(const std::string& gnuplot, const std::string& script,
                                        const std::string& path) {
  PendingFile file(path);
  if (file.Failure()) return FileWriteProblem(file.Failure(), path);
  if (std::optional<std::string> problem = RunGnuplot(gnuplot, script, file.Descriptor(), "")) {
    return NotWritten(*problem);
  }
  if (file.Size() <= 0) return NotWritten(gnuplot + " wrote nothing");
  return FileWriteProblem(file.Publish(), path);
}

// cairolatex writes a .tex file and the .pdf it includes under the names
// it is given: it draws them in a scratch directory, and they are then
// written beside each other, the picture first, so that a .tex there always
// finds its picture.
std::optional<std::string> DrawTexPair(const std::string& gnuplot, const ChartScript& script,
                                       const ChartSettings& settings) {
  const ScratchDirectory scratch;
  if (scratch.Path().empty()) return NotWritten("no scratch directory for gnuplot");
  const std::filesystem::path target = settings.path;
  const std::string texName = target.filename().string();
  const std::string pdfName = target.stem().string() + ".pdf";
  const std::filesystem::path texDrawn = std::filesystem::path(scratch.Path()) / texName;
  const std::filesystem::path pdfDrawn = std::filesystem::path(scratch.Path()) / pdfName;
  // The files gnuplot writes go before their directory, should a signal
  // end the program while it draws.
  const RemovedOnEndSignal texRemoved(texDrawn.string());
  const RemovedOnEndSignal pdfRemoved(pdfDrawn.string());
  const int discard = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const std::optional<std::string> problem =
      RunGnuplot(gnuplot, script({TerminalLines(ChartFormat::Tex, settings.size, texName), true}),
                 discard, scratch.Path());
  if (discard >= 0) close(discard);
  if (problem) return NotWritten(*problem);
  bool texRead = false, pdfRead = false;
  const std::string tex = ReadWholeFile(texDrawn, texRead);
  const std::string pdf = ReadWholeFile(pdfDrawn, pdfRead);
  if (!texRead || !pdfRead) return NotWritten(gnuplot + " wrote nothing");
  const std::string picture = (target.parent_path() / pdfName).string();
  PendingFile pictureFile(picture), texFile(settings.path);
  if (std::optional<std::string> problem = FileWriteProblem(pictureFile.Write(pdf), picture)) {
    return *problem + " (" + picture + ")";
  }
  if (std::optional<std::string> problem = FileWriteProblem(texFile.Write(tex), settings.path)) {
    return problem;
  }
  // Both take their names with no end signal between them.
  const EndSignalsHeld held;
  if (std::optional<std::string> problem = FileWriteProblem(pictureFile.Publish(), picture)) {
    return *problem + " (" + picture + ")";
  }
  return FileWriteProblem(texFile.Publish(), settings.path);
}

}  // namespace

std::optional<std::string> ChartRefusal(const ChartSettings& settings) {
  std::optional<std::string> problem = ChartTargetProblem(settings.path);
  if (!problem && ChartFormatOf(settings.path) != ChartFormat::Script) {
    problem = LocateGnuplot(settings.gnuplot, settings.searchPath).problem;
  }
  if (!problem) return std::nullopt;
  return "--chart " + QuoteForMessage(settings.path) + ": " + *problem;
}

ProfileChart ProfileChartOf(const Calculation& run, double warnAbove) {
  ProfileChart chart;
  chart.h1 = run.data.Value(field::h1);
  chart.h2 = run.data.Value(field::h2);
  chart.h3 = run.data.Value(field::h3);
  for (int j = 1; j <= kProfilePoints; ++j) {
    chart.x.push_back(ProfileDistance(chart.h3, j));
    chart.temperature.push_back(run.results.temperatureProfile.At(j));
  }
  if (run.data.contact == ContactMode::TAK) {
    chart.contactTemperature = run.results.contactTemperature;
  }
  chart.warnAbove = warnAbove;
  chart.caption = CaptionOf(run.data, 0);
  return chart;
}

SweepChart SweepChartOf(const DataSet& data, const SweepPlan& plan, double warnAbove) {
  SweepChart chart;
  const ChartUnit unit = ChartUnitOf(plan.field);
  chart.symbol = SymbolOf(plan.field);
  chart.unit = unit.shown;
  chart.scale = unit.scale;
  chart.from = plan.from * unit.scale;
  chart.to = plan.to * unit.scale;
  chart.logarithmic = plan.logarithmic;
  chart.contact = data.contact == ContactMode::TAK;
  chart.warnAbove = warnAbove;
  chart.caption.push_back("Sweep of " + chart.symbol + " from " + ShortestText(chart.from) +
                          " to " + ShortestText(chart.to) +
                          (chart.unit.empty() ? "" : " " + chart.unit) + ": " +
                          std::to_string(plan.count) + (plan.count == 1 ? " value" : " values") +
                          (plan.logarithmic ? ", logarithmically spaced" : ", evenly spaced"));
  for (std::string& line : CaptionOf(data, plan.field)) chart.caption.push_back(std::move(line));
  return chart;
}

void AddSweepRow(SweepChart& chart, const SweepRow& row) {
  if (row.status == CalcStatus::Computed) {
    chart.AddComputed(row.value * chart.scale, row.maxTemperature, row.contactTemperature);
  } else {
    chart.AddLeftOut(row.text, StatusName(row.status));
  }
}

std::optional<std::string> WriteChart(const ChartSettings& settings, const ChartScript& script) {
  const ChartFormat format = *ChartFormatOf(settings.path);
  if (format == ChartFormat::Script) {
    return FileWriteProblem(
        WriteWholeFile(settings.path, script({TerminalLines(format, settings.size, ""), false})),
        settings.path);
  }
  const GnuplotLocation gnuplot = LocateGnuplot(settings.gnuplot, settings.searchPath);
  if (gnuplot.problem) return NotWritten(*gnuplot.problem);
  if (format == ChartFormat::Tex) return DrawTexPair(gnuplot.program, script, settings);
  return DrawIntoFile(gnuplot.program, script({TerminalLines(format, settings.size, ""), false}),
                      settings.path);
}

}  // namespace kalidrox
