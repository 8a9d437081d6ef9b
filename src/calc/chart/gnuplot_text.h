#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalidrox {

// `text` as a gnuplot string that gnuplot reads back unchanged: in single
// quotes, where nothing but a doubled quote is an escape.
std::string GnuplotString(std::string_view text);

// A number as gnuplot reads it back exactly.
std::string GnuplotNumber(double value);

// A named data block of gnuplot holding `rows`, each a line of columns; an
// empty row ends a line of the plot there.
std::string DataBlock(std::string_view name, const std::vector<std::vector<double>>& rows);

}  // namespace kalidrox
