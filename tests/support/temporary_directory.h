#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kalidrox::support {

// A fresh directory of its own for one test, removed with all it holds
// when the test is done.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view name) const;
  // Names are relative paths; the directories on the way are made.
  void Write(std::string_view name, std::string_view content) const;
  void MakeDirectory(std::string_view name) const;
  // The file's whole content; empty when there is no such file.
  std::string Read(std::string_view name) const;
  // All the directory holds, by relative path: each file with its content,
  // each directory as "name/" with none.
  std::map<std::string, std::string> Contents() const;

 private:
  std::string path_;
};

}  // namespace kalidrox::support
