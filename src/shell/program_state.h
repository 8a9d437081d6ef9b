#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"
#include "input/data_set.h"
#include "shell/data_file.h"
#include "thermal/result_set.h"

namespace kalidrox {

// What lives for the whole run and what the stages meet through.
struct ProgramState {
  explicit ProgramState(Console& consoleIn) : console(consoleIn) {}

  Console& console;
  DataSet data = MakeDataSet();
  ResultSet results;
  std::string runDateStamp;
  // The computation screen's last polled key code; survives every run.
  std::uint8_t rememberedKey = 0;
  // The data file the program was started with, or none.
  DataFile* dataFile = nullptr;
};

}  // namespace kalidrox
