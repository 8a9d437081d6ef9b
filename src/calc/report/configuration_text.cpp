/*
 * Joins a configuration's length class, picture number and contact setting in one phrase, where
 * any setting but TAK reads as "without a contact".
 */
#include "calc/report/configuration_text.h"

namespace kalidrox {

std::string ConfigurationText(const ConfigurationVariant& configuration) {
  return "length class " + std::to_string(configuration.LengthClass) + ", picture " +
         std::to_string(configuration.picture) +
         (configuration.contact == ContactMode::TAK ? ", with a contact" : ", without a contact");
}

}  // namespace kalidrox
