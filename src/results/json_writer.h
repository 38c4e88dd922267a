// JsonWriter: a JSON document written value by value into a TextSink, laid
// out exactly as JsonText lays out the same document held as a tree, so
// that a document with millions of numbers is streamed instead of built.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/status.h"
#include "base/stop_signal.h"
#include "base/text_sink.h"

namespace l8 {

class JsonWriter {
 public:
  // Writes into `sink` in pieces of about kPieceBytes, and looks at `stop`
  // (null: never stopped) before each piece. *sink and *stop must outlive
  // the writer.
  JsonWriter(TextSink& sink, StopSignal* stop);
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  static constexpr std::size_t kPieceBytes = 64 * 1024;

  // An object: Key then one value per member, the keys in the byte order
  // of their texts (the order JsonText gives a tree's keys). REQUIRES: the
  // caller writes the keys in that order.
  void BeginObject();
  void Key(std::string_view key);
  void EndObject();
  // An array. `flat`: every item is a scalar (a number, text, bool or
  // null), so the array stands on one line as JsonText writes it; else
  // every item is an object or an array, each on lines of its own.
  void BeginArray(bool flat);
  void EndArray();

  // A number as the shortest decimal that reads back to it (integers as
  // integers); null when it is not finite.
  void Number(double value);
  void Integer(long long value);
  void Bool(bool value);
  void Null();
  // A text, escaped as nlohmann escapes it (invalid UTF-8 replaced).
  void Text(std::string_view text);
  // A value held as a tree, laid out as JsonText lays it out.
  void Value(const nlohmann::json& value);

  // True once a stop was seen or the sink failed: what is written after is
  // dropped, so a caller may leave a long loop.
  bool done() const { return done_; }

  // Ends the document with its line end and hands the rest to the sink.
  // Status::Stopped when the stop was seen before a piece; ok otherwise,
  // also when the sink failed (the sink keeps that failure for its owner).
  Status Finish();

 private:
  struct Level {
    bool object = false;  // an object, else an array
    bool flat = false;    // an array on one line
    std::size_t items = 0;
  };
  void BeforeValue();
  void Quoted(std::string_view text);
  void NewLine(std::size_t depth);
  void Put(std::string_view text);
  void Put(char c);
  void Flush();

  TextSink& sink_;
  StopSignal* stop_ = nullptr;
  std::string buffer_;
  std::vector<Level> levels_;  // the open objects and arrays, innermost last
  bool done_ = false;
  int stop_signal_ = 0;  // the stop seen, 0 for none
};

}  // namespace l8
