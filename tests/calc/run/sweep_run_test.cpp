/*
 * These tests check the rows a sweep computes and the table, CSV and JSON text written from them.
 * The central rule is that a row equals the single run with the same entry, whatever the number of
 * threads. A value that can't be computed fails in its own row, while problems that no swept value
 * can mend are found beforehand. The writers are checked on rows from real sweeps and on rows
 * built by hand with awkward numbers and characters.
 */
#include "calc/run/sweep_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/report/json_text.h"
#include "calc/report/sweep_reports.h"
#include "calc/run/varied_entry.h"
#include "calc/sweep_rows.h"
#include "calc/worked_example_input.h"

namespace kalidrox {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Json = nlohmann::ordered_json;

using support::SweepRows;
using support::WorkedExampleInput;

// A thin, long, poorly conducting path without a contact: at large currents
// the temperature runs away until the computation overflows.
const support::Sets kRunawayPath = {
    {"contact", "NIE"}, {"dA", "0.002"}, {"dB", "0.002"}, {"dC", "0.002"}, {"h1", "0.3"},
    {"h2", "0.4"},      {"h3", "0.5"},   {"rA", "5e-7"},  {"rB", "5e-7"},  {"rC", "5e-7"},
    {"pA", "50"},       {"pB", "50"},    {"pC", "50"},    {"eA", "0.8"},   {"eB", "0.8"},
    {"eC", "0.8"},      {"aA", "0.008"}, {"aB", "0.008"}, {"aC", "0.008"}, {"kA", "2"},
    {"kB", "2"},        {"kC", "2"}};

// The plan is taken without a check, so the argument must be one that the reader accepts.
SweepPlan Plan(const std::string& argument, bool logarithmic = false) {
  return *ReadSweepPlan(argument, logarithmic).plan;
}

// The numbers are compared exactly, without a tolerance, since a row and its single run should do
// the same arithmetic. A NaN never equals itself, so failed rows must not hold one in these
// fields. textIsShortest is left to the caller.
void ExpectSameRow(const SweepRow& a, const SweepRow& b) {
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.value, b.value);
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.passes, b.passes);
  EXPECT_EQ(a.maxTemperature, b.maxTemperature);
  EXPECT_EQ(a.centreTemperature, b.centreTemperature);
  EXPECT_EQ(a.contactTemperature, b.contactTemperature);
  EXPECT_EQ(a.contactResistance, b.contactResistance);
  EXPECT_EQ(a.messages, b.messages);
  EXPECT_EQ(a.warnings, b.warnings);
}

TEST(Sweep, EveryRowEqualsASingleRunWithThatEntryOnAnyNumberOfThreads) {
  // lastStatus proves that a case gets as far as it is meant to. "I=500:4500:9", for example,
  // steps by 500 and ends at 4500, above the accepted 4000 A, so its last row must be an input
  // error. In the case of 5001 rows the step is 0.8 A, and the last 125 rows lie above the range.
  const struct {
    CalcInput base;
    SweepPlan plan;
    CalcStatus lastStatus;
  } cases[] = {
      {WorkedExampleInput(), Plan("I=500:4500:9"), CalcStatus::InputError},
      {WorkedExampleInput(), Plan("F=1:3000:25", true), CalcStatus::Computed},
      {WorkedExampleInput({{"contact", "NIE"}}), Plan("I=3000:1000:9"), CalcStatus::Computed},
      {WorkedExampleInput({{"contact", "NIE"}}), Plan("F=-5:5:3"), CalcStatus::Computed},
      {WorkedExampleInput(), Plan("h1=0.1:0.2:11"), CalcStatus::InputError},
      {WorkedExampleInput(), Plan("h3=0.3:0.1:11"), CalcStatus::InputError},
      {WorkedExampleInput(), Plan("aC=0.001:0.008:4"), CalcStatus::Computed},
      {WorkedExampleInput(kRunawayPath), Plan("I=1:500:3", true), CalcStatus::NonFinite},
      // Across the temperature above which a row is warned of.
      {WorkedExampleInput(kRunawayPath), Plan("I=106:107:11"), CalcStatus::Computed},
      // More rows than fit the chunks in hand at once, so that slots are reused.
      {WorkedExampleInput(), Plan("I=100:4100:5001"), CalcStatus::InputError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plan.option);
    std::vector<SweepRow> expected;
    // The expected rows are worked out once per case, one after the other, and then serve for
    // every thread count.
    for (long long i = 0; i < c.plan.count; ++i) {
      // The single run with the row's entry, worked out the long way.
      const std::string text(SweepText(c.plan, i).View());
      expected.push_back(RowOfRun(WithEntry(c.base, c.plan.field, text, "--sweep"), c.plan.field));
    }
    EXPECT_EQ(expected.back().status, c.lastStatus);
    // One thread gives the plain order; two and seven let chunks finish out of turn, and the rows
    // must still come back in the order of the plan.
    for (unsigned threads : {1u, 2u, 7u}) {
      SCOPED_TRACE(threads);
      const std::vector<SweepRow> rows = SweepRows(c.base, c.plan, threads);
      ASSERT_EQ(rows.size(), expected.size());
      for (std::size_t i = 0; i < rows.size(); ++i) {
        ExpectSameRow(rows[i], expected[i]);
        // The flag is a claim about the text and is checked only where it is set; a row without it
        // may hold either form.
        if (rows[i].textIsShortest) {
          EXPECT_EQ(rows[i].text, ShortestText(rows[i].value));
        }
      }
    }
  }
}

