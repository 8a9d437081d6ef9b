/*
 * Builds the part of the help that describes the data file, its symbols, the outputs and the exit
 * statuses. HelpFooter is one long fixed text with a single computed piece: the symbol list, which
 * SymbolTable makes anew from kParameters on each call. The accepted ranges shown there come
 * through RangeText from the bounds stored with each parameter, so they follow a change of those
 * bounds. Everything else is typed in as it stands and has to be kept in step with the program by
 * hand.
 */
#include "calc/cli/help_text.h"

#include "calc/read/message_text.h"
#include "calc/report/text_columns.h"
#include "input/data_set.h"

namespace kalidrox {
namespace {

// Gives one line per entry of kParameters, in the order of that table: two blanks, the symbol, its
// meaning and its range with the unit. Each line ends in a line feed, the last one too, so
// HelpFooter needs only one more "\n" after the table to get a blank line before the next heading.
std::string SymbolTable() {
  std::string table;
  for (const ParameterInfo& info : kParameters) {
    // A copy, since the spelling in brackets may be added to it; the entry in kParameters stays as
    // it is.
    std::string symbol(info.symbol);
    // These three are the symbols with a second, plain ASCII spelling, the ones kAliases accepts
    // in a data file. The list here and that table are separate, so a new alias shows up in the
    // help only when its field is added to this condition as well.
    if (info.number == field::aA || info.number == field::aB || info.number == field::aC) {
      // The last byte of the symbol is the letter of the element, so a symbol ending in B gets "
      // (aB)" after it. Taking a single byte works because that letter is ASCII, whatever number
      // of bytes the character before it has in UTF-8. The right side is put together in full
      // before anything is appended, so it still sees the symbol without its bracket.
      symbol += " (a" + symbol.substr(symbol.size() - 1) + ")";
    }
    // The widths 10 and 49 set where the second and third columns begin. The range comes last and
    // is not padded, so its length may vary freely. It is looked up by info.number, the field
    // number counted from 1, not by the position in the loop.
    table += "  " + PadRight(symbol, 10) + PadRight(std::string(info.meaning), 49) +
             RangeText(info.number) + "\n";
  }
  return table;
}

}  // namespace

// The whole text is returned as one string, with its own line breaks and ending in a line feed.
// The lines are broken by hand to fit a terminal of about 80 columns, and nothing wraps them
// later, so an added sentence needs its own "\n" and its two blanks of indentation.
std::string HelpFooter() {
  // Neighbouring literals are joined by the compiler into one, so only the two places around
  // SymbolTable() need a plus. Those work because SymbolTable() is a std::string; two bare
  // literals cannot be added. Figures in the text, such as the 51 points or the 3700 K of the
  // warning, are not tied to any constant. The example is a full data set: it gives H and F
  // because its contact is TAK, and its distances keep the order 0.04 <= 0.15 <= 0.3.
  return "DATA FILE\n"
         "  One entry per line, `symbol = text`, the text as it would be typed into\n"
         "  the data form of KALIDROX (at most 16 characters, a point as the decimal\n"
         "  separator, exponents as in 1.75e-8). `#` starts a comment; blank lines\n"
         "  are ignored; lines may end in LF or CR LF. Each symbol at most once.\n"
         "  `contact = TAK` (a contact in the centre of the path, the default) or\n"
         "  `contact = NIE` (none). H and F are needed only with TAK; all other\n"
         "  symbols always; and h1 <= h2 <= h3.\n"
         "\n"
         "SYMBOLS (case-sensitive) AND ACCEPTED RANGES\n" +
         SymbolTable() +
         "\n"
         "EXAMPLE DATA FILE\n"
         "  # copper path of three elements with a contact\n"
         "  dA = 0.05\n  h1 = 0.04\n  dB = 0.03\n  h2 = 0.15\n  dC = 0.04\n  h3 = 0.3\n"
         "  rA = 1.75e-8\n  rB = 1.75e-8\n  rC = 1.75e-8\n"
         "  pA = 390\n  pB = 390\n  pC = 390\n"
         "  eA = 0.1\n  eB = 0.1\n  eC = 0.1\n  eE = 0.1\n"
         "  aA = 0.0039\n  aB = 0.0039\n  aC = 0.0039\n"
         "  kA = 1.1\n  kB = 1.05\n  kC = 1\n"
         "  Tc = 350\n  Te = 320\n  I = 2000\n"
         "  contact = TAK\n  H = 1e9\n  F = 2000\n"
         "\n"
         "OUTPUT\n"
         "  report  the configuration (length class, picture 1-17), the table x / T\n"
         "          of the results screen, the hottest and the maximum temperature,\n"
         "          the contact temperature and resistance (or the centre\n"
         "          temperature without a contact) and the number of passes, written\n"
         "          as that screen does.\n"
         "  csv     x,T for the 51 points of the profile, shortest exact numbers.\n"
         "  json    everything, also for a refused input or a failed computation,\n"
         "          with schemaVersion and units.\n"
         "  A sweep gives one row per value: the value, the hottest, the maximum\n"
         "  and the contact or centre temperature and the passes, or why that\n"
         "  value failed; its CSV has the same columns with and without a contact.\n"
         "  Temperatures in K, x in m, the contact resistance in mOhm everywhere.\n"
         "  The hottest temperature is the larger of the maximum and, with a\n"
         "  contact, the contact temperature. Messages go to standard error, a\n"
         "  data file's lines named as file:line.\n"
         "\n"
         "CHART\n"
         "  --chart FILE draws with gnuplot the profile T(x) with its 51 points,\n"
         "  the elements A, B, C, the maximum and the contact temperature, or for\n"
         "  a sweep the maximum (and the contact temperature) against the swept\n"
         "  value, with the values that failed listed under it; points above the\n"
         "  --warn-above level are ringed. The name's ending gives the format:\n"
         "  .svg, .pdf, .png, .tex (LaTeX: FILE.tex and the FILE.pdf it includes)\n"
         "  or .gp (the gnuplot script, which draws the SVG). The output above is\n"
         "  written as without it. gnuplot is found on the PATH, or named by\n"
         "  --gnuplot PATH or KALIDROX_GNUPLOT. The file is replaced only by a\n"
         "  complete chart, and nothing is left of one that is not; a name it\n"
         "  cannot be written to, or no gnuplot, ends the program with 2 before\n"
         "  anything is computed.\n"
         "\n"
         "SOLVE AND SENSITIVITY\n"
         "  --solve SYMBOL --limit QUANTITY=VALUE searches the accepted range of\n"
         "  SYMBOL (for h1, h2, h3 as far as h1 <= h2 <= h3 allows) for the values\n"
         "  at which the hottest, max, contact or centre temperature equals VALUE\n"
         "  kelvin (rate by hottest: max leaves the contact out, and is warned of\n"
         "  when the contact stands above the limit):\n"
         "  12 values evenly spaced on a logarithmic scale, then each change of\n"
         "  side refined to 1e-9 (relative). A crossing is found wherever the\n"
         "  temperature lies on the two sides of the limit at neighbouring values of\n"
         "  that scan. Each value found is printed as the entry text that gives it:\n"
         "  --set SYMBOL=text repeats its run. Several crossings are all shown, the\n"
         "  smallest first; stretches that cannot be computed are bounded and named.\n"
         "  --sensitivity gives dT/d(ln x) in K, the change of the maximum (and the\n"
         "  contact) temperature for a relative change of each input that takes part\n"
         "  (not eE; H and F only with a contact), by central differences of 0.5 %,\n"
         "  one-sided where a bound is nearer; ranked by size.\n"
         "\n"
         "EXIT STATUS\n"
         "  0 computed; 1 --solve found no value in the range that meets the limit;\n"
         "  2 input refused (nothing is computed), bad command line, the results or\n"
         "  the chart not written; 3 the computation overflowed or did not settle (for\n"
         "  --solve: on part of the range, for --sensitivity: in one of its runs).\n"
         "  For a sweep the highest status of its rows. A hottest temperature above\n"
         "  3700 K (or the --warn-above level) is computed with a warning.\n"
         "\n"
         "EXAMPLES\n"
         "  kalidrox-calc chamber.dat\n"
         "  kalidrox-calc --format json chamber.dat > chamber.json\n"
         "  kalidrox-calc --set I=2500 --set contact=NIE chamber.dat\n"
         "  kalidrox-calc --sweep I=500:4000:36 --format csv chamber.dat > current.csv\n"
         "  kalidrox-calc --sweep-log F=10:3000:25 chamber.dat\n"
         "  kalidrox-calc --chart chamber.svg chamber.dat\n"
         "  kalidrox-calc --sweep I=500:4000:36 --chart current.pdf chamber.dat\n"
         "  kalidrox-calc --chart figure.tex --chart-size 600x400 chamber.dat\n"
         "  kalidrox-calc --solve I --limit hottest=378 chamber.dat\n"
         "  kalidrox-calc --warn-above 1358 --sweep dB=0.001:0.01:19 chamber.dat\n"
         "  kalidrox-calc --sensitivity --format csv chamber.dat\n"
         "  generate-data | kalidrox-calc -\n";
}

}  // namespace kalidrox
