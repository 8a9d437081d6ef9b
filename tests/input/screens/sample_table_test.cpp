// The material table that ships with the program reads as the screen
// needs it: data lines of 80 characters, their columns under the heading,
// and figures the data form accepts.

#include <gtest/gtest.h>

#include <cstdlib>

#include "input/material_table_file.h"
#include "input/parameter_table.h"
#include "input/screens/material_table_screen.h"
#include "platform/regular_file.h"
#include "platform/screen_text.h"
#include "platform/scripted_host.h"

namespace kalidrox {
namespace {

// The columns of a line: where its "|" stand.
std::vector<std::size_t> Bars(std::string_view line) {
  std::vector<std::size_t> bars;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '|') bars.push_back(i);
  }
  return bars;
}

TEST(SampleTable, DataLinesOfEightyCharactersUnderTheHeading) {
  ScriptedHost host;
  Console console(host);
  DrawMaterialHeader(console);
  const std::vector<std::size_t> headingBars = Bars(ScreenRowText(console.Screen(), 2));
  ASSERT_EQ(headingBars.size(), 6u);

  const auto opened = OpenRegularFile(KALIDROX_SAMPLE_TABLE);
  ASSERT_NE(opened, nullptr);
  MaterialTableFile file(*opened);
  std::string line;
  for (int heading = 0; heading < 5; ++heading) {
    ASSERT_EQ(file.ReadLine(line), MaterialTableFile::Outcome::Line);
  }
  int dataLines = 0;
  while (file.ReadLine(line) == MaterialTableFile::Outcome::Line) {
    ++dataLines;
    EXPECT_EQ(line.size(), 80u) << dataLines;
    EXPECT_EQ(Bars(line), headingBars) << dataLines;
    EXPECT_EQ(line.find('?'), std::string::npos) << "every character in the code page";
  }
  EXPECT_EQ(dataLines, 15);
}

// The figure of a column, "~" for an estimate left out, in the units of
// the heading: resistivity x1e-8 Ωm, coefficient x0.001 1/K, conductivity
// W/mK, hardness x1e8 N/m².
double Figure(const std::string& line, std::size_t from, std::size_t to) {
  std::string text = line.substr(from + 1, to - from - 1);
  std::erase_if(text, [](char c) { return c == ' ' || c == '~'; });
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  EXPECT_EQ(*end, '\0') << text;
  return value;
}

TEST(SampleTable, ListsOnlyFiguresTheDataFormAccepts) {
  const auto opened = OpenRegularFile(KALIDROX_SAMPLE_TABLE);
  ASSERT_NE(opened, nullptr);
  MaterialTableFile file(*opened);
  std::string line;
  for (int heading = 0; heading < 5; ++heading) file.ReadLine(line);
  const struct {
    Quantity quantity;
    double unit;  // of the column
  } columns[] = {{quantity::kResistivity, 1e-8},
                 {quantity::kResistanceCoefficient, 1e-3},
                 {quantity::kConductivity, 1},
                 {quantity::kHardness, 1e8}};
  while (file.ReadLine(line) == MaterialTableFile::Outcome::Line) {
    const std::vector<std::size_t> bars = Bars(line);
    ASSERT_EQ(bars.size(), 6u);
    for (std::size_t i = 0; i < 4; ++i) {
      const double value = Figure(line, bars[i + 1], bars[i + 2]) * columns[i].unit;
      EXPECT_GE(value, columns[i].quantity.lower * (1 - 1e-12)) << line;
      EXPECT_LE(value, columns[i].quantity.upper * (1 + 1e-12)) << line;
    }
  }
}

}  // namespace
}  // namespace kalidrox
