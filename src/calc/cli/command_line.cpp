/*
 * Declares the options with CLI11, lets it parse and check them, and turns the outcome into a
 * CommandLine. Plain values are written straight into CalcOptions, while those whose field must
 * stay empty when not given go through local strings and are copied after the parse.
 * `result.options` is filled only on full success; on help, version or a mistake the caller gets
 * the texts to print and the exit status instead. The rules on which options go together are
 * declared here, and RunCalcProgram builds on them.
 */
#include "calc/cli/command_line.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "calc/cli/help_text.h"
#include "calc/report/program_version.h"

namespace kalidrox {

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CalcOptions options;
  // The library keeps references to these strings and to the fields of `options` and writes to
  // them during the parse, so they have to live until then.
  std::string sweep, sweepLog;

  CLI::App app(
      "kalidrox-calc: the calculation of KALIDROX from a data file. Computes the steady\n"
      "temperature along the axis of a current path in a vacuum chamber, with the\n"
      "same checks, solver and figures as the interactive program.",
      "kalidrox-calc");
  app.get_formatter()->column_width(30);
  // Made only when the help is shown. The library ends the made text with a
  // line end of its own.
  app.footer([] {
    std::string footer = HelpFooter();
    // Drops the footer's last character, so HelpFooter has to return a text that is not empty and
    // ends with a line end.
    footer.pop_back();
    return footer;
  });
  app.set_version_flag("-V,--version", std::string("kalidrox-calc ") + kProgramVersion);
  // The option text is a blank and not an empty string, because the library takes an empty one as
  // not set and shows its own notes on the type instead.
  app.add_option("DATAFILE", options.dataFile,
                 "The data file of `symbol = text` lines;\n"
                 "- reads standard input")
      ->option_text(" ")
      ->required();
  // Keeps this value when -f is absent. The IsMember check lets only the three words through, so
  // the last branch of the choice after the parse can only mean the report.
  std::string format = "report";
  app.add_option("-f,--format", format,
                 "report (default): the results as the\n"
                 "results screen shows them;\n"
                 "csv: the 51 profile points x,T;\n"
                 "json: inputs, check, passes, profile,\n"
                 "results and screen texts")
      ->option_text("FORMAT")
      ->check(CLI::IsMember({"report", "csv", "json"}));
  app.add_option("-s,--set", options.sets,
                 "Overrides or adds one entry of the data\n"
                 "file; repeatable, the last one of a\n"
                 "symbol counts (also --set contact=NIE)")
      ->option_text("SYMBOL=TEXT");
  CLI::Option* linear = app.add_option("--sweep", sweep,
                                       "Computes N values of SYMBOL evenly\n"
                                       "spaced from FROM to TO (both ends\n"
                                       "included), one row per value")
                            ->option_text("SYMBOL=FROM:TO:N");
  CLI::Option* logarithmic = app.add_option("--sweep-log", sweepLog,
                                            "The same with logarithmic spacing\n"
                                            "(FROM and TO above 0)")
                                 ->option_text("SYMBOL=FROM:TO:N");
  // An exclusion works in both directions, so it is declared once for each pair. Both sweeps end
  // up in the same `options.sweep`, which therefore can be set by only one of them.
  linear->excludes(logarithmic);
  std::string solve;
  CLI::Option* solveOption = app.add_option("--solve", solve,
                                            "Finds the value of SYMBOL in its range at\n"
                                            "which the --limit is met, one run per\n"
                                            "step of the search")
                                 ->option_text("SYMBOL");
  CLI::Option* limitOption = app.add_option("--limit", options.limit,
                                            "With --solve: hottest (to rate by), max,\n"
                                            "contact or centre temperature = VALUE\n"
                                            "kelvin, e.g. hottest=378")
                                 ->option_text("QUANTITY=VALUE");
  CLI::Option* sensitivity = app.add_flag("--sensitivity", options.sensitivity,
                                          "dT/d(ln x) of the maximum (and contact)\n"
                                          "temperature for every input that takes\n"
                                          "part, ranked by size")
                                 ->option_text(" ");
  // The opposite rule, that --limit needs --solve or --tolerance, is an either-or that needs()
  // cannot express, as it would demand both; it is tested after the parse.
  solveOption->needs(limitOption);
  for (CLI::Option* sweepOption : {linear, logarithmic}) {
    solveOption->excludes(sweepOption);
    sensitivity->excludes(sweepOption);
  }
  solveOption->excludes(sensitivity);
  app.add_option("-j,--jobs", options.jobs,
                 "Threads for a sweep (default: all\n"
                 "cores); the rows do not depend on it")
      ->option_text("N")
      ->check(CLI::Range(1u, 1024u));

  app.add_option("--warn-above", options.warnAbove,
                 "Warns of every result whose hottest\n"
                 "temperature lies above KELVIN (default\n"
                 "3700, where every metal has melted)")
      ->option_text("KELVIN")
      ->check(CLI::PositiveNumber);