TEST(Sweep, ReportsAValueOutOfRangeInItsRow) {
  // A count of 2 gives just the two ends, one within the accepted range and one beyond it. The
  // refused value must not stop the other row from being computed.
  const std::vector<SweepRow> rows = SweepRows(WorkedExampleInput(), Plan("I=3000:5000:2"), 2);
  EXPECT_EQ(rows[0].status, CalcStatus::Computed);
  EXPECT_EQ(rows[1].status, CalcStatus::InputError);
  EXPECT_THAT(rows[1].messages,
              ElementsAre("--sweep: I = \"5000\" is out of range (current of the path, accepted 1 "
                          "to 4000 A)"));
}

TEST(Sweep, StopsWhenTheRowsAreNoLongerWanted) {
  long long chunks = 0, rows = 0;
  // The plan has a hundred million rows, so the test ends in reasonable time only if the sweep
  // really stops early. The callback returns true to ask for more and false on its third chunk.
  RunSweep(WorkedExampleInput(), Plan("I=1:4000:100000000"), 4, nullptr,
           [&](const SweepChunk& chunk) {
             ++chunks;
             rows += static_cast<long long>(chunk.rows.size());
             return chunks < 3;
           });
  // The count is exact even with four threads: chunks already under way when the callback returns
  // false must not be handed over. The counters have no lock, so the calls must not overlap
  // either.
  EXPECT_EQ(chunks, 3);
  EXPECT_GT(rows, 0);
}

TEST(Sweep, TellsProblemsThatNoSweptValueMendsFromThoseItDoes) {
  CalcInput base = WorkedExampleInput();
  base.data.Field(field::I).text.clear();
  base.data.Field(field::pC).text = "5000";
  base.data.Field(field::h2).text = "0.5";
  // I comes from the sweep; pC and the dimension order stay wrong for every value.
  EXPECT_EQ(FixedInputProblems(base, Plan("I=1:2:2")).size(), 2u);
  // Sweeping a dimension may mend the order.
  const InputProblems fixed = FixedInputProblems(base, Plan("h2=0.1:0.2:2"));
  ASSERT_EQ(fixed.size(), 2u);
  EXPECT_EQ(fixed[0].field, field::pC);
  EXPECT_EQ(fixed[1].field, field::I);
  // The upper end of 9999 A is beyond the accepted range, yet it is no fixed problem: it concerns
  // single rows and is reported there.
  EXPECT_THAT(FixedInputProblems(WorkedExampleInput(), Plan("I=1:9999:2")), IsEmpty());
}

// AppendRow adds to the string it is given, so starting from an empty one isolates the text of a
// single row. `first` matters for JSON, where it decides whether a comma leads the row.
std::string RowText(const SweepWriter& writer, const SweepRow& row, bool first = false) {
  std::string text;
  writer.AppendRow(row, first, text);
  return text;
}

TEST(SweepWriters, WriteComputedAndFailedRows) {
  const SweepPlan plan = Plan("I=3000:5000:2");
  // Row 0, at 3000 A, is computed and row 1, at 5000 A, is refused, so each writer is shown one of
  // each kind.
  const std::vector<SweepRow> rows = SweepRows(WorkedExampleInput(), plan, 1);

  SweepTableWriter table(plan, ContactMode::TAK);
  EXPECT_EQ(table.Head(), "I                hottest T [K]      max T [K]  contact T [K]  passes\n");
  EXPECT_EQ(RowText(table, rows[0]),
            "3000                    382.33         382.17         382.33       6\n");
  EXPECT_THAT(RowText(table, rows[1]), HasSubstr("5000             input error: --sweep: I = "));

  SweepCsvWriter csv(plan, ContactMode::TAK);
  // The same columns with a contact and without one.
  EXPECT_EQ(csv.Head(),
            "I,hottestTemperature,maxTemperature,contactTemperature,centreTemperature,"
            "contactResistanceMilliohms,passes,status,message\n");
  // The header must not depend on the contact, so that files from both modes can be read by the
  // same column positions.
  EXPECT_EQ(SweepCsvWriter(plan, ContactMode::NIE).Head(), csv.Head());
  EXPECT_THAT(RowText(csv, rows[0]), ::testing::StartsWith("3000,382.32521549273923,382.16"));
  // Without a contact the cells for its temperature and resistance stay empty but keep their
  // commas, which holds the later columns in place.
  const SweepRow withoutContact = SweepRows(WorkedExampleInput(ContactMode::NIE), plan, 1)[0];
  EXPECT_THAT(RowText(SweepCsvWriter(plan, ContactMode::NIE), withoutContact),
              ::testing::MatchesRegex("3000,[0-9.]+,[0-9.]+,,[0-9.]+,,[0-9]+,\"computed\",\n"));
  EXPECT_THAT(RowText(csv, rows[0]), ::testing::EndsWith(",6,\"computed\",\n"));
  // A refused row leaves its six result cells empty, from the hottest temperature to the passes.
  // Quotes inside the message are doubled, as CSV requires.
  EXPECT_EQ(
      RowText(csv, rows[1]),
      "5000,,,,,,,\"input error\",\"--sweep: I = \"\"5000\"\" is out of range (current of the "
      "path, accepted 1 to 4000 A)\"\n");
}

