#pragma once

#include <string>
#include <string_view>

#include "calc/read/input_problem.h"
#include "input/data_set.h"

namespace kalidrox {

// A data file's entries as KALIDROX's form takes them: its texts and
// contact switch, the values left 0.
struct FormEntries {
  DataSet data = MakeDataSet();
  // Why the form cannot hold them: every problem of reading the lines (an
  // unknown or repeated symbol, a text over 16 characters, a line without
  // "="), and each text the field editor would refuse. Entries out of
  // range, missing or out of order are kept, as if typed: the form's check
  // reports them.
  InputProblems problems;
};

// Reads the data file's lines by kalidrox-calc's rules; `fileName` names the
// file in the messages.
FormEntries ReadFormEntries(std::string_view content, const std::string& fileName);

}  // namespace kalidrox