  std::string chart;
  CLI::Option* chartOption = app.add_option("--chart", chart,
                                            "Also draws the profile, or the sweep,\n"
                                            "with gnuplot into FILE: .svg, .pdf,\n"
                                            ".png, .tex (LaTeX) or .gp (the script)")
                                 ->option_text("FILE");
  std::string chartSize;
  CLI::Option* chartSizeOption =
      app.add_option("--chart-size", chartSize,
                     "The chart's size in pixels (default\n"
                     "1000x700; PDF and .tex at 100 to the inch)")
          ->option_text("WxH")
          ->check(
              [](const std::string& text) {
                // A validator returns an empty string for a good text and the message for a bad
                // one. Checking with ReadChartSize itself is what allows its result to be
                // dereferenced after the parse without another test.
                return ReadChartSize(text)
                           ? std::string()
                           : "WxH expected, each side " + std::to_string(kLeastChartSide) + " to " +
                                 std::to_string(kMostChartSide) + ": " + text;
              },
              "WxH");
  // Stays empty when not given, and CalcMain then looks at the environment variable.
  CLI::Option* gnuplotOption = app.add_option("--gnuplot", options.gnuplot,
                                              "The gnuplot program to draw with\n"
                                              "(default: $KALIDROX_GNUPLOT, else\n"
                                              "gnuplot on the PATH)")
                                   ->option_text("PATH");
  chartSizeOption->needs(chartOption);
  gnuplotOption->needs(chartOption);
  // A solve and a sensitivity table have no profile or sweep to draw.
  chartOption->excludes(solveOption);
  chartOption->excludes(sensitivity);

  // The delimiter splits one argument into several entries: I=±50,d=±1% arrives as I=±50 and
  // d=±1%, just as if the option had been repeated.
  CLI::Option* tolerance = app.add_option("--tolerance", options.tolerances,
                                          "SYMBOL=±VALUE[%][:normal], repeatable or\n"
                                          "comma-separated: the spread of the\n"
                                          "temperatures over these tolerances, by a\n"
                                          "shifted Sobol sequence (--limit\n"
                                          "hottest=VALUE: the share above it)")
                               ->option_text("TOLERANCE")
                               ->delimiter(',');
  CLI::Option* samples = app.add_option("--samples", options.samples,
                                        "Samples of --tolerance (default " +
                                            std::to_string(kDefaultToleranceSamples) + ")")
                             ->option_text("N");
  samples->needs(tolerance);
  CLI::Option* physicsCheck = app.add_flag("--physics-check", options.physicsCheck,
                                           "The closed form beside the full steady-\n"
                                           "state problem, solved on refined grids")
                                  ->option_text(" ");
  // Together with the exclusions above, these leave at most one kind of study in a run. --limit is
  // missing from the inner list because a tolerance study may take it; beside --physics-check
  // alone it is refused by the test after the parse.
  for (CLI::Option* study : {tolerance, physicsCheck}) {
    for (CLI::Option* other : {linear, logarithmic, solveOption, sensitivity, chartOption}) {
      study->excludes(other);
    }
  }
  tolerance->excludes(physicsCheck);

  CommandLine result;
  try {
    app.parse(argc, argv);
    if (limitOption->count() > 0 && solveOption->count() == 0 && tolerance->count() == 0) {
      // Thrown inside the try block so that it takes the same way out as the library's own errors,
      // and reads as --limit requiring one of the two.
      throw CLI::RequiresError(limitOption->get_name(), "--solve or --tolerance");
    }
  } catch (const CLI::ParseError& error) {
    std::ostringstream out, err;
    // Help and version also arrive here as exceptions, for which exit() returns 0 and writes to
    // `out`. The library's codes for real mistakes, such as 105 for a failed check, all become 2.
    result.exitStatus = app.exit(error, out, err) == 0 ? 0 : 2;
    result.output = out.str();
    // The prefix is added only to a real message, so help and version leave the error text empty.
    result.error = err.str().empty() ? std::string() : "kalidrox-calc: " + err.str();
    return result;
  }
  options.format = format == "csv"    ? OutputFormat::Csv
                   : format == "json" ? OutputFormat::Json
                                      : OutputFormat::Report;
  // The count, not the text, tells whether an option was given, so an empty text that was given
  // still reaches the code that reads and judges it.
  if (linear->count() > 0) options.sweep = sweep;
  if (logarithmic->count() > 0) {
    options.sweep = sweepLog;
    options.sweepLogarithmic = true;
  }
  if (chartOption->count() > 0) options.chart = chart;
  if (chartSizeOption->count() > 0) options.chartSize = *ReadChartSize(chartSize);
  if (solveOption->count() > 0) options.solve = solve;
  result.options = options;
  return result;
}

}  // namespace kalidrox
