#pragma once

#include <string>

#include "config/configuration_classifier.h"

namespace kalidrox {

// "length class 3, picture 13, with a contact".
std::string ConfigurationText(const ConfigurationVariant& configuration);

}  // namespace kalidrox
