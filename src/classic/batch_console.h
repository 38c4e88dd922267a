// BatchConsole: the console of a batch run. It answers every question of the
// dialogue from the batch answers, shows each answer after the "? " as a
// piped run shows a typed one, and skips the pauses and screen clears, so a
// batch run takes exactly the path of an interactive run answered the same
// way. A file name is shown as it would be typed (quoted when the dialogue's
// item rules need it); the run itself takes the names from the batch
// answers, not from the shown line. What the run writes goes on to the device the console is built over
// (the terminal, or a test's scripted console).
//
// A batch run never loops: before each answer the console checks that the
// question asked is the one the answer is for. When the dialogue asks again
// (it refused the last answer) or a settings line does not fit the design,
// ReadLine reports the end of input and failure() holds the one error line,
// naming the option and its value, that the run ends with.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "classic/run_options.h"
#include "classic/run_state.h"

namespace l8 {

class BatchConsole : public Console {
 public:
  // *device and *state must outlive the console. The state is read when the
  // settings questions come: the factor count and the optimum levels.
  BatchConsole(Console* device, const BatchAnswers& answers, const RunState* state);
  // The answers refer to the console itself: it is not copied.
  BatchConsole(const BatchConsole&) = delete;
  BatchConsole& operator=(const BatchConsole&) = delete;

  void Write(std::string_view chars) override;
  void EndLine() override;
  bool ReadLine(std::string* line) override;
  void WaitKey(int seconds) override;
  void Clear() override;
  // Error lines and write failures are the device's.
  void ErrorLine(std::string_view line) override { device_->ErrorLine(line); }
  bool Flush(std::string* reason) override { return device_->Flush(reason); }
  // A stop is the device's.
  int PendingStop() override { return device_->PendingStop(); }

  // The error line that ended the run; empty while every question was answered.
  const std::string& failure() const { return failure_; }

 private:
  struct Answer {
    const char* question;              // a text every showing of the question holds
    std::string option;                // the option and value, for the error line
    std::function<std::string()> text; // the answer, formed when it is asked for
    bool levels = false;               // a settings line: one level per control factor
  };

  // The answer to the optimum prompt: the optimum levels, a pooled factor 0;
  // when that makes the first four all 0, every pooled factor answers 1.
  std::string OptimumLine() const;
  // `level` for every control factor, separated by commas.
  std::string SameLevels(int level) const;

  Console* device_;
  const RunState* state_;
  std::vector<Answer> answers_;
  std::size_t next_ = 0;
  std::string shown_;  // what was written since the last answer
  std::string last_answer_;
  std::string failure_;
};

}  // namespace l8
