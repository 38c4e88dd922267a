// Tolerant accessors over nlohmann::json.
#include "support/json_fields.h"

#include <cmath>
#include <limits>

#include "base/text_encoding.h"

namespace l8 {
namespace {

// One static null serves every miss, so the accessors can return references that outlive the call.
// Lookups can be nested, because a null is neither an object nor an array and leads back here.
const nlohmann::json& Null() {
  static const nlohmann::json null_value;
  return null_value;
}

}  // namespace

const nlohmann::json& Field(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return Null();
  const auto found = object.find(key);
  return found == object.end() ? Null() : *found;
}

const nlohmann::json& Element(const nlohmann::json& array, std::size_t index) {
  if (!array.is_array() || index >= array.size()) return Null();
  return array[index];
}

std::size_t Count(const nlohmann::json& array) { return array.is_array() ? array.size() : 0; }

std::optional<double> NumberOf(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // A document built in memory can hold an infinity or NaN, which counts as no number.
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<int> WholeOf(const nlohmann::json& value) {
  const std::optional<double> number = NumberOf(value);
  // 3.0 passes as 3, while 3.5 differs from its floor and is refused.
  if (!number || std::floor(*number) != *number) return std::nullopt;
  // The range is checked before the cast, since converting a double that does not fit an int is
  // undefined behaviour.
  if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

std::string TextOf(const nlohmann::json& value) {
  if (!value.is_string()) return "";
  return CleanUtf8(value.get_ref<const std::string&>());
}

// The kind is tested first because get<bool>() throws on a value that is not a boolean.
bool FlagOf(const nlohmann::json& value) { return value.is_boolean() && value.get<bool>(); }

}  // namespace l8
