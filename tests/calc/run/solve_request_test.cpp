/*
 * Checks the reading of a request to solve for one input at a given temperature limit.
 * ReadSolveRequest gets the symbol, the limit text and the contact mode, and the tests expect
 * either a request or a problem with its exact message. The contact mode matters because some
 * inputs and quantities exist only with a contact.
 */
#include "calc/run/solve_request.h"

#include <gtest/gtest.h>

namespace kalidrox {
namespace {

TEST(SolveRequest, ReadsTheSymbolAndTheLimit) {
  // Blanks around the quantity and the number are dropped, and limitText keeps the number as typed
  // without them.
  const SolveRequestReading reading = ReadSolveRequest("I", " max = 378.5 ", ContactMode::TAK);
  ASSERT_TRUE(reading.request.has_value());
  EXPECT_EQ(reading.request->field, field::I);
  EXPECT_EQ(reading.request->quantity, LimitQuantity::Max);
  EXPECT_EQ(reading.request->limit, 378.5);
  EXPECT_EQ(reading.request->limitText, "378.5");
  // Exponents are accepted: 3.6e2 reads as 360.
  EXPECT_EQ(ReadSolveRequest("F", "contact=3.6e2", ContactMode::TAK).request->limit, 360);
  EXPECT_EQ(ReadSolveRequest("αA", "centre=400", ContactMode::NIE).request->quantity,
            LimitQuantity::Centre);
}

TEST(SolveRequest, RefusesWhatCannotBeSolvedFor) {
  struct Case {
    const char* symbol;
    const char* limit;
    ContactMode contact;
    const char* message;
  };
  // Each case has one thing wrong, so its message shows which check refused it. The same symbol or
  // quantity can be valid in the other contact mode, as "contact=" is above.
  for (const Case& c : {
           Case{"X", "max=378", ContactMode::TAK,
                "--solve \"X\": unknown symbol (see kalidrox-calc --help for the symbols)"},
           Case{"contact", "max=378", ContactMode::TAK,
                "--solve \"contact\": the contact switch has no values to solve for"},
           Case{"eE", "max=378", ContactMode::TAK,
                "--solve \"eE\": eE (emissivity of the screen) takes no part in the computation"},
           Case{"H", "max=378", ContactMode::NIE,
                "--solve \"H\": H (Brinell hardness of the contact material) takes no part in the "
                "computation without a contact (contact = NIE)"},
           Case{"I", "378", ContactMode::TAK,
                "--limit \"378\": expected QUANTITY=VALUE with QUANTITY hottest, max, contact or "
                "centre and VALUE in kelvin, for example hottest=378"},
           Case{"I", "hot=378", ContactMode::TAK,
                "--limit \"hot=378\": unknown quantity \"hot\" (hottest, max, contact or centre)"},
           Case{"I", "contact=378", ContactMode::NIE,
                "--limit \"contact=378\": there is no contact temperature without a contact "
                "(contact = NIE)"},
           Case{"I", "max=378K", ContactMode::TAK,
                "--limit \"max=378K\": the limit \"378K\" is not a number"},
           Case{"I", "max=", ContactMode::TAK, "--limit \"max=\": the limit \"\" is not a number"},
       }) {
    const SolveRequestReading reading = ReadSolveRequest(c.symbol, c.limit, c.contact);
    EXPECT_FALSE(reading.request.has_value()) << c.symbol << " " << c.limit;
    // Asserted before the problem is dereferenced. A refusal must leave the request empty and fill
    // the problem, so a caller can test either one.
    ASSERT_TRUE(reading.problem.has_value());
    EXPECT_EQ(reading.problem->kind, InputProblem::Kind::BadSolve);
    // Messages are compared whole, including the quoted argument, so rewording one means changing
    // it here too.
    EXPECT_EQ(reading.problem->message, c.message);
  }
}

}  // namespace
}  // namespace kalidrox
