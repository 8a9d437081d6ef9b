#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/program_timing.h"
#include "calc/worked_example.h"

namespace kalidrox::support {

// The worked example as a data file, written once.
inline const std::string& DataFile() {
  static const std::string path = [] {
    const std::string file =
        (std::filesystem::temp_directory_path() / "kalidrox-calc-benchmark.dat").string();
    std::ofstream(file) << support::kWorkedExample;
    return file;
  }();
  return path;
}

// The kalidrox-calc the benchmarks run: KALIDROX_CALC_PROGRAM's, or the
// one built beside them.
inline const std::string& CalcProgram() {
  static const std::string path = ProgramPath("KALIDROX_CALC_PROGRAM", KALIDROX_CALC_PROGRAM);
  return path;
}

}  // namespace kalidrox::support
