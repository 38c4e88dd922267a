// Status: each kind ends the program with its exit status, the one table
// every way the program ends goes through, and carries its lines.
#include "base/status.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace l8 {
namespace {

TEST(StatusTest, EachKindHasItsExitStatusAndLines) {
  const struct {
    const char* what;
    Status status;
    Status::Code code;
    int exit_status;
    std::vector<std::string> lines;
  } kCases[] = {
      {"ok", Status::Ok(), Status::Code::kOk, 0, {}},
      {"fatal stop", Status::FatalStop({" LINE"}, "why"), Status::Code::kFatalStop, 1, {" LINE"}},
      {"data", Status::Data("l8static: d"), Status::Code::kData, 1, {"l8static: d"}},
      {"usage", Status::Usage("l8static: u"), Status::Code::kUsage, 2, {"l8static: u"}},
      {"usage and hint", Status::Usage("l8static: u", "hint"), Status::Code::kUsage, 2,
       {"l8static: u", "hint"}},
      {"output", Status::Output("l8static: o"), Status::Code::kOutput, 2, {"l8static: o"}},
      {"error", Status::Error("l8static: e"), Status::Code::kError, 2, {"l8static: e"}},
      {"SIGINT", Status::Stopped(SIGINT), Status::Code::kStopped, 128 + SIGINT,
       {"l8static: stopped by SIGINT (Ctrl-C)"}},
      {"SIGTERM", Status::Stopped(SIGTERM), Status::Code::kStopped, 128 + SIGTERM,
       {"l8static: stopped by SIGTERM"}},
      {"SIGHUP", Status::Stopped(SIGHUP), Status::Code::kStopped, 128 + SIGHUP,
       {"l8static: stopped by SIGHUP (the terminal hung up)"}},
      {"another signal", Status::Stopped(SIGUSR1), Status::Code::kStopped, 128 + SIGUSR1,
       {"l8static: stopped by signal " + std::to_string(SIGUSR1)}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.status.ok(), c.code == Status::Code::kOk) << c.what;
    EXPECT_EQ(c.status.code(), c.code) << c.what;
    EXPECT_EQ(c.status.exit_status(), c.exit_status) << c.what;
    EXPECT_EQ(c.status.lines(), c.lines) << c.what;
  }
}

// A caller that knows more puts it before the first line and keeps the
// kind; the message is the lines as one text.
TEST(StatusTest, APrefixKeepsTheKindAndTheMessageJoinsTheLines) {
  const Status data = Status::Data("row 2 is empty").Prefixed("l8static: s.csv: ");
  EXPECT_EQ(data.code(), Status::Code::kData);
  EXPECT_EQ(data.message(), "l8static: s.csv: row 2 is empty");
  const Status usage = Status::Usage("l8static: u", "hint").Prefixed("x ");
  EXPECT_EQ(usage.exit_status(), 2);
  EXPECT_EQ(usage.message(), "x l8static: u\nhint");
  EXPECT_EQ(Status::Ok().Prefixed("x").message(), "");
  EXPECT_EQ(Status::Stopped(SIGINT).signal_number(), SIGINT);
  EXPECT_EQ(Status::Error("e").signal_number(), 0);
}

}  // namespace
}  // namespace l8
