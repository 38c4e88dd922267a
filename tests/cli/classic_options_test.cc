// The classic form's --sn: the classic five of the S/N table, by any of
// their names, as the menu number the dialogue takes; the types of the
// analysis of any array are not on that menu.
#include "cli/classic_options.h"

#include <gtest/gtest.h>

namespace l8 {
namespace {

TEST(ClassicOptionsTest, SnTakesTheClassicFiveAsTheirMenuNumbers) {
  const struct {
    const char* sn;
    const char* answer;  // the menu answer; "" when refused
  } kCases[] = {
      {"smaller", "1"},          {"Smaller-The-Better", "1"}, {"larger-the-better", "2"},
      {"NOMINAL", "3"},          {"nominal-the-best", "3"},   {"mean", "4"},
      {"inverse-mean", "5"},     {"5", "5"},                  {"nominal-variance", ""},
      {"raw", ""},               {"raw-smaller", ""},         {"6", ""},
  };
  for (const auto& c : kCases) {
    const Result<CommandLine> read = ReadClassicOptions({"--sn", c.sn, "X.PAR"}, false);
    if (*c.answer != '\0') {
      ASSERT_TRUE(read.ok() && read.value().options.batch) << c.sn << read.status().message();
      const BatchAnswers& batch = *read.value().options.batch;
      EXPECT_EQ(batch.sn_type, c.answer) << c.sn;
      EXPECT_EQ(batch.sn_option, c.sn);
      continue;
    }
    EXPECT_EQ(read.status().exit_status(), 2) << c.sn;
    EXPECT_EQ(FailureText(read.status()), "l8static: --sn " + std::string(c.sn) +
                                              ": the S/N type is 1 to 5, smaller, larger, "
                                              "nominal, mean or inverse-mean\n");
  }
}

}  // namespace
}  // namespace l8
