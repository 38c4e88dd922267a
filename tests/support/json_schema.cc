// The small schema checker of the tests.
#include "support/json_schema.h"

#include <gtest/gtest.h>

#include <fstream>

namespace l8 {
namespace {

// Walks a JSON value and a schema together and collects one text for each rule the value breaks.
// SchemaViolations starts Check at the root with the path "$"; Check calls itself for object
// members, array items and the alternatives of anyOf, and hands the same root down so that a
// "$ref" at any depth is looked up in the whole schema. HasType answers for one type name, and a
// name it does not know matches nothing. SchemaFile only loads schemas and takes no part in the
// checking.
bool HasType(const nlohmann::json& value, const std::string& type) {
  if (type == "null") return value.is_null();
  if (type == "boolean") return value.is_boolean();
  if (type == "integer") return value.is_number_integer();
  if (type == "number") return value.is_number();
  if (type == "string") return value.is_string();
  if (type == "array") return value.is_array();
  if (type == "object") return value.is_object();
  return false;
}

void Check(const nlohmann::json& value, const nlohmann::json& given, const nlohmann::json& root,
           const std::string& path, std::vector<std::string>* out) {
  // "$ref": "#/$defs/NAME" stands for that schema of the root.
  const std::string kDefs = "#/$defs/";
  // The prefix is 8 characters long, so "#/$defs/run" is looked up as "run". The lookup is on a
  // const value, which inserts nothing, so the name must exist in "$defs".
  const nlohmann::json& schema =
      given.contains("$ref") ? root["$defs"][given["$ref"].get<std::string>().substr(kDefs.size())]
                             : given;
  if (schema.contains("anyOf")) {
    bool any = false;
    for (const auto& alternative : schema["anyOf"]) {
      // Each alternative reports into a list of its own, so that the breaks of one that does not
      // fit stay out of the caller's list.
      std::vector<std::string> violations;
      Check(value, alternative, root, path, &violations);
      any = any || violations.empty();
    }
    if (!any) out->push_back(path + ": follows none of the schemas of anyOf");
  }
  if (schema.contains("type")) {
    const nlohmann::json& type = schema["type"];
    bool ok = false;
    if (type.is_string()) ok = HasType(value, type);
    // A single name was settled above and gives an empty list here. For ["string","null"] and a
    // null value the first name fails, the second matches and ok becomes true.
    for (const auto& t : type.is_array() ? type : nlohmann::json::array()) {
      ok = ok || HasType(value, t);
    }
    if (!ok) {
      out->push_back(path + ": is not of type " + type.dump());
      // A value of the wrong type is reported once; the checks below would only add follow-up
      // breaks.
      return;
    }
  }
  if (schema.contains("const") && value != schema["const"]) {
    out->push_back(path + ": is not " + schema["const"].dump());
  }
  if (schema.contains("enum")) {
    const auto& options = schema["enum"];
    if (std::find(options.begin(), options.end(), value) == options.end()) {
      out->push_back(path + ": " + value.dump() + " is not one of " + options.dump());
    }
  }
  if (value.is_object()) {
    for (const auto& key : schema.value("required", nlohmann::json::array())) {
      if (!value.contains(key)) out->push_back(path + ": lacks " + key.get<std::string>());
    }
    const nlohmann::json properties = schema.value("properties", nlohmann::json::object());
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (properties.contains(it.key())) {
        Check(it.value(), properties[it.key()], root, path + "." + it.key(), out);
      } else if (schema.contains("additionalProperties") &&
                 schema["additionalProperties"].is_object()) {
        // The object form must be handled before the test for false below, because reading an
        // object as a bool there would throw.
        Check(it.value(), schema["additionalProperties"], root, path + "." + it.key(), out);
      } else if (schema.value("additionalProperties", true) == false) {
        out->push_back(path + ": has the undocumented key " + it.key());
      }
    }
  }
  if (value.is_array() && schema.contains("items")) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      Check(value[i], schema["items"], root, path + "[" + std::to_string(i) + "]", out);
    }
  }
}

}  // namespace

std::vector<std::string> SchemaViolations(const nlohmann::json& value,
                                          const nlohmann::json& schema) {
  std::vector<std::string> out;
  // The schema is passed twice: as the rules for the value and as the root that holds "$defs".
  Check(value, schema, schema, "$", &out);
  return out;
}

namespace {

nlohmann::json SchemaFile(const std::string& name) {
  std::ifstream in(std::string(L8_DOCS_DIR) + "/" + name);
  EXPECT_TRUE(in.good()) << "missing docs/" << name;
  // A missing or malformed file gives a discarded value here instead of an exception.
  return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

nlohmann::json ResultsSchema() { return SchemaFile("results.schema.json"); }

nlohmann::json AnalysisSchema() { return SchemaFile("analysis.schema.json"); }

}  // namespace l8
