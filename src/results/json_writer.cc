// The layout of JsonText, value by value: an object's members and an array
// of structures one to a line, indented two blanks a level; an array of
// scalars on one line, its items apart by ", ". An empty object or array is
// written "{}" or "[]", so an opening is written with the first item.
#include "results/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

#include <nlohmann/json.hpp>

namespace l8 {
namespace {

// Whether nlohmann writes `text` between its quotes as it is: printable
// ASCII without a quote or a backslash.
bool PlainText(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\') return false;
  }
  return true;
}

// The digits of `value` (< 10^16) into `out`, which has room for 16; their
// count.
std::size_t Digits(std::uint64_t value, char* out) {
  char reversed[20];
  std::size_t count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (std::size_t i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
  return count;
}

// The text std::to_chars gives `value` (the shortest that reads back to
// it, plain rather than with an exponent when that is not longer), found
// faster for the numbers a sheet holds: a decimal of at most 8 decimals,
// 0.001 <= |value| and |value| * 10^decimals < 2^49. There the decimal
// with the fewest decimals that reads back is the shortest text and the
// only one of its length (the doubles are far closer together than its
// last digit), and the plain form is not longer than the exponent form.
// Writes at most 32 characters at `out` and returns their count, or 0
// where the value is not such a decimal.
std::size_t SheetDecimalText(double value, char* out) {
  static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  constexpr double kLargest = 562949953421312.0;  // 2^49
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 0.001) || magnitude >= kLargest) return 0;
  for (std::size_t decimals = 0; decimals < std::size(kPowers); ++decimals) {
    const double scaled = std::nearbyint(magnitude * kPowers[decimals]);
    if (scaled >= kLargest) return 0;
    if (scaled / kPowers[decimals] != magnitude) continue;
    char digits[20];
    const std::size_t count = Digits(static_cast<std::uint64_t>(scaled), digits);
    if (decimals == 0) {
      // An integer: its zeros at the end make the exponent form shorter
      // past four of them (five with two digits or more before them).
      std::size_t zeros = 0;
      while (zeros < count && digits[count - 1 - zeros] == '0') ++zeros;
      const std::size_t significant = count - zeros;
      if (count > significant + 4 + (significant > 1 ? 1 : 0)) return 0;
    }
    std::size_t length = 0;
    if (value < 0) out[length++] = '-';
    if (count > decimals) {
      for (std::size_t i = 0; i < count - decimals; ++i) out[length++] = digits[i];
    } else {
      out[length++] = '0';
    }
    if (decimals == 0) return length;
    out[length++] = '.';
    for (std::size_t i = count; i < decimals; ++i) out[length++] = '0';
    for (std::size_t i = count > decimals ? count - decimals : 0; i < count; ++i) {
      out[length++] = digits[i];
    }
    return length;
  }
  return 0;
}

}  // namespace

JsonWriter::JsonWriter(TextSink& sink, StopSignal* stop) : sink_(sink), stop_(stop) {
  buffer_.reserve(kPieceBytes + 256);
}

void JsonWriter::Put(std::string_view text) {
  buffer_.append(text);
  if (buffer_.size() >= kPieceBytes) Flush();
}

void JsonWriter::Put(char c) {
  buffer_.push_back(c);
  if (buffer_.size() >= kPieceBytes) Flush();
}

void JsonWriter::Flush() {
  if (!done_ && stop_ != nullptr) {
    stop_signal_ = stop_->PendingStop();
    done_ = stop_signal_ != 0;
  }
  if (!done_ && !buffer_.empty()) sink_.Append(buffer_);
  if (sink_.failed()) done_ = true;
  buffer_.clear();
}

void JsonWriter::NewLine(std::size_t depth) {
  Put('\n');
  buffer_.append(2 * depth, ' ');
}

void JsonWriter::BeforeValue() {
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (level.object) return;  // Key wrote what stands before the value
  if (level.items == 0) {
    Put('[');
  } else {
    Put(level.flat ? std::string_view(", ") : std::string_view(","));
  }
  ++level.items;
  if (!level.flat) NewLine(levels_.size());
}

void JsonWriter::BeginObject() {
  BeforeValue();
  levels_.push_back({true, false, 0});
}

void JsonWriter::Key(std::string_view key) {
  Level& level = levels_.back();
  Put(level.items == 0 ? '{' : ',');
  ++level.items;
  NewLine(levels_.size());
  Quoted(key);
  Put(": ");
}

void JsonWriter::EndObject() {
  const Level level = levels_.back();
  levels_.pop_back();
  if (level.items == 0) {
    Put("{}");
    return;
  }
  NewLine(levels_.size());
  Put('}');
}

void JsonWriter::BeginArray(bool flat) {
  BeforeValue();
  levels_.push_back({false, flat, 0});
}

void JsonWriter::EndArray() {
  const Level level = levels_.back();
  levels_.pop_back();
  if (level.items == 0) {
    Put("[]");
    return;
  }
  if (!level.flat) NewLine(levels_.size());
  Put(']');
}

void JsonWriter::Number(double value) {
  BeforeValue();
  if (!std::isfinite(value)) {
    Put("null");
    return;
  }
  char text[32];  // the longest shortest form, "-2.2250738585072014e-308", has 24
  std::size_t length = SheetDecimalText(value, text);
  if (length == 0) {
    length = static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text);
  }
  Put(std::string_view(text, length));
}

void JsonWriter::Integer(long long value) {
  BeforeValue();
  char text[24];
  const std::to_chars_result r = std::to_chars(text, text + sizeof text, value);
  Put(std::string_view(text, static_cast<std::size_t>(r.ptr - text)));
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  Put(value ? std::string_view("true") : std::string_view("false"));
}

void JsonWriter::Null() {
  BeforeValue();
  Put("null");
}

void JsonWriter::Quoted(std::string_view text) {
  if (PlainText(text)) {
    Put('"');
    Put(text);
    Put('"');
    return;
  }
  Put(nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Text(std::string_view text) {
  BeforeValue();
  Quoted(text);
}

void JsonWriter::Value(const nlohmann::json& value) {
  if (value.is_object()) {
    BeginObject();
    for (auto it = value.begin(); it != value.end(); ++it) {
      Key(it.key());
      Value(it.value());
    }
    EndObject();
  } else if (value.is_array()) {
    bool flat = true;
    for (const nlohmann::json& item : value) flat = flat && !item.is_structured();
    BeginArray(flat);
    for (const nlohmann::json& item : value) Value(item);
    EndArray();
  } else if (value.is_number_float()) {
    Number(value.get<double>());
  } else if (value.is_string()) {
    Text(value.get_ref<const std::string&>());
  } else {
    // integers, bools and null as nlohmann writes them
    BeforeValue();
    Put(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
}

Status JsonWriter::Finish() {
  Put('\n');
  Flush();
  return stop_signal_ != 0 ? Status::Stopped(stop_signal_) : Status::Ok();
}

}  // namespace l8
