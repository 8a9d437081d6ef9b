/*
 * Builds the opening members that the JSON documents share; the ordered type keeps them as listed
 * here, where plain nlohmann::json would sort them by name.
 */
#include "calc/report/json_document.h"

#include "calc/read/parameter_symbols.h"
#include "calc/report/program_version.h"

namespace kalidrox {

nlohmann::ordered_json JsonUnits() {
  // The braces make an object only because each element is a pair that starts with a string; one
  // element of another shape would turn the whole into an array.
  return {
      {"temperature", "K"},
      {"x", "m"},
      {"contactResistanceMilliohms", "mΩ"},
      {"value", "the unit of the entry's symbol, as in inputs"},
  };
}

nlohmann::ordered_json JsonDocumentHead(const std::string& status, int exitStatus,
                                        const std::vector<std::string>& messages,
                                        ContactMode contact) {
  return {
      {"program", "kalidrox-calc"},
      {"version", kProgramVersion},
      {"schemaVersion", kJsonSchemaVersion},
      {"status", status},
      {"exitStatus", exitStatus},
      {"messages", messages},
      {"contact", ContactName(contact)},
      {"units", JsonUnits()},
  };
}

}  // namespace kalidrox
