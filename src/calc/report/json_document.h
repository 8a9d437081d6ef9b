#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "input/data_set.h"

namespace kalidrox {

// The shape of the JSON documents: raised whenever a member changes its
// name, its meaning or its unit.
inline constexpr int kJsonSchemaVersion = 2;

// The units of the documents' figures, the same in every document.
nlohmann::ordered_json JsonUnits();

// The members a run's, a solve's and a sensitivity table's JSON documents
// open with, in this order: the program, its version and the schema's, the
// status in words and as the exit status, the messages, the contact switch
// and the units.
nlohmann::ordered_json JsonDocumentHead(const std::string& status, int exitStatus,
                                        const std::vector<std::string>& messages,
                                        ContactMode contact);

}  // namespace kalidrox
