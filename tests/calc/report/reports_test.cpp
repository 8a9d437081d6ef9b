/*
 * Checks the three outputs made from a Calculation: the plain text report, the CSV profile and the
 * JSON document. The tests start from one worked example, run with or without a contact, and
 * compare the output either with literal figures or with the results held in the run itself.
 * RunJson takes the input beside the run, so its tests keep both together and must pass a pair
 * that belongs together. The last two tests cover runs that end without results, one refused by
 * the input check and one stopped by the pass cap, where the document must leave out the result
 * keys instead of filling them with zeros.
 */
#include "calc/report/reports.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "calc/report/json_text.h"
#include "calc/worked_example_input.h"

namespace kalidrox {
namespace {

using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;

// Keeps the input next to the run made from it, because RunJson needs both while the text and CSV
// writers need the run alone.
struct WorkedRun {
  CalcInput input;
  Calculation run;
};

// Calculates afresh on each call, so a test may edit the input it gets without touching another
// test. The run inside does not follow such edits.
WorkedRun WorkedExample(ContactMode contact) {
  WorkedRun worked;
  worked.input = support::WorkedExampleInput(contact);
  worked.run = Calculate(worked.input, true);
  return worked;
}

TEST(ReportText, ShowsTheFiguresAsTheResultsScreenWritesThem) {
  // The whole text is compared, so a changed space, border character or digit fails here. The
  // hottest temperature equals the contact temperature, 363.89, which lies above the profile's
  // maximum of 363.8.
  EXPECT_EQ(ReportText(WorkedExample(ContactMode::TAK).run),
            "Configuration:        length class 3, picture 13, with a contact\n"
            "╒════════╤═════════╕\n"
            "│ x [m]  │  T  [K] │\n"
            "╞════════╪═════════╡\n"
            "│  0.00  │ 363.824 │\n"
            "│  0.03  │ 363.557 │\n"
            "│  0.06  │ 363.173 │\n"
            "│  0.09  │ 362.431 │\n"
            "│  0.12  │ 361.311 │\n"
            "│  0.15  │ 359.811 │\n"
            "│  0.18  │ 358.068 │\n"
            "│  0.21  │ 356.216 │\n"
            "│  0.24  │ 354.255 │\n"
            "│  0.27  │ 352.183 │\n"
            "╘════════╧═════════╛\n"
            "Hottest temperature:   363.89 [K]\n"
            "Maximum temperature:    363.8 [K]\n"
            "Contact temperature:   363.89 [K]\n"
            "Contact resistance:      0.003115 [mΩ]\n"
            "Passes:               5\n");
  // Without a contact the centre temperature takes the place of the contact lines. The search for
  // "Contact" is case-sensitive, so the words "without a contact" in the first line do not trip
  // it.
  const std::string withoutContact = ReportText(WorkedExample(ContactMode::NIE).run);
  EXPECT_THAT(withoutContact, ::testing::HasSubstr("picture 13, without a contact\n"));
  EXPECT_THAT(withoutContact, ::testing::HasSubstr("\nCentre temperature:    361.40 [K]\n"));
  EXPECT_THAT(withoutContact, ::testing::Not(::testing::HasSubstr("Contact")));
}

TEST(ProfileCsv, ListsThe51PointsSoThatTheyReadBackExactly) {
  const Calculation run = WorkedExample(ContactMode::TAK).run;
  std::istringstream csv(ProfileCsv(run));
  std::string line;
  // Takes the header off the stream first, so that j counts data lines from 1 and matches the
  // numbering of At(j).
  ASSERT_TRUE(std::getline(csv, line));
  EXPECT_EQ(line, "x,T");
  int j = 0;
  while (std::getline(csv, line)) {
    ++j;
    const std::size_t comma = line.find(',');
    ASSERT_NE(comma, std::string::npos) << line;
    // Compares for equality, not nearness: the CSV must carry enough digits for each double to
    // survive the way through text.
    EXPECT_EQ(std::stod(line.substr(comma + 1)), run.results.temperatureProfile.At(j)) << line;
    if (j == 1) {
      EXPECT_EQ(line.substr(0, comma), "0");
    }
    if (j == 51) {
      // The last of 51 points is 50 steps of 0.006 along, which must print as 0.3 without trailing
      // digits.
      EXPECT_EQ(line, "0.3,350");
    }
  }
  EXPECT_EQ(j, 51);
}

TEST(RunJson, CarriesInputsCheckPassesProfileResultsAndScreenTexts) {
  const WorkedRun worked = WorkedExample(ContactMode::TAK);
  // Goes through text and back, so the expectations see what a reader of the document would parse,
  // including the non-ASCII symbols.
  const Json json = Json::parse(JsonText(RunJson(worked.input, worked.run)));
  EXPECT_EQ(json["status"], "computed");
  EXPECT_EQ(json["exitStatus"], 0);
  EXPECT_EQ(json["contact"], "TAK");
  ASSERT_EQ(json["inputs"].size(), 27u);
  EXPECT_EQ(json["inputs"][6]["symbol"], "αA");
  EXPECT_EQ(json["inputs"][6]["text"], "0.0039");
  EXPECT_EQ(json["inputs"][6]["number"], true);
  EXPECT_EQ(json["inputs"][6]["value"], 0.0039);
  EXPECT_EQ(json["inputs"][6]["origin"], "data.txt:18");
  EXPECT_EQ(json["check"], Json::parse(R"({"complete":true,"inRange":true,"focusField":null})"));
  EXPECT_EQ(json["configuration"],
            Json::parse(R"({"lengthClass":3,"picture":13,"contact":"TAK"})"));
  EXPECT_EQ(json["passes"], 5);
  EXPECT_EQ(json["passStartTemperatures"][0], 700);
  EXPECT_EQ(json["profile"]["x"].size(), 51u);
  // JSON arrays count from 0 where the profile counts from 1: index 50 is point 51, the end held
  // at 350.
  EXPECT_EQ(json["profile"]["T"][50], 350);
  EXPECT_EQ(json["maxTemperature"], worked.run.results.maxTemperature);
  EXPECT_EQ(json["contactTemperature"], worked.run.results.contactTemperature);
  // Exact equality holds only while the writer scales the resistance by the same single
  // multiplication by 1000.
  EXPECT_EQ(json["contactResistanceMilliohms"], worked.run.results.contactResistance * 1000);
  EXPECT_EQ(json["hottestTemperature"], worked.run.results.contactTemperature);
  EXPECT_EQ(json["schemaVersion"], 2);
  EXPECT_EQ(json["units"]["temperature"], "K");
  // The positions without the division's binary noise, the temperatures
  // at full precision.
  EXPECT_EQ(json["profile"]["x"][3], 0.018);
  EXPECT_EQ(json["profile"]["x"][7], 0.042);
  EXPECT_EQ(json["screen"]["contactTemperature"], " 363.89");
  // Table rows take every fifth profile point: row 9 is point 5 * 9 + 1 = 46, at 45 * 0.006 =
  // 0.27.
  EXPECT_EQ(json["screen"]["table"][9], Json::parse(R"({"x":" 0.27","T":"352.183"})"));
  EXPECT_EQ(json["screen"]["passTemperatures"][1], "   371.2");
}

TEST(RunJson, ReportsARefusedInputWithTheCheckAndTheMessages) {
  WorkedRun worked = WorkedExample(ContactMode::NIE);
  worked.input.data.Field(field::Tc).text = "600";
  worked.input.data.Field(field::F).text = "abc";  // not needed without a contact
  // Calculates again because worked.run was made before the two entries were changed.
  const Calculation run = Calculate(worked.input, true);
  const Json json = Json::parse(JsonText(RunJson(worked.input, run)));
  EXPECT_EQ(json["status"], "input error");
  EXPECT_EQ(json["exitStatus"], 2);
  EXPECT_THAT(json["messages"].get<std::vector<std::string>>(),
              ElementsAre("data.txt:24: Tc = \"600\" is out of range (path temperature at "
                          "its outlet from the chamber, accepted 273 to 500 K)"));
  // The check counts as complete although one entry reads "abc", since that entry is not needed
  // here. Only the 600 above the accepted 500 refuses the input, and the focus goes to it.
  EXPECT_EQ(json["check"], Json::parse(R"({"complete":true,"inRange":false,"focusField":22})"));
  EXPECT_EQ(json["inputs"][25]["number"], false);
  // A text that is no number is written with the value 0, so a reader must look at "number" before
  // using "value".
  EXPECT_EQ(json["inputs"][25]["value"], 0);
  EXPECT_EQ(json["inputs"][25]["needed"], false);
  EXPECT_TRUE(json["configuration"].is_null());
  // Asks with contains because operator[] on a const Json requires the key to exist.
  EXPECT_FALSE(json.contains("profile"));
  EXPECT_FALSE(json.contains("passes"));
}

TEST(RunJson, ReportsAFailedComputationWithItsPassesButNoResults) {
  WorkedRun worked = WorkedExample(ContactMode::NIE);
  Calculation run = PrepareCalculation(worked.input);
  // The worked example settles in 5 passes, so a cap of 2 is sure to stop it early.
  SolveCalculation(run, true, 2);
  const Json json = Json::parse(JsonText(RunJson(worked.input, run)));
  EXPECT_EQ(json["status"], "pass cap");
  EXPECT_EQ(json["exitStatus"], 3);
  EXPECT_EQ(json["messages"].size(), 1u);
  EXPECT_EQ(json["passes"], 2);
  // One start temperature is kept per pass made, even when the run fails.
  EXPECT_EQ(json["passStartTemperatures"].size(), 2u);
  EXPECT_FALSE(json["configuration"].is_null());
  EXPECT_FALSE(json.contains("profile"));
  EXPECT_FALSE(json.contains("maxTemperature"));
}

}  // namespace
}  // namespace kalidrox