// The JSON rows are written without a document; they must read back as the
// document the JSON library would have made of the row, byte for byte.
TEST(SweepWriters, WriteJsonRowsAsTheLibraryWouldWriteThem) {
  // The numbers are chosen to strain the formatting: many digits, a value just short of 350, and
  // 5e-324, the smallest positive double.
  SweepRow computed;
  computed.text = "1.00809287259271";
  computed.value = 1.00809287259271;
  computed.textIsShortest = true;
  computed.status = CalcStatus::Computed;
  computed.passes = 12;
  computed.maxTemperature = 349.99999999997846;
  computed.hottestTemperature = 349.99999999997846;
  computed.centreTemperature = 349.99999999997846;
  computed.contactTemperature = 5e-324;
  computed.contactResistance = 3.063555138174267e-06;
  SweepRow refused;
  refused.text = "0.3000";  // not the shortest form of its value
  refused.value = 0.3;
  // The messages hold what JSON must escape or replace: quotes, a backslash, a byte that is not
  // valid UTF-8, a tab, a bell and an embedded NUL. The last string needs its length of 7 because
  // a plain literal would end at the NUL.
  refused.messages = {"h1 = \"0.16\" (\"dir\\\\data\xFF.txt\", line 3)",
                      "tab\there, bell\a, \xCE\xB1", std::string("nul\0end", 7)};
  const SweepPlan plan = Plan("I=1:2:2");
  for (ContactMode contact : {ContactMode::TAK, ContactMode::NIE}) {
    const SweepJsonWriter writer(plan, contact);
    for (const SweepRow* row : {&computed, &refused}) {
      // The keys must be added in the order the writer uses, since ordered_json keeps insertion
      // order and the texts are compared byte for byte.
      Json library = {{"text", row->text},
                      {"value", row->value},
                      {"status", StatusName(row->status)},
                      {"exitStatus", ExitStatusOf(row->status)},
                      {"passes", row->passes}};
      if (row->status == CalcStatus::Computed) {
        library["hottestTemperature"] = row->hottestTemperature;
        library["maxTemperature"] = row->maxTemperature;
        library["centreTemperature"] = row->centreTemperature;
        // Without a contact these two keys are absent altogether, not null. The resistance is
        // multiplied by 1000 here just as for the output, so 3.06e-06 appears as about 0.00306.
        if (contact == ContactMode::TAK) {
          library["contactTemperature"] = row->contactTemperature;
          library["contactResistanceMilliohms"] = row->contactResistance * 1000;
        }
      }
      library["messages"] = row->messages;
      // The separator stands before a row, not after it, so the writer need not know which row is
      // the last.
      EXPECT_EQ(RowText(writer, *row, true), "\n    " + CompactJsonText(library));
      EXPECT_EQ(RowText(writer, *row), ",\n    " + CompactJsonText(library));
    }
  }
}

TEST(SweepWriters, WriteOneJsonDocumentOfAllRows) {
  const SweepPlan plan = Plan("I=3000:5000:3");
  const SweepJsonWriter writer(plan, ContactMode::TAK);
  // The order matters: the head opens the document, SweepRows appends the rows to it through the
  // writer while also returning them, and the tail closes it. Parsing succeeds only with all three
  // in place.
  std::string document = writer.Head();
  const std::vector<SweepRow> rows = SweepRows(WorkedExampleInput(), plan, 2, &writer, &document);
  // The 2 passed here is the exit status, read back at the end of the test.
  document += writer.Tail(2);
  const Json parsed = Json::parse(document);
  EXPECT_EQ(parsed["sweep"]["count"], 3);
  ASSERT_EQ(parsed["rows"].size(), 3u);
  EXPECT_EQ(parsed["rows"][0]["maxTemperature"], rows[0].maxTemperature);
  // In this row the contact is the hottest place, so its temperature must reappear as the hottest
  // one.
  EXPECT_EQ(parsed["rows"][0]["hottestTemperature"], rows[0].contactTemperature);
  EXPECT_EQ(parsed["rows"][0]["contactResistanceMilliohms"], rows[0].contactResistance * 1000);
  EXPECT_EQ(parsed["schemaVersion"], 2);
  EXPECT_EQ(parsed["units"]["contactResistanceMilliohms"], "mΩ");
  // The three rows are 3000, 4000 and 5000 A; only the last is out of range.
  EXPECT_EQ(parsed["rows"][2]["status"], "input error");
  EXPECT_EQ(parsed["rows"][2]["messages"][0], rows[2].messages[0]);
  EXPECT_EQ(parsed["exitStatus"], 2);
}

}  // namespace
}  // namespace kalidrox
