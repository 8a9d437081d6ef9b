#pragma once

#include <optional>
#include <string>

#include "calc/read/input_problem.h"
#include "input/data_set.h"

namespace kalidrox {

// The data file KALIDROX was started with: each new data set starts from
// its entries, and each data set that passes the check is kept in it.
class DataFile {
 public:
  struct Opening;
  // Reads the file as kalidrox-calc reads it. Refused, with the messages
  // that say why, when the form cannot hold its entries or it is no
  // regular file that can be read; a missing file is a new one, empty.
  static Opening Open(const std::string& path);

  // The entries and contact switch a new data set starts from: what the
  // file holds now; what it held when last read or written, should it
  // now be refused; none when it is gone.
  DataSet Entries();

  // Writes the data set's entries and contact switch into the file, whole
  // or not at all, changing only what differs from what it holds. False
  // when the file could not be read or written; it is then as it was.
  bool Keep(const DataSet& data);

 private:
  DataFile(std::string path, DataSet entries)
      : path_(std::move(path)), lastEntries_(std::move(entries)) {}

  std::string path_;
  DataSet lastEntries_;
};

struct DataFile::Opening {
  std::optional<DataFile> file;
  InputProblems problems;  // when refused
};

}  // namespace kalidrox
