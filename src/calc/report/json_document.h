#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "input/data_set.h"

namespace kalidrox {

// The members a run's, a solve's and a sensitivity table's JSON documents
// open with, in this order: the program and its version, the status in
// words and as the exit status, the messages and the contact switch.
nlohmann::ordered_json JsonDocumentHead(const std::string& status, int exitStatus,
                                        const std::vector<std::string>& messages,
                                        ContactMode contact);

}  // namespace kalidrox
