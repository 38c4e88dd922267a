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
      // not finite: null
      limits::infinity(), -limits::infinity(), limits::quiet_NaN()};
  for (int e = -30; e <= 30; ++e) {
    hard.push_back(std::pow(10.0, e));
    hard.push_back(std::nextafter(std::pow(10.0, e), 0.0));
    hard.push_back(-std::nextafter(std::pow(10.0, e), limits::infinity()));
  }
  for (int e = -1074; e <= 1023; e += 7) hard.push_back(std::ldexp(1.0, e));
  EXPECT_EQ(StreamedNumbers(hard), TreeNumbers(hard));
  // Random bit patterns (the finite ones), a few thousand a document.
  std::mt19937_64 random(20270104);
  std::vector<double> batch;
  for (int i = 0; i < 2'000'000; ++i) {
    const double value = FromBits(random());
    if (std::isfinite(value)) batch.push_back(value);
    if (batch.size() == 4096) {
      ASSERT_EQ(StreamedNumbers(batch), TreeNumbers(batch)) << i;
      batch.clear();
    }
  }
  // Readings as a sheet holds them: few digits, in every decade.
  std::uniform_int_distribution<int> digits(0, 99999);
  std::uniform_int_distribution<int> decade(-12, 12);
  for (int i = 0; i < 200'000; ++i) {
    batch.push_back(digits(random) * std::pow(10.0, decade(random)));
    if (batch.size() == 4096) {
      ASSERT_EQ(StreamedNumbers(batch), TreeNumbers(batch)) << i;
      batch.clear();
    }
  }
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
