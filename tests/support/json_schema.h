// A checker for the part of JSON Schema that docs/results.schema.json uses:
// "type" (one name or a list; an integer is also a "number"), "const",
// "enum", "properties", "required", "additionalProperties" (false, or a
// schema every other key must follow), "items",
// "$ref" to "#/$defs/NAME" and "anyOf". Other keywords are ignored.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace l8 {

// Every place where `value` breaks `schema`, as "path: what", empty when it
// follows the schema.
std::vector<std::string> SchemaViolations(const nlohmann::json& value,
                                          const nlohmann::json& schema);

// The schema file of the results document, read from docs/.
nlohmann::json ResultsSchema();

// The schema file of the document of an analysis of any array, read from
// docs/.
nlohmann::json AnalysisSchema();

}  // namespace l8
