#pragma once

#include <string>
#include <utility>
#include <vector>

#include "calc/read/calc_input.h"
#include "calc/read/data_file.h"
#include "calc/worked_example.h"

namespace kalidrox::support {

using Sets = std::vector<std::pair<std::string, std::string>>;

// The entries of the worked example with a contact, then `sets` as --set
// gives them.
inline CalcInput WorkedExampleInput(const Sets& sets = {}) {
  CalcInput input;
  ProblemList problems;
  ReadDataFileLines(kWorkedExample, "data.txt", input, problems);
  for (const auto& [symbol, text] : sets) {
    ApplyEntry(input, symbol, text, {{}, 0, "--set"}, true, problems);
  }
  return input;
}

// The same with the contact switch set.
inline CalcInput WorkedExampleInput(ContactMode contact) {
  CalcInput input = WorkedExampleInput();
  input.data.contact = contact;
  return input;
}

// A path of thin, poorly conducting elements whose computation overflows
// from about 530.6 A on.
inline const Sets kThinPath = {{"dA", "0.001"}, {"dB", "0.001"}, {"dC", "0.001"}, {"h1", "0.1"},
                               {"h2", "0.3"},   {"h3", "0.5"},   {"pA", "10"},    {"pB", "10"},
                               {"pC", "10"},    {"eA", "0.8"},   {"eB", "0.8"},   {"eC", "0.8"}};

}  // namespace kalidrox::support
