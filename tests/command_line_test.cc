// The command line: no argument runs; --help and --version answer; anything
// else is a one-line usage error with status 2.
#include "run/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace l8 {
namespace {

TEST(CommandLineTest, Answers) {
  EXPECT_TRUE(ReadCommandLine({}).run);
  CommandLineAnswer help = ReadCommandLine({"--help"});
  EXPECT_FALSE(help.run);
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_NE(help.out.find("BASENAME1.OUT"), std::string::npos);
  CommandLineAnswer version = ReadCommandLine({"--version"});
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.out.rfind("l8static ", 0), 0u);
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"-x"}, {"SPLD7.PAR"}, {"--help", "--version"}}) {
    CommandLineAnswer usage = ReadCommandLine(bad);
    EXPECT_FALSE(usage.run);
    EXPECT_EQ(usage.exit_status, 2);
    EXPECT_TRUE(usage.out.empty());
    EXPECT_EQ(std::count(usage.err.begin(), usage.err.end(), '\n'), 1);
  }
}

}  // namespace
}  // namespace l8
