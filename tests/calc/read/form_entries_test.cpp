#include "calc/read/form_entries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/worked_example.h"

namespace kalidrox {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

TEST(FormEntries, TakesTheWorkedExampleWithItsContactSwitch) {
  const FormEntries read = ReadFormEntries(support::kWorkedExample + "contact = nie\n", "d.dat");
  ASSERT_THAT(read.problems, SizeIs(1)) << "contact is given twice";
  const FormEntries example = ReadFormEntries(support::kWorkedExample, "d.dat");
  EXPECT_THAT(example.problems, IsEmpty());
  EXPECT_EQ(example.data.Field(field::aA).text, "0.0039");
  EXPECT_EQ(example.data.Field(field::kC).text, "1.0");
  EXPECT_EQ(ReadFormEntries("contact = NIE\n", "d.dat").data.contact, ContactMode::NIE);
}

// What the form can hold is kept as it would stand there after typing,
// for its check to judge: a value out of range, an empty entry, missing
// entries, dimensions out of order.
TEST(FormEntries, KeepsWhatTheCheckJudges) {
  const FormEntries read = ReadFormEntries("I = 99999\nh1 = 0.4\nh2 = 0.1\ndA =\n", "d.dat");
  EXPECT_THAT(read.problems, IsEmpty());
  EXPECT_EQ(read.data.Field(field::I).text, "99999");
  EXPECT_EQ(read.data.Field(field::h2).text, "0.1");
  EXPECT_EQ(read.data.Field(field::dA).text, "");
}

// Each reason the form cannot hold a file, with kalidrox-calc's message
// naming the line.
TEST(FormEntries, RefusesWhatTheFormCannotHold) {
  const struct {
    const char* why;
    std::string content;
    std::string message;
  } cases[] = {
      {"unknown symbol", "# x\nzz = 1\n",
       "d.dat:2: unknown symbol \"zz\" (see kalidrox-calc --help for the symbols)"},
      {"not a number", "dA = 0,05\n",
       "d.dat:1: dA = \"0,05\" is not a number (diameter of element A, accepted 0.001 to "
       "0.1 m); the decimal separator is a point"},
      {"a text the editor cannot type", "rA = 1e-8\x7f\n",
       "d.dat:1: rA = \"1e-8\\x7F\" is not a number (resistivity of A at 293.15 K, accepted "
       "1e-8 to 5e-7 \xce\xa9m)"},
      {"over 16 characters", "I = 20000000000000000\n",
       "d.dat:1: I = \"20000000000000000\": the text has 17 characters, at most 16 are "
       "accepted"},
      {"twice the same symbol", "h1 = 0.04\nh1 = 0.05\n",
       "d.dat:2: h1 is given again (first on d.dat:1)"},
      {"no equals sign", "dA 0.05\n", "d.dat:1: expected `symbol = text`, found \"dA 0.05\""},
  };
  for (const auto& refused : cases) {
    EXPECT_THAT(support::Messages(ReadFormEntries(refused.content, "d.dat").problems),
                ElementsAre(refused.message))
        << refused.why;
  }
}

}  // namespace
}  // namespace kalidrox
