/*
 * Checks how a data file is rewritten to hold a changed data set while the rest of its text stays
 * as the user wrote it. UpdatedDataFile takes the old text and the wanted data: entries present in
 * the file are changed in place, and those it lacks are added at the end. ReadFormEntries serves
 * as the opposite direction, both to make the data sets and to read a result back.
 */
#include "calc/read/data_file_update.h"

#include <gtest/gtest.h>

#include "calc/read/form_entries.h"
#include "calc/worked_example.h"

namespace kalidrox {
namespace {

// Keeps the data and drops the problems, so a content with lines that are no entries can be used
// as well.
DataSet Entries(const std::string& content) { return ReadFormEntries(content, "d.dat").data; }

TEST(DataFileUpdate, AFileThatHoldsTheDataSetStaysAsItIs) {
  // The file mixes LF and CR LF, the Greek spelling, uneven blanks and a lower-case "tak", so a
  // rewrite that normalised any of these would show.
  const std::string file = "# chamber 7\n\n  dA=0.05   # measured\r\nαA = 0.0039\ncontact = tak\n";
  EXPECT_EQ(UpdatedDataFile(file, Entries(file)), file);
  EXPECT_EQ(UpdatedDataFile(support::kWorkedExample, Entries(support::kWorkedExample)),
            support::kWorkedExample);
}

// Each file holds its contact switch, so that only the entry changes.
TEST(DataFileUpdate, AChangedEntryGetsItsNewTextInPlace) {
  // Only the text between the blanks is exchanged. Emptying "H = 1e9 # ..." therefore leaves two
  // blanks, the one after the equals sign and the one before the comment, while filling "h1 ="
  // puts in a blank that was not there.
  const struct {
    const char* how;
    int field;
    std::string text;
    std::string file;
    std::string updated;
  } cases[] = {
      {"blanks and comment kept", field::dA, "0.06", "# a\n  dA =\t0.05   # measured\n# b\n",
       "# a\n  dA =\t0.06   # measured\n# b\n"},
      {"symbol as spelt", field::aA, "0.004", "αA=0.0039\naB = 0.0039\n",
       "αA=0.004\naB = 0.0039\n"},
      {"an empty entry filled", field::h1, "0.04", "h1 =\nh2=  # later\n",
       "h1 = 0.04\nh2=  # later\n"},
      {"an entry emptied", field::H, "", "H = 1e9 # not with NIE\n", "H =  # not with NIE\n"},
      {"CR LF kept", field::I, "2500", "I = 2000\r\nTc = 350\r\n", "I = 2500\r\nTc = 350\r\n"},
      {"other lines left alone", field::I, "2500", "I = 2000\nnot an entry\nzz = 1\n",
       "I = 2500\nnot an entry\nzz = 1\n"},
      {"the last line without its end", field::I, "2500", "Tc = 350\nI = 2000",
       "Tc = 350\nI = 2500"},
  };
  for (const auto& change : cases) {
    const std::string contact = "contact = TAK\n";
    // The data is read from the file first and then changed in one field, so a difference
    // elsewhere in the output comes from the update itself.
    DataSet changed = Entries(contact + change.file);
    changed.Field(change.field).text = change.text;
    EXPECT_EQ(UpdatedDataFile(contact + change.file, changed), contact + change.updated)
        << change.how;
  }
  // All other entries of this data set are empty, and none of them may be added to the file.
  DataSet switched = Entries("");
  switched.contact = ContactMode::NIE;
  EXPECT_EQ(UpdatedDataFile("# path\ncontact = TAK # yes\n", switched),
            "# path\ncontact = NIE # yes\n");
}

// In field order, with the ASCII spellings, the contact switch last, after
// a line end for a file whose last line has none; empty entries are left
// out.
TEST(DataFileUpdate, MissingEntriesAreAddedAtTheEnd) {
  // Set in the order I, aB, dA on purpose of the check: the output must list dA, aB, I.
  DataSet data = Entries("");
  data.Field(field::I).text = "2000";
  data.Field(field::aB).text = "0.0039";
  data.Field(field::dA).text = "0.05";
  EXPECT_EQ(UpdatedDataFile("", data), "dA = 0.05\naB = 0.0039\nI = 2000\ncontact = TAK\n");
  EXPECT_EQ(UpdatedDataFile("# mine\nI = 2000", data),
            "# mine\nI = 2000\ndA = 0.05\naB = 0.0039\ncontact = TAK\n");
  // Added lines take the CR LF of the file, and the switch it already holds is changed where it
  // stands instead of being added again.
  EXPECT_EQ(UpdatedDataFile("# mine\r\ncontact=NIE\r\n", data),
            "# mine\r\ncontact=TAK\r\ndA = 0.05\r\naB = 0.0039\r\nI = 2000\r\n");
}

// What the update writes reads back as the data set it was given.
TEST(DataFileUpdate, TheUpdatedFileReadsBackAsTheDataSet) {
  DataSet data = Entries(support::kWorkedExample);
  data.Field(field::kC).text = "1.2";
  data.Field(field::F).text = "";
  data.contact = ContactMode::NIE;
  // The old file holds kC alone: its text becomes 1.2 in place and the other entries are added. F
  // is empty and so left out, which reads back as the same empty text.
  const std::string updated = UpdatedDataFile("# only this\nkC = 1.0\n", data);
  const FormEntries read = ReadFormEntries(updated, "d.dat");
  EXPECT_TRUE(read.problems.empty());
  for (int number = 1; number <= kFieldCount; ++number) {
    EXPECT_EQ(read.data.Field(number).text, data.Field(number).text) << number;
  }
  EXPECT_EQ(read.data.contact, ContactMode::NIE);
}

}  // namespace
}  // namespace kalidrox
