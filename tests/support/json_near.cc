// The comparison walks both documents together, so that a failure names
// the first place they part.
#include "support/json_near.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace l8 {
namespace {

using nlohmann::json;

// The absolute slack of a number: sums of squares and what is formed from
// them can be 0 but for rounding, where only an absolute bound holds, and
// an error sum of squares, a difference of sums of squares, is accurate
// only relative to the total `total` of its analysis: its slack is 1e-14 T,
// and 1e-12 in a percentage of T.
double AbsoluteSlack(const std::string& key, double total) {
  for (const char* name : {"ss", "ms", "error_ss", "error_ms"}) {
    if (key == name) return std::max(1e-15, 1e-14 * total);
  }
  for (const char* name : {"percent_raw", "percent_pure", "error_percent_pure"}) {
    if (key == name) return 1e-12;
  }
  return 0;
}

// The relative slack of a number: an F ratio and its p-value divide by an
// error mean square, which can be a small difference of sums of squares
// that rounding leaves accurate to 1e-12 only relative to the total.
double RelativeSlack(const std::string& key) {
  return key == "f_ratio" || key == "p_value" ? 1e-11 : 1e-12;
}

}  // namespace

void ExpectNear(const json& actual, const json& expected, const std::string& path,
                const std::string& key, double total) {
  if (expected.is_null()) {
    EXPECT_TRUE(actual.is_null()) << path << " is " << actual.dump();
  } else if (expected.is_boolean() || expected.is_number_integer()) {
    EXPECT_EQ(actual, expected) << path;
  } else if (expected.is_number()) {
    ASSERT_TRUE(actual.is_number()) << path << " is " << actual.dump();
    const double a = actual.get<double>(), e = expected.get<double>();
    EXPECT_LE(std::fabs(a - e),
              RelativeSlack(key) * std::max(std::fabs(a), std::fabs(e)) + AbsoluteSlack(key, total))
        << path << ": " << a << " against " << e;
  } else if (expected.is_string()) {
    ASSERT_TRUE(actual.is_string()) << path;
    if (key != "note" && key != "reason") {
      EXPECT_EQ(actual, expected) << path;
    } else {
      EXPECT_FALSE(actual.get<std::string>().empty()) << path;
    }
  } else if (expected.is_array()) {
    ASSERT_TRUE(actual.is_array()) << path << " is " << actual.dump();
    ASSERT_EQ(actual.size(), expected.size()) << path;
    for (std::size_t k = 0; k < expected.size(); ++k) {
      ExpectNear(actual[k], expected[k], path + "[" + std::to_string(k) + "]", key, total);
    }
  } else {
    ASSERT_TRUE(actual.is_object()) << path << " is " << actual.dump();
    // An analysis of variance sets the total its sums of squares are
    // compared against.
    const double inner = expected.contains("total_ss") && expected["total_ss"].is_number()
                             ? std::fabs(expected["total_ss"].get<double>())
                             : total;
    for (const auto& [name, value] : expected.items()) {
      ASSERT_TRUE(actual.contains(name)) << path << " lacks " << name;
      ExpectNear(actual[name], value, path + "." + name, name, inner);
    }
    for (const auto& [name, value] : actual.items()) {
      EXPECT_TRUE(expected.contains(name)) << path << " has an extra key " << name;
    }
  }
}


nlohmann::json RunsWithoutMissingCounts(const nlohmann::json& runs) {
  nlohmann::json out = runs;
  for (nlohmann::json& run : out) {
    const auto nulls = std::count_if(run["observations"].begin(), run["observations"].end(),
                                     [](const nlohmann::json& y) { return y.is_null(); });
    EXPECT_EQ(run.value("missing", -1), nulls) << run.dump();
    run.erase("missing");
  }
  return out;
}

}  // namespace l8
