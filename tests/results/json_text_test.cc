// The JSON text: shortest exact numbers for singles and doubles, one-line
// arrays of scalars, Latin-1 texts as UTF-8 with the padding dropped.
#include "results/json_text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace l8 {
namespace {

TEST(JsonTextTest, SinglesAreWrittenAsTheirShortestText) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.1f, "0.1"},          {-3.949089f, "-3.949089"}, {1.0f, "1"},
      {0.0f, "0"},            {1e-8f, "1e-08"},          {3.4028235e38f, "3.4028235e+38"},
      {0.33005583f, "0.33005583"}, {-0.0f, "-0"},
      // The two singles whose shortest text would come back as the neighbour
      // through a double keep the double of the single.
      {7.038531e-26f, "7.038530691851209e-26"},
  };
  for (const Case& c : cases) {
    const std::string text = JsonText(nlohmann::json(SingleNumber(c.value)));
    EXPECT_EQ(text, std::string(c.text) + "\n") << c.text;
    // Read back as a double and rounded, or read as a single: the value itself.
    const double read = nlohmann::json::parse(text).get<double>();
    EXPECT_EQ(static_cast<float>(read), c.value) << c.text;
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), c.value) << c.text;
  }
}

TEST(JsonTextTest, WholeDocumentLayout) {
  nlohmann::json document = {
      {"b", {1, 2.5, nullptr, "x"}},
      {"a", {{"t", 0.30000000000000004}, {"nan", std::nan("")},
             {"inf", std::numeric_limits<double>::infinity()}}},
      {"c", nlohmann::json::array({{{"k", true}}, nlohmann::json::array()})},
      {"d", nlohmann::json::object()},
      {"e", "tab\there \"q\""},
  };
  EXPECT_EQ(JsonText(document),
            "{\n"
            "  \"a\": {\n"
            "    \"inf\": null,\n"
            "    \"nan\": null,\n"
            "    \"t\": 0.30000000000000004\n"
            "  },\n"
            "  \"b\": [1, 2.5, null, \"x\"],\n"
            "  \"c\": [\n"
            "    {\n"
            "      \"k\": true\n"
            "    },\n"
            "    []\n"
            "  ],\n"
            "  \"d\": {},\n"
            "  \"e\": \"tab\\there \\\"q\\\"\"\n"
            "}\n");
}

TEST(JsonTextTest, DocumentTextsAreTrimmedUtf8) {
  struct Case {
    const char* read;
    const char* utf8;
  } cases[] = {
      {"  RA ROUGHNESS  ", "RA ROUGHNESS"},
      {"   ", ""},
      {" 120M  ", "120M"},
      {"\xC4" "TZEN", "\xC3\x84TZEN"},  // Ä in Latin-1
      {"\xFF", "\xC3\xBF"},
      // Valid UTF-8 stays as it is: µm, é.PAR.
      {" \xC2\xB5m ", "\xC2\xB5m"},
      {"\xC3\xA9.PAR", "\xC3\xA9.PAR"},
      // One byte that is not UTF-8 makes the whole text Latin-1.
      {"\xC3\xA9 \xB5m", "\xC3\x83\xC2\xA9 \xC2\xB5m"},
  };
  for (const Case& c : cases) EXPECT_EQ(DocumentText(c.read), c.utf8) << c.read;
}

}  // namespace
}  // namespace l8
