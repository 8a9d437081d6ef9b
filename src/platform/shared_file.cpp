/*
 * Lists the places a file may be in as candidate paths, then opens the first that works; their
 * order is the order of preference.
 */
#include "platform/shared_file.h"

#include <cstdlib>
#include <filesystem>

#include "platform/regular_file.h"

namespace kalidrox {

std::vector<std::string> SharedFilePaths(std::string_view name, const char* xdgDataHome,
                                         const char* home, const std::string& programDirectory) {
  const std::string file(name);
  std::vector<std::string> paths = {file};
  // A relative XDG_DATA_HOME is passed over like an unset one, and HOME is used instead.
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
    paths.push_back(std::string(xdgDataHome) + "/kalidrox/" + file);
  } else if (home != nullptr && home[0] != '\0') {
    paths.push_back(std::string(home) + "/.local/share/kalidrox/" + file);
  }
  if (!programDirectory.empty()) {
    // The normal form folds '..' by text alone, without looking at the disk.
    paths.push_back((std::filesystem::path(programDirectory) / KALIDROX_DATA_FROM_BIN / file)
                        .lexically_normal()
                        .string());
  }
  return paths;
}

std::unique_ptr<ReadableFile> OpenSharedFile(std::string_view name) {
  // With an error code the link read reports failure without throwing; the directory is then
  // empty, which drops the last candidate.
  std::error_code failure;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
  const std::string programDirectory = failure ? std::string() : program.parent_path().string();
  for (const std::string& path :
       SharedFilePaths(name, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), programDirectory)) {
    if (std::unique_ptr<ReadableFile> file = OpenRegularFile(path)) return file;
  }
  return nullptr;
}

}  // namespace kalidrox
