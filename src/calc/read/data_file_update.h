#pragma once

#include <string>
#include <string_view>

#include "input/data_set.h"

namespace kalidrox {

// The data file `content` holding the data set's entries and contact
// switch: its comments, blank lines, order and line ends kept, each entry
// line whose text differs given the new text in its place (its symbol's
// spelling, blanks and comment kept), and the entries it lacks added at the
// end, `symbol = text`, in field order and the contact last. Empty entries
// are not added.
std::string UpdatedDataFile(std::string_view content, const DataSet& data);

}  // namespace kalidrox
