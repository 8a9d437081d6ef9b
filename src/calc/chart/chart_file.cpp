/*
 * Checks a chart's path before anything is drawn and words the failures: the extension first, then
 * what already stands at the path, then a trial PendingFile, whose failure goes through the same
 * FileWriteProblem that tells of a real write.
 */
#include "calc/chart/chart_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "calc/chart/chart_format.h"

namespace kalidrox {
namespace {

std::optional<std::string> ChartTargetProblemOf(const std::string& path) {
  struct stat existing {};
  // A failing stat, as for a file that does not exist yet, counts as no problem here; the trial
  // write in ChartTargetProblem comes later. stat follows links, so a link to a regular file
  // passes.
  if (stat(path.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return "is a directory";
    if (!S_ISREG(existing.st_mode)) return "is not a regular file";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ChartTargetProblem(const std::string& path) {
  const std::optional<ChartFormat> format = ChartFormatOf(path);
  if (!format) return "the file name must end in " + ChartExtensionsText();
  if (std::optional<std::string> problem = ChartTargetProblemOf(path)) return problem;
  if (*format == ChartFormat::Tex) {
    // For out/a.tex this checks out/a.pdf too.
    const std::string picture = std::filesystem::path(path).replace_extension(".pdf").string();
    if (std::optional<std::string> problem = ChartTargetProblemOf(picture)) {
      return "its picture " + picture + " " + *problem;
    }
  }
  const PendingFile trial(path);
  return FileWriteProblem(trial.Failure(), path);
}

std::optional<std::string> FileWriteProblem(const std::optional<FileWriteFailure>& failure,
                                            const std::string& path) {
  if (!failure) return std::nullopt;
  const std::string reason = std::generic_category().message(failure->error);
  if (failure->step == FileWriteFailure::Step::Make) {
    return "no file can be written in " + DirectoryOf(path) + ": " + reason;
  }
  return "not written: " + reason;
}

}  // namespace kalidrox
