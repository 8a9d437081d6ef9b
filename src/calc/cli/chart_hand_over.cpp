/*
 * Finds the directory of the running program through /proc/self/exe and tries to replace the
 * process by the charting program from two places relative to it.
 */
#include "calc/cli/chart_hand_over.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace kalidrox {

int HandOverToChartingProgram(char** argv, OutputChannel& err) {
  constexpr const char* kName = "kalidrox-calc-charting";
  std::error_code failure;
  const std::filesystem::path here =
      std::filesystem::read_symlink("/proc/self/exe", failure).parent_path();
  int error = failure ? failure.value() : ENOENT;
  if (!failure) {
    for (const std::filesystem::path& program :
         {here / kName, (here / KALIDROX_CHARTING_FROM_BIN).lexically_normal()}) {
      // execv returns only on failure. A missing file alone leads on to the second place; any
      // other error is kept for the message.
      execv(program.c_str(), argv);
      error = errno;
      if (error != ENOENT) break;
    }
  }
  err.Write(std::string("kalidrox-calc: --chart: cannot start ") + kName +
            ", which draws the charts: " + std::strerror(error) + "\n");
  return 2;
}

}  // namespace kalidrox
