// Writing a JSON document: ShortestDecimal gives the shortest text that reads
// back to exactly a double; nlohmann's own writer does not promise the
// shortest one, so numbers are written here and texts by nlohmann.
#include "results/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "base/shortest_decimal.h"
#include "base/text_encoding.h"

namespace l8 {
namespace {

std::string NumberText(double value) {
  return std::isfinite(value) ? ShortestDecimal(value) : "null";
}

bool IsScalar(const nlohmann::json& value) { return !value.is_structured(); }

void Append(const nlohmann::json& value, int indent, std::string* out);

void AppendScalar(const nlohmann::json& value, std::string* out) {
  if (value.is_number_float()) {
    *out += NumberText(value.get<double>());
  } else {
    *out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

void NewLine(int indent, std::string* out) {
  *out += '\n';
  out->append(static_cast<std::size_t>(indent), ' ');
}

void AppendArray(const nlohmann::json& value, int indent, std::string* out) {
  if (value.empty()) {
    *out += "[]";
    return;
  }
  bool flat = true;
  for (const nlohmann::json& item : value) flat = flat && IsScalar(item);
  *out += '[';
  bool first = true;
  for (const nlohmann::json& item : value) {
    if (!first) *out += flat ? ", " : ",";
    first = false;
    if (!flat) NewLine(indent + 2, out);
    Append(item, indent + 2, out);
  }
  if (!flat) NewLine(indent, out);
  *out += ']';
}

void AppendObject(const nlohmann::json& value, int indent, std::string* out) {
  if (value.empty()) {
    *out += "{}";
    return;
  }
  *out += '{';
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) *out += ',';
    first = false;
    NewLine(indent + 2, out);
    AppendScalar(nlohmann::json(it.key()), out);
    *out += ": ";
    Append(it.value(), indent + 2, out);
  }
  NewLine(indent, out);
  *out += '}';
}

void Append(const nlohmann::json& value, int indent, std::string* out) {
  if (value.is_object()) {
    AppendObject(value, indent, out);
  } else if (value.is_array()) {
    AppendArray(value, indent, out);
  } else {
    AppendScalar(value, out);
  }
}

}  // namespace

double SingleNumber(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buf[32];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf - 1, value);
  *r.ptr = '\0';
  const double shortest = std::strtod(buf, nullptr);
  // For two singles (+-7.038531e-26) the shortest text, read as a double and
  // then rounded to a single, lands on the neighbour: those keep the double
  // of the single itself, whose longer text reads back right either way.
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::string DocumentText(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return "";
  const std::size_t end = text.find_last_not_of(' ');
  return InputTextToUtf8(text.substr(start, end - start + 1));
}

template <typename T>
nlohmann::json OrNull(const std::optional<T>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}
template nlohmann::json OrNull(const std::optional<bool>&);
template nlohmann::json OrNull(const std::optional<int>&);
template nlohmann::json OrNull(const std::optional<double>&);
template nlohmann::json OrNull(const std::optional<std::string>&);
template nlohmann::json OrNull(const std::optional<std::array<double, 2>>&);

std::string JsonText(const nlohmann::json& document) {
  std::string out;
  Append(document, 0, &out);
  out += '\n';
  return out;
}

}  // namespace l8
