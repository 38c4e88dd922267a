// The layout of JsonText, value by value: an object's members and an array
// of structures one to a line, indented two blanks a level; an array of
// scalars on one line, its items apart by ", ". An empty object or array is
// written "{}" or "[]", so an opening is written with the first item.
#include "results/json_writer.h"

#include <charconv>
#include <cmath>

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
  const std::to_chars_result r = std::to_chars(text, text + sizeof text, value);
  Put(std::string_view(text, static_cast<std::size_t>(r.ptr - text)));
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
