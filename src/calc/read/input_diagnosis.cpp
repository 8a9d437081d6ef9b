/*
 * Turns the entries of a CalcInput into messages without changing them. FindInputProblems goes
 * through the fields in number order, takes at most one problem from each needed field, and ends
 * with the order of the three dimensions, which concerns several fields at once. Each text is
 * parsed anew where its number is wanted, as no parsed value is stored.
 */
#include "calc/read/input_diagnosis.h"

#include <array>

#include "calc/read/message_text.h"

namespace kalidrox {
namespace {

// An entry that was never given has no origin, so its message starts with the symbol instead of a
// stray ": ".
std::string Where(const EntryOrigin& origin) {
  return origin.IsGiven() ? origin.Describe() + ": " : std::string();
}

std::string Accepted(int field) {
  return "(" + std::string(Parameter(field).meaning) + ", accepted " + RangeText(field) + ")";
}

std::optional<InputProblem> ProblemOfField(const CalcInput& input, int number) {
  using Kind = InputProblem::Kind;
  const ParameterField& field = input.data.Field(number);
  const std::string where = Where(input.Origin(number));
  const std::string symbol(field.symbol);
  if (field.text.empty()) {
    // The mark counts only while the text is empty. If a too long entry followed an accepted one,
    // the accepted text is still there and is checked below.
    if (input.refused[static_cast<std::size_t>(number - 1)]) return std::nullopt;
    std::string what = symbol + " is missing " + Accepted(number);
    if (field.contactOnly) what += "; it is needed with contact = TAK";
    return InputProblem{Kind::Missing, number, where + what};
  }
  const TextToRealResult reading = TextToReal(field.text);
  // Must come before the range test, which needs a value that was really read.
  if (!reading.valid) return NotANumberProblem(input, number);
  const std::string assignment = symbol + " = " + QuoteForMessage(field.text);
  if (IsOutOfRange(field, reading.value)) {
    return InputProblem{Kind::OutOfRange, number,
                        where + assignment + " is out of range " + Accepted(number)};
  }
  return std::nullopt;
}

// The check compares the dimensions as read from their texts. It is only
// reported when all three are numbers: a missing or refused one has its own
// message already.
std::optional<InputProblem> DimensionOrderProblem(const CalcInput& input) {
  // The order matters: values[0] to values[2] are passed on as h1, h2 and h3.
  constexpr std::array<int, 3> kDimensions = {field::h1, field::h2, field::h3};
  std::array<double, 3> values{};
  std::string listing;
  for (std::size_t i = 0; i < kDimensions.size(); ++i) {
    const int number = kDimensions[i];
    const ParameterField& dimension = input.data.Field(number);
    const TextToRealResult reading = TextToReal(dimension.text);
    // A number out of its range does not stop the comparison, so such a dimension can be named in
    // two messages.
    if (!reading.valid) return std::nullopt;
    values[i] = reading.value;
    // Builds a list such as `h1 = "0.02" (data.txt:4), h2 = "0.01" (data.txt:5)`, with the origin
    // left out for a dimension that has none.
    listing += (i == 0 ? "" : ", ") + std::string(dimension.symbol) + " = " +
               QuoteForMessage(dimension.text);
    if (input.Origin(number).IsGiven()) listing += " (" + input.Origin(number).Describe() + ")";
  }
  if (!AreDimensionsOutOfOrder(values[0], values[1], values[2])) return std::nullopt;
  return InputProblem{InputProblem::Kind::DimensionOrder, 0,
                      "the dimensions must satisfy h1 <= h2 <= h3, found " + listing};
}

}  // namespace

InputProblem NotANumberProblem(const CalcInput& input, int number) {
  const ParameterField& field = input.data.Field(number);
  std::string what = Where(input.Origin(number)) + std::string(field.symbol) + " = " +
                     QuoteForMessage(field.text) + " is not a number " + Accepted(number);
  // A hint for texts such as "0,05"; it is added whenever a comma occurs, wherever it stands.
  if (field.text.find(',') != std::string::npos) what += "; the decimal separator is a point";
  return InputProblem{InputProblem::Kind::NotANumber, number, what};
}

InputProblems FindInputProblems(const CalcInput& input) {
  InputProblems problems;
  for (int number = 1; number <= kFieldCount; ++number) {
    // A field the contact setting does not need is passed over whatever its text holds, even one
    // that is no number.
    if (!IsFieldNeeded(input.data.Field(number), input.data.contact)) continue;
    if (auto problem = ProblemOfField(input, number)) problems.push_back(std::move(*problem));
  }
  if (auto problem = DimensionOrderProblem(input)) problems.push_back(std::move(*problem));
  return problems;
}

}  // namespace kalidrox
