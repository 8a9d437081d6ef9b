// The material table that ships with the program reads as the screen
// needs it: data lines of 80 characters, their columns under the heading.

#include <gtest/gtest.h>

#include "input/material_table_file.h"
#include "input/screens/material_table_screen.h"
#include "platform/regular_file.h"
#include "platform/scripted_host.h"
#include "platform/screen_text.h"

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
  EXPECT_EQ(dataLines, 17);
}

}  // namespace
}  // namespace kalidrox
