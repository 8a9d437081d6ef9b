// The man page states the accepted ranges that --help prints from the
// parameter table: symbol by symbol they must say the same.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/read/message_text.h"
#include "calc/read/parameter_symbols.h"
#include "input/data_set.h"

namespace kalidrox {
namespace {

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;) {
    parts.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  parts.push_back(text.substr(from));
  return parts;
}

// The text of a man page's cell: its escaped minus signs as they print.
std::string Printed(std::string cell) {
  for (std::size_t at; (at = cell.find("\\-")) != std::string::npos;) cell.replace(at, 2, "-");
  return cell;
}

TEST(ManPage, StatesTheAcceptedRangeOfEverySymbolAsTheProgramDoes) {
  std::ifstream page(KALIDROX_MAN_PAGE);
  ASSERT_TRUE(page.good()) << KALIDROX_MAN_PAGE;
  std::set<int> stated;
  bool inTable = false;
  for (std::string line; std::getline(page, line);) {
    if (line == ".TS") {
      inTable = true;
      std::getline(page, line);  // the layout of the columns
      continue;
    }
    if (line == ".TE") break;
    if (!inTable) continue;
    // "dA, dB, dC<TAB>diameters of A, B, C<TAB>0.001 to 0.1 m"
    const std::vector<std::string> cells = Split(line, "\t");
    ASSERT_EQ(cells.size(), 3u) << line;
    for (const std::string& symbol : Split(cells[0], ", ")) {
      const int field = FieldForSymbol(symbol);
      ASSERT_NE(field, 0) << symbol;
      EXPECT_EQ(Printed(cells[2]), RangeText(field)) << symbol;
      stated.insert(field);
    }
  }
  EXPECT_EQ(stated.size(), static_cast<std::size_t>(kFieldCount));
}

}  // namespace
}  // namespace kalidrox
