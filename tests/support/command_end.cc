// The end of a command as its user sees it.
#include "support/command_end.h"

#include <gtest/gtest.h>

namespace l8 {

CommandEnd EndOf(const Result<CommandOutput>& ended) {
  if (!ended.ok()) return {ended.status().exit_status(), "", FailureText(ended.status())};
  const Status& ending = ended.value().ending;
  // A command that produced output can still carry a failing ending, so its failure text goes
  // after what it wrote to standard error.
  return {ending.exit_status(), ended.value().out, ended.value().err + FailureText(ending)};
}

CommandEnd EndOf(const Result<CommandLine>& read) {
  // The failed status is wrapped again so that the overload above formats both kinds of refusal
  // alike.
  if (!read.ok()) return EndOf(Result<CommandOutput>(read.status()));
  EXPECT_TRUE(read.value().answer) << "the command line asks for a run";
  // EXPECT_TRUE records a failure but does not return, so this keeps the empty answer from being
  // dereferenced.
  if (!read.value().answer) return CommandEnd();
  return EndOf(Result<CommandOutput>(*read.value().answer));
}

}  // namespace l8
