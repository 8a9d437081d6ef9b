/*
 * Runs sweeps over the data of the worked example and checks the rows and the text the table, CSV
 * and JSON writers make of them. Plan turns an argument such as "I=500:4500:9" into a plan, and
 * Rows passes it with the base data to RunSweep and gathers what comes back. A row has to equal a
 * separate Calculate with the same entry, and must not depend on the number of threads. The
 * writers get finished rows, so their tests concern the text alone.
 */
#include "calc/sweep_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/data_file.h"
#include "calc/json_text.h"
#include "calc/sweep_reports.h"
#include "calc/worked_example_input.h"

namespace kalidrox {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// For arguments that are known to parse: the plan is dereferenced without looking at whether there
// is one.
SweepPlan Plan(const std::string& argument, bool logarithmic = false) {
  return *ReadSweepPlan(argument, logarithmic).plan;
}

// The callback appends without a lock, so this relies on RunSweep calling it for one row at a time
// and being done with all calls when it returns.
std::vector<SweepRow> Rows(const CalcInput& base, const SweepPlan& plan, unsigned threads) {
  std::vector<SweepRow> rows;
  RunSweep(base, plan, threads, [&](const SweepRow& row) { rows.push_back(row); });
  return rows;
}

// Numbers are compared without a tolerance, and the results of a failed row are compared as well,
// so a row that was not computed must still hold the same values on both sides.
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
}

TEST(Sweep, EveryRowEqualsASingleRunWithThatEntry) {
  const CalcInput base = testing::WorkedExampleInput();
  // The first plan steps by 500 A and ends at 4500, above the accepted 4000 A, so a row with an
  // input error is compared too.
  for (const SweepPlan& plan : {Plan("I=500:4500:9"), Plan("h2=0.01:0.3:7"),
                                Plan("F=1:3000:5", true), Plan("aC=0.001:0.008:4")}) {
    const std::vector<SweepRow> rows = Rows(base, plan, 3);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(plan.count));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      CalcInput single = base;
      ProblemList problems;
      // The text of the row is entered, not its number, so both runs read the same digits.
      // Messages are not compared below, since this entry comes from --set and that of the row
      // from --sweep.
      ApplyEntry(single, Parameter(plan.field).symbol, rows[i].text, EntryOrigin{{}, 0, "--set"},
                 true, problems);
      const Calculation run = Calculate(single, false);
      EXPECT_EQ(rows[i].status, run.status) << rows[i].text;
      EXPECT_EQ(rows[i].passes, run.passes);
      if (run.status == CalcStatus::Computed) {
        EXPECT_EQ(rows[i].maxTemperature, run.results.maxTemperature);
        EXPECT_EQ(rows[i].centreTemperature, run.results.centreTemperature);
        EXPECT_EQ(rows[i].contactTemperature, run.results.contactTemperature);
        EXPECT_EQ(rows[i].contactResistance, run.results.contactResistance);
      }
    }
  }
}

TEST(Sweep, GivesTheSameRowsInTheSameOrderOnAnyNumberOfThreads) {
  const CalcInput base = testing::WorkedExampleInput();
  // More values than one block holds, so that blocks follow one another.
  const SweepPlan plan = Plan("I=100:4100:3001");
  const std::vector<SweepRow> one = Rows(base, plan, 1);
  const std::vector<SweepRow> many = Rows(base, plan, 5);
  ASSERT_EQ(one.size(), 3001u);
  ASSERT_EQ(many.size(), 3001u);
  for (std::size_t i = 0; i < one.size(); ++i) {
    // Two runs could agree on the same wrong order, so the texts are also held against the plan.
    EXPECT_EQ(one[i].text, SweepText(plan, static_cast<long long>(i)));
    ExpectSameRow(one[i], many[i]);
  }
  // The step is 4000/3000 A, so the values from index 2926 on lie above 4000 A and the last one is
  // 100 + 4000.
  EXPECT_EQ(one.back().status, CalcStatus::InputError);  // 4100 A is out of range
}

TEST(Sweep, ReportsAValueOutOfRangeInItsRow) {
  const std::vector<SweepRow> rows = Rows(testing::WorkedExampleInput(), Plan("I=3000:5000:2"), 2);
  EXPECT_EQ(rows[0].status, CalcStatus::Computed);
  EXPECT_EQ(rows[1].status, CalcStatus::InputError);
  EXPECT_THAT(rows[1].messages,
              ElementsAre("--sweep: I = \"5000\" is out of range (current of the path, accepted 1 "
                          "to 4000 A)"));
}

TEST(Sweep, TellsProblemsThatNoSweptValueMendsFromThoseItDoes) {
  CalcInput base = testing::WorkedExampleInput();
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
  // The end value 9999 is out of range, but that belongs to its row and not to the fixed input.
  EXPECT_THAT(FixedInputProblems(testing::WorkedExampleInput(), Plan("I=1:9999:2")), IsEmpty());
}

TEST(SweepWriters, WriteComputedAndFailedRows) {
  const SweepPlan plan = Plan("I=3000:5000:2");
  const std::vector<SweepRow> rows = Rows(testing::WorkedExampleInput(), plan, 1);

  SweepTableWriter table(plan, ContactMode::TAK);
  EXPECT_EQ(table.Head(), "I                max T [K]  contact T [K]  passes\n");
  EXPECT_EQ(table.Row(rows[0]), "3000                 382.2         382.33       6\n");
  EXPECT_THAT(table.Row(rows[1]), HasSubstr("5000             input error: --sweep: I = "));

  SweepCsvWriter csv(plan, ContactMode::TAK);
  EXPECT_EQ(csv.Head(), "I,maxTemperature,contactTemperature,passes,status,message\n");
  EXPECT_THAT(csv.Row(rows[0]), ::testing::StartsWith("3000,382.16"));
  EXPECT_THAT(csv.Row(rows[0]), ::testing::EndsWith(",6,\"computed\",\n"));
  // The three empty fields are the two temperatures and the passes; quotes inside the message are
  // doubled.
  EXPECT_EQ(csv.Row(rows[1]),
            "5000,,,,\"input error\",\"--sweep: I = \"\"5000\"\" is out of range (current of the "
            "path, accepted 1 to 4000 A)\"\n");

  SweepJsonWriter json(plan, ContactMode::TAK);
  std::string document = json.Head();
  // Nothing is put between the pieces here, so the writer itself must supply the separators for
  // the document to parse.
  for (const SweepRow& row : rows) document += json.Row(row);
  document += json.Tail(2);
  const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(document);
  EXPECT_EQ(parsed["sweep"]["count"], 2);
  EXPECT_EQ(parsed["rows"][0]["maxTemperature"], rows[0].maxTemperature);
  EXPECT_EQ(parsed["rows"][1]["status"], "input error");
  EXPECT_EQ(parsed["exitStatus"], 2);
}

}  // namespace
}  // namespace kalidrox
