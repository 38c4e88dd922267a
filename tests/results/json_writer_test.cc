// The JSON writer against JsonText, which writes a document held whole: the
// same number texts for hard doubles and millions of random ones, and the
// same layout and escaping for documents written value by value and as
// trees.
#include "results/json_writer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <cstdlib>
#include <string>
#include <vector>

#include "results/json_text.h"

namespace l8 {
namespace {

// `values` as one flat array, written number by number.
std::string StreamedNumbers(const std::vector<double>& values) {
  StringSink sink;
  JsonWriter out(sink, nullptr);
  out.BeginArray(true);
  for (const double value : values) out.Number(value);
  out.EndArray();
  EXPECT_TRUE(out.Finish().ok());
  return sink.Take();
}

std::string TreeNumbers(const std::vector<double>& values) {
  nlohmann::json array = nlohmann::json::array();
  for (const double value : values) array.push_back(value);
  return JsonText(array);
}

// "" when the writer writes `values` as the tree writer does, else the
// first number it writes otherwise, with both texts.
std::string FirstDifference(const std::vector<double>& values) {
  const std::string streamed = StreamedNumbers(values);
  const std::string tree = TreeNumbers(values);
  if (streamed == tree) return "";
  std::size_t at = 0;
  while (at < streamed.size() && at < tree.size() && streamed[at] == tree[at]) ++at;
  const std::size_t start = tree.rfind(' ', at) == std::string::npos ? 0 : tree.rfind(' ', at);
  return "streamed " + streamed.substr(start, 30) + " where the tree has " + tree.substr(start, 30);
}

double FromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(JsonWriterTest, NumbersAreTheTextsOfTheTreeWriter) {
  using limits = std::numeric_limits<double>;
  std::vector<double> hard = {
      0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.30000000000000004, 1.0 / 3, 2.0 / 3, 100, 1e15, 1e16,
      1e17, 123456789012345678.0, 9007199254740992.0, 9007199254740993.0, 1e21, 1e22, 1e23,
      5e-324, 1e-5, 1e-6, 1e-7, 0.001, 1.5e-10, 4.35, 2.675, 5e-310, 1.7976931348623157e308,
      limits::min(), limits::denorm_min(), limits::max(), limits::lowest(), limits::epsilon(),
      -2.2250738585072014e-308, 12.000000000000002, 299792458, 6.02214076e23, 1e100, 1e-100,
      // where a decimal's plain text stops being the shorter one
      0.001, -0.001, 0.00099, 0.0009, 0.0012, 0.000999, 9999, 10000, 100000, 120000, 1200000,
      12000000, 123400000, 1e14, 562949953421311, 562949953421312, 56294995342131.1,
      5629499534213.12, 0.12345678, 0.123456789, 1.00000001, 99999999.5, 1e-3 * 3,
      // not finite: null
      limits::infinity(), -limits::infinity(), limits::quiet_NaN()};
  for (int e = -30; e <= 30; ++e) {
    hard.push_back(std::pow(10.0, e));
    hard.push_back(std::nextafter(std::pow(10.0, e), 0.0));
    hard.push_back(-std::nextafter(std::pow(10.0, e), limits::infinity()));
  }
  for (int e = -1074; e <= 1023; e += 7) hard.push_back(std::ldexp(1.0, e));
  EXPECT_EQ(FirstDifference(hard), "");
  // Random bit patterns (the finite ones), a few thousand a document.
  std::mt19937_64 random(20270104);
  std::vector<double> batch;
  for (int i = 0; i < 2'000'000; ++i) {
    const double value = FromBits(random());
    if (std::isfinite(value)) batch.push_back(value);
    if (batch.size() >= 4096) {
      ASSERT_EQ(FirstDifference(batch), "");
      batch.clear();
    }
  }
  // Readings as a sheet holds them: up to 16 digits and 10 decimals, read
  // from their text; and a few digits times a power of ten (inexact).
  std::uniform_int_distribution<int> width(1, 16);
  std::uniform_int_distribution<int> decimals(0, 10);
  for (int i = 0; i < 400'000; ++i) {
    std::string text = std::to_string(random() % 10'000'000'000'000'000u);
    text.resize(static_cast<std::size_t>(width(random)) < text.size() ? width(random) : text.size());
    const int d = decimals(random);
    text = (random() % 2 ? "-" : "") + text + "e-" + std::to_string(d);
    batch.push_back(std::strtod(text.c_str(), nullptr));
    batch.push_back(static_cast<double>(random() % 100000) * std::pow(10.0, d - 6));
    if (batch.size() >= 4096) {
      ASSERT_EQ(FirstDifference(batch), "");
      batch.clear();
    }
  }
  EXPECT_EQ(FirstDifference(batch), "");
}

TEST(JsonWriterTest, TreesAreLaidOutAsTheTreeWriterLaysThemOut) {
  using json = nlohmann::json;
  const json documents[] = {
      json::object(),
      json::array(),
      json(nullptr),
      json("plain"),
      json(-12),
      json(std::uint64_t{18446744073709551615u}),
      {{"b", {1, 2.5, nullptr, "x", true}}, {"a", json::object()}, {"c", json::array()}},
      {{"nested", {{"z", {{"deep", {json::array(), json::object(), {1, 2}}}}}, {"a_b", 1}}}},
      {{"cells", {{1.5, 2.5}, {}, {3.25}}}, {"mixed", {1, {{"k", 2}}, "t"}}},
      {{"texts", {"quote \" backslash \\ tab \t line\n", "\x01\x1f\x7f", "\xC3\xA9 \xE2\x82\xAC",
                  "broken \xC3 \xFF utf-8", ""}},
       {"k\xC3\xA9y \"q\"", "v"}},
      {{"numbers", {0.1, 1e21, -0.0, std::nan(""), 1e300 * 1e10, 7, -7, false}}},
  };
  for (const json& document : documents) {
    StringSink sink;
    JsonWriter out(sink, nullptr);
    out.Value(document);
    ASSERT_TRUE(out.Finish().ok());
    EXPECT_EQ(sink.text(), JsonText(document)) << JsonText(document);
  }
}

TEST(JsonWriterTest, ValuesWrittenOneByOneAreLaidOutAsTheirTree) {
  StringSink sink;
  JsonWriter out(sink, nullptr);
  out.BeginObject();
  out.Key("a");
  out.BeginArray(false);
  out.BeginObject();
  out.EndObject();
  out.BeginArray(true);
  out.Number(1.5);
  out.Null();
  out.Text("t\"");
  out.EndArray();
  out.BeginArray(true);
  out.EndArray();
  out.EndArray();
  out.Key("b");
  out.BeginObject();
  out.Key("c");
  out.Integer(-3);
  out.Key("d");
  out.Bool(false);
  out.EndObject();
  out.Key("e");
  out.BeginArray(false);
  out.EndArray();
  out.EndObject();
  ASSERT_TRUE(out.Finish().ok());
  const nlohmann::json tree = {
      {"a", {nlohmann::json::object(), {1.5, nullptr, "t\""}, nlohmann::json::array()}},
      {"b", {{"c", -3}, {"d", false}}},
      {"e", nlohmann::json::array()}};
  EXPECT_EQ(sink.text(), JsonText(tree));
}

}  // namespace
}  // namespace l8
