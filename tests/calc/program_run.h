#pragma once

#include <map>
#include <string>
#include <vector>

namespace kalidrox::support {

struct CalcRun {
  int exitStatus = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
  // What the directory holds after the run, by relative path, but the
  // standard streams' files; a directory as "name/" with empty content.
  std::map<std::string, std::string> files;
};

// Where the standard output of a run goes: a pipe read into CalcRun::out,
// or a file (relative to the run's directory, or such as /dev/full). A limit
// on the size of the files the program writes makes a write stop short there.
struct OutputTarget {
  std::string file;          // empty for the pipe
  long long sizeLimit = -1;  // bytes, -1 for none
};

// Runs the built kalidrox-calc with `arguments`, `input` as its standard
// input, in a fresh temporary directory that holds `files` (relative path,
// content; a path that ends in "/" is made a directory).
// `environment` holds NAME=value entries that replace or add to the
// test's own.
CalcRun RunCalc(const std::vector<std::string>& arguments, const std::string& input = {},
                const std::vector<std::pair<std::string, std::string>>& files = {},
                const OutputTarget& output = {}, const std::vector<std::string>& environment = {});

// The lines of a program's output, without their line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace kalidrox::support
