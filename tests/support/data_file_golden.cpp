/*
 * Reads golden files whole in binary mode, so line ends reach the test unchanged, and builds the
 * key walk to one field.
 */
#include "support/data_file_golden.h"

#include <fstream>
#include <sstream>

namespace kalidrox::support {

std::string DataFileGolden(const std::string& name) {
  std::ifstream file(std::string(KALIDROX_DATA_FILE_GOLDEN) + "/" + name, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

Strokes UpToTheCurrent() { return {kUp, kUp, kUp, kUp, kUp}; }

}  // namespace kalidrox::support
