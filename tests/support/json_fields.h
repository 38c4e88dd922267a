// Tolerant reading of a results document: the page and the presentation
// plot are drawn from a JSON document that a script may have written or
// trimmed, so a missing member or a value of the wrong kind reads as "not
// there" instead of throwing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace l8 {

// Member `key` of `object`; a null value when `object` is not an object or
// has no such member. The reference stays valid as long as `object` does.
const nlohmann::json& Field(const nlohmann::json& object, std::string_view key);

// Element `index` of `array`; a null value when there is none.
const nlohmann::json& Element(const nlohmann::json& array, std::size_t index);

// The number of elements of `array`; 0 when it is not an array.
std::size_t Count(const nlohmann::json& array);

// A finite number (integer or floating, not a boolean) as a double.
std::optional<double> NumberOf(const nlohmann::json& value);

// A whole number (an integer, or a floating value with no fraction) that
// fits an int.
std::optional<int> WholeOf(const nlohmann::json& value);

// A string as valid UTF-8 without control characters (CleanUtf8); "" for
// any other value.
std::string TextOf(const nlohmann::json& value);

// True only for the boolean true.
bool FlagOf(const nlohmann::json& value);

}  // namespace l8
