/*
 * Makes a uniquely named directory on construction and removes the whole tree on destruction; in
 * between, the other methods work on paths that PathOf builds below that root.
 */
#include "support/temporary_directory.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kalidrox::support {

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kalidrox-test-XXXXXX").string();
  // mkdtemp replaces the six X's in the string itself, so the name is kept only after the call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a directory");
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  // With an error code, remove_all reports a failed removal there instead of throwing out of a
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryDirectory::PathOf(std::string_view name) const {
  return path_ + "/" + std::string(name);
}

void TemporaryDirectory::Write(std::string_view name, std::string_view content) const {
  const std::filesystem::path path = PathOf(name);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

void TemporaryDirectory::MakeDirectory(std::string_view name) const {
  std::filesystem::create_directories(PathOf(name));
}

std::string TemporaryDirectory::Read(std::string_view name) const {
  std::ifstream in(PathOf(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> TemporaryDirectory::Contents() const {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
    const std::string name = std::filesystem::relative(entry.path(), path_).string();
    if (entry.is_directory()) {
      // The slash keeps an empty directory apart from an empty file: "a/" against "a".
      contents[name + "/"] = "";
    } else {
      contents[name] = entry.is_regular_file() ? Read(name) : "";
    }
  }
  return contents;
}

}  // namespace kalidrox::support
