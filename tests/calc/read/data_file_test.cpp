/*
 * Checks how the text of a data file, and single entries given as options, become a CalcInput.
 * ReadDataFileLines and ApplyEntry both fill the same input and add to a ProblemList, so a bad
 * line is reported while the lines around it still count. The tests look at both sides: the text,
 * origin and refusal mark of a field, and the messages. Entries are kept as text here; whether a
 * text is a number in range is not judged at this stage.
 */
#include "calc/read/data_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/worked_example.h"

namespace kalidrox {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct FileReading {
  CalcInput input;
  InputProblems problems;
};

// Starts each time from a fresh input and problem list, so that no entry or refusal is carried
// over between cases. The name "data.txt" is what the origins and messages below begin with.
FileReading Read(const std::string& content) {
  FileReading reading;
  ProblemList problems;
  ReadDataFileLines(content, "data.txt", reading.input, problems);
  reading.problems = problems.Shown();
  return reading;
}

TEST(DataFile, ReadsTheWorkedExampleIntoTheFieldsWithTheirLines) {
  const FileReading reading = Read(support::kWorkedExample);
  EXPECT_THAT(reading.problems, IsEmpty());
  const DataSet& data = reading.input.data;
  EXPECT_EQ(data.Field(field::dA).text, "0.05");
  EXPECT_EQ(data.Field(field::aA).text, "0.0039");
  EXPECT_EQ(data.Field(field::kC).text, "1.0");
  EXPECT_EQ(data.Field(field::F).text, "2000");
  EXPECT_EQ(data.contact, ContactMode::TAK);
  EXPECT_EQ(reading.input.Origin(field::dA).Describe(), "data.txt:2");
  EXPECT_EQ(reading.input.Origin(field::F).Describe(), "data.txt:29");
  // Field numbers run from 1 to kFieldCount inclusive. The loop shows that the example leaves no
  // field empty, which other tests rely on when they change just one entry.
  for (int number = 1; number <= kFieldCount; ++number) {
    EXPECT_FALSE(data.Field(number).text.empty()) << number;
  }
}

TEST(DataFile, AcceptsTheLayoutsPeopleWrite) {
  // Blanks around the symbol and the text, a comment and a CR at the end are dropped, and the
  // Greek and ASCII spellings lead to the same field. The last case has exactly 16 characters, the
  // longest text that is accepted.
  const struct {
    std::string content;
    int field;
    std::string text;
  } cases[] = {
      {"dA=0.05", field::dA, "0.05"},
      {"  dA \t=\t 0.05  ", field::dA, "0.05"},
      {"dA = 0.05 # measured\n", field::dA, "0.05"},
      {"# header\n\n   \n\tdA = 0.05\n", field::dA, "0.05"},
      {"dA = 0.05\r\n", field::dA, "0.05"},
      {"dA = 0.05\r", field::dA, "0.05"},
      {"αA = 0.0039", field::aA, "0.0039"},
      {"aB = 0.0039", field::aB, "0.0039"},
      {"αC = 4e-3", field::aC, "4e-3"},
      {"dA = 1 5", field::dA, "1 5"},  // inner blanks stay: the entry rule refuses them
      {"dA =", field::dA, ""},         // an empty entry, as on an untouched form
      {"I = 1234567890123456", field::I, "1234567890123456"},
  };
  for (const auto& c : cases) {
    const FileReading reading = Read(c.content);
    EXPECT_THAT(reading.problems, IsEmpty()) << c.content;
    EXPECT_EQ(reading.input.data.Field(c.field).text, c.text) << c.content;
  }
}

TEST(DataFile, ReadsTheContactSwitchInEitherCaseAndKeepsTakWithoutOne) {
  // An empty file is no problem in itself and leaves the contact at TAK.
  EXPECT_EQ(Read("").input.data.contact, ContactMode::TAK);
  EXPECT_EQ(Read("contact = NIE").input.data.contact, ContactMode::NIE);
  EXPECT_EQ(Read("contact = nie").input.data.contact, ContactMode::NIE);
  EXPECT_EQ(Read("contact=Tak").input.data.contact, ContactMode::TAK);
}

TEST(DataFile, NamesTheLineSymbolAndTextOfEachStructuralProblem) {
  const FileReading reading = Read(
      "dA = 0.05\n"
      "h1 0.04\n"
      "da = 0.05\n"
      "dA = 0.06\n"
      "xyz = 1\n"
      "pA = 12345678901234567\n"
      "contact = yes\n"
      "contact = NIE\n"
      "contact = TAK\n");
  EXPECT_THAT(
      support::Messages(reading.problems),
      ElementsAre(
          "data.txt:2: expected `symbol = text`, found \"h1 0.04\"",
          "data.txt:3: unknown symbol \"da\" (symbols are case-sensitive: did you mean dA?)",
          "data.txt:4: dA is given again (first on data.txt:1)",
          "data.txt:5: unknown symbol \"xyz\" (see kalidrox-calc --help for the symbols)",
          "data.txt:6: pA = \"12345678901234567\": the text has 17 characters, at most 16 "
          "are accepted",
          "data.txt:7: contact = \"yes\": expected TAK (a contact in the centre) or NIE (no "
          "contact)",
          "data.txt:9: contact is given again (first on data.txt:8)"));
  // The first of a repeated entry counts.
  EXPECT_EQ(reading.input.data.Field(field::dA).text, "0.05");
  EXPECT_EQ(reading.input.data.contact, ContactMode::NIE);
  // `refused` is indexed from 0 while field numbers start at 1, hence the - 1.
  EXPECT_TRUE(reading.input.refused[field::pA - 1]);
}

TEST(DataFile, TurnsAnyBytesIntoEntriesOrProblems) {
  // 1 << 20 sevens make 1048576 characters. The message must give that length but quote just the
  // first 40 of them.
  const std::string megabyteLine = "dA = " + std::string(1 << 20, '7');
  // Texts that hold a NUL are built with an explicit length, since a plain literal would end at
  // the first NUL: "dA = 0.05" is 9 characters, and the NUL makes 10. An empty message stands for
  // a content that is read without a problem.
  const struct {
    std::string content;
    std::string message;
  } cases[] = {
      {std::string("dA = 0.05\0", 10), ""},  // NUL kept in the text; the check refuses it
      {std::string("\0\0\0", 3), "expected `symbol = text`, found \"\\x00\\x00\\x00\""},
      {"h1\xFF\xFE = 1", "unknown symbol \"h1\\xFF\\xFE\""},
      {"\xCE = 1", "unknown symbol \"\\xCE\""},
      {megabyteLine,
       "dA = \"7777777777777777777777777777777777777777\"... (1048576 bytes): the "
       "text has 1048576 characters"},
      {"\r\n\r\n", ""},
      {"dA = 0.05\rh1 = 0.04\n", ""},  // a lone CR is no line end: dA's text holds it
      {" = 1\n", "expected `symbol = text`, found \"= 1\""},
  };
  for (const auto& c : cases) {
    const FileReading reading = Read(c.content);
    if (c.message.empty()) {
      EXPECT_THAT(reading.problems, IsEmpty());
    } else {
      // ASSERT, because the next line reads problems[0], which must exist.
      ASSERT_EQ(reading.problems.size(), 1u) << c.message;
      EXPECT_THAT(reading.problems[0].message, HasSubstr(c.message));
    }
  }
  // The expected length of 5 is the four characters of 0.05 and the NUL, which is not trimmed as a
  // blank would be.
  EXPECT_EQ(Read(std::string("dA = 0.05\0", 10)).input.data.Field(field::dA).text,
            std::string("0.05\0", 5));
  EXPECT_EQ(Read("dA = 0.05\rh1 = 0.04\n").input.data.Field(field::dA).text, "0.05\rh1 = 0.04");
}

// The file's entries are applied first and the options after them, in the order given: dA goes
// from 0.05 to 0.06 to 0.07. Replacing an entry this way is no problem, unlike a symbol repeated
// within a file, and the origin moves along with the text.
TEST(Entries, LaterOptionsOverrideTheFileAndEachOther) {
  CalcInput input;
  ProblemList problems;
  ReadDataFileLines("dA = 0.05\ncontact = TAK\n", "f", input, problems);
  const EntryOrigin option{{}, 0, "--set"};
  ApplyEntry(input, "dA", "0.06", option, true, problems);
  ApplyEntry(input, "dA", "0.07", option, true, problems);
  ApplyEntry(input, "contact", "NIE", option, true, problems);
  ApplyEntry(input, "aC", "0.004", option, true, problems);
  EXPECT_TRUE(problems.Empty());
  EXPECT_EQ(input.data.Field(field::dA).text, "0.07");
  EXPECT_EQ(input.Origin(field::dA).Describe(), "--set");
  EXPECT_EQ(input.data.contact, ContactMode::NIE);
  EXPECT_EQ(input.data.Field(field::aC).text, "0.004");
  // A valid entry clears the refusal of an earlier one that was too long.
  ApplyEntry(input, "I", "12345678901234567", option, true, problems);
  // `problems` gathers over all the calls, so this says something about the long text just because
  // the list was found empty above. The later valid entry clears the mark in `refused`.
  EXPECT_FALSE(problems.Empty());
  EXPECT_TRUE(input.refused[field::I - 1]);
  ApplyEntry(input, "I", "2000", option, true, problems);
  EXPECT_FALSE(input.refused[field::I - 1]);
}

// Everything after the first equals sign belongs to the text, a second one included, and both
// parts lose their outer blanks. Without an equals sign, or with nothing before it, the split
// fails.
TEST(Entries, SplitsAnAssignmentAtTheFirstEqualsSign) {
  std::string_view symbol, text;
  ASSERT_TRUE(SplitAssignment(" I = 2000 = 3 ", symbol, text));
  EXPECT_EQ(symbol, "I");
  EXPECT_EQ(text, "2000 = 3");
  EXPECT_FALSE(SplitAssignment("I 2000", symbol, text));
  EXPECT_FALSE(SplitAssignment(" =2000", symbol, text));
}

}  // namespace
}  // namespace kalidrox
