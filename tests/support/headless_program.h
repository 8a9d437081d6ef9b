#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "input/data_set.h"
#include "platform/screen_buffer.h"
#include "support/keystrokes.h"
#include "thermal/result_set.h"

namespace kalidrox::support {

// How the whole program, run headless from its start on the scripted host
// (its fixed date), left things when it waited for a key more than it was
// given, or ended.
struct HeadlessRun {
  std::optional<int> exitCode;
  ScreenBuffer screen;
  std::vector<ScreenBuffer> printed;
  DataSet data = MakeDataSet();
  ResultSet results;
  std::size_t bells = 0;

  std::string Row(int row) const;
  // Columns left to right of one row, blanks kept.
  std::string Cells(int row, int left, int right) const;
};

HeadlessRun RunHeadless(const Strokes& strokes);

}  // namespace kalidrox::support
