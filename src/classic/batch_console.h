// BatchAnswerer: the answers of a batch run, given to the dialogue by
// question id (see classic/dialogue_question.h) in the order the dialogue asks
// its questions. The console session shows each answer after the "? " as a
// piped run shows a typed one, and skips the pauses and screen clears, so a
// batch run takes exactly the path of an interactive run answered the same
// way. A file name is answered as it would be typed (quoted when the
// dialogue's item rules need it); the run itself takes the names from the
// batch answers, not from the answer line.
//
// A batch run never loops: each question asked must be the one the next
// answer is for. When the dialogue asks again (it refused the last answer),
// asks a question out of turn, or a settings line does not fit the design,
// Answer gives none and failure() holds the one error line, naming the
// option and its value, that the run ends with.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "classic/dialogue_question.h"
#include "classic/run_options.h"

namespace l8 {

class BatchAnswerer : public DialogueAnswerer {
 public:
  explicit BatchAnswerer(const BatchAnswers& answers);

  bool Answer(const Question& question, int count, bool again, std::string* line) override;

  // The error line that ended the run; empty while every question was answered.
  const std::string& failure() const { return failure_; }

 private:
  // How an answer line is formed when its question is asked.
  enum class Form {
    kAsGiven,  // the text of the option
    kZeros,    // a settings line of zeros, one per control factor
    kOptimum,  // the optimum levels the question comes with
  };
  struct Prepared {
    QuestionId question;
    std::string option;  // the option and value, for the error line
    Form form = Form::kAsGiven;
    std::string text;    // the answer of kAsGiven
  };

  // The error line of a question asked again or out of turn.
  std::string AskedAgain() const;

  std::vector<Prepared> answers_;
  std::size_t next_ = 0;
  std::string last_answer_;
  std::string failure_;
};

// The answer to the optimum question: the optimum levels, a pooled factor 0;
// when that makes the first four all 0 (a line that would end the dialogue),
// every pooled factor answers 1.
std::string OptimumAnswer(const std::vector<OptimumLevel>& optimum);

}  // namespace l8
