/*
 * Keeps a copy of the last good entries beside the path, and reads the file afresh on every call.
 * Reading and writing both treat a missing file as an empty one, while other read problems refuse
 * it.
 */
#include "shell/data_file.h"

#include "calc/read/data_file_update.h"
#include "calc/read/data_source.h"
#include "calc/read/form_entries.h"
#include "calc/read/message_text.h"
#include "platform/whole_file_write.h"

namespace kalidrox {
namespace {

// The entries of the file, or why the form cannot hold them.
FormEntries ReadEntries(const std::string& path) {
  DataSource source = ReadRegularDataSource(path);
  // Tested before the problem, so that a missing file gives empty entries without a message.
  if (source.missing) return {};
  if (source.problem) return {MakeDataSet(), {std::move(*source.problem)}};
  return ReadFormEntries(source.content, FileNameForMessage(path));
}

}  // namespace

DataFile::Opening DataFile::Open(const std::string& path) {
  FormEntries read = ReadEntries(path);
  if (!read.problems.empty()) return {std::nullopt, std::move(read.problems)};
  return {DataFile(path, std::move(read.data)), {}};
}

DataSet DataFile::Entries() {
  FormEntries read = ReadEntries(path_);
  if (read.problems.empty()) lastEntries_ = std::move(read.data);
  return lastEntries_;
}

bool DataFile::Keep(const DataSet& data) {
  const DataSource source = ReadRegularDataSource(path_);
  if (source.problem && !source.missing) return false;
  const std::string updated = UpdatedDataFile(source.content, data);
  // A true result from WriteWholeFile means failure. A missing file is written even when the
  // updated text is empty; an existing one with nothing changed is left untouched.
  if ((source.missing || updated != source.content) && WriteWholeFile(path_, updated)) {
    return false;
  }
  // Reached only once the file holds the data, so Entries can fall back on it.
  lastEntries_ = data;
  return true;
}

}  // namespace kalidrox
