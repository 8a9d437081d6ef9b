/*
 * Writes strings, numbers and tables of numbers in the form gnuplot scripts take.
 */
#include "calc/chart/gnuplot_text.h"

#include "format/number_text.h"

namespace kalidrox {

std::string GnuplotString(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c;
    // Doubles each single quote: it's becomes 'it''s'.
    if (c == '\'') quoted += '\'';
  }
  return quoted + "'";
}

std::string GnuplotNumber(double value) { return ShortestText(value); }

std::string DataBlock(std::string_view name, const std::vector<std::vector<double>>& rows) {
  std::string block = "$" + std::string(name) + " << EOD\n";
  for (const std::vector<double>& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) block += ' ';
      AppendShortestText(block, row[i]);
    }
    // Ends empty rows too, which gives the blank line that breaks a plotted line, and keeps the
    // closing EOD on a line of its own.
    block += '\n';
  }
  return block + "EOD\n";
}

}  // namespace kalidrox
