#include "calc/read/form_entries.h"

#include <algorithm>

#include "calc/read/calc_input.h"
#include "calc/read/data_file.h"
#include "calc/read/input_diagnosis.h"

namespace kalidrox {
namespace {

// What the field editor lets stand: printable ASCII that reads as a number,
// or nothing (a refused entry leaves the field empty).
bool EditorWouldKeep(const std::string& text) {
  const bool typable =
      std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c <= 126; });
  return text.empty() || (typable && TextToReal(text).valid);
}

}  // namespace

FormEntries ReadFormEntries(std::string_view content, const std::string& fileName) {
  CalcInput input;
  ProblemList problems;
  ReadDataFileLines(content, fileName, input, problems);
  for (int number = 1; number <= kFieldCount; ++number) {
    if (!EditorWouldKeep(input.data.Field(number).text)) {
      problems.Add(NotANumberProblem(input, number));
    }
  }
  return {input.data, problems.Shown()};
}

}  // namespace kalidrox
