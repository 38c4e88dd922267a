// The batch answerer: answers from the command line, in the order the
// dialogue asks its questions, matched to them by question id.
#include "classic/batch_console.h"

#include <algorithm>

#include "classic/input_items.h"
#include "classic/settings_levels.h"
#include "platform/terminal_text.h"

namespace l8 {
namespace {

// The line a user would type at a file question for `name`: the name as it
// is when the dialogue's item rules take it back unchanged, else quoted (a
// comma, blanks around it). A quote or a control character, which no typed
// line carries through those rules, shows as "?". The run opens the file by
// its name; this line is only what the transcript shows after "? ".
std::string TypedFileAnswer(const std::string& name) {
  std::string shown = TerminalSafe(name);
  std::replace(shown.begin(), shown.end(), '"', '?');
  std::string item;
  if (SplitText(shown, &item) == AnswerCheck::kAccepted && item == shown) return shown;
  return "\"" + shown + "\"";
}

// `levels` separated by commas.
std::string LevelsLine(const std::vector<int16_t>& levels) {
  std::string line;
  for (std::size_t f = 0; f < levels.size(); ++f) {
    line += (f > 0 ? "," : "") + std::to_string(levels[f]);
  }
  return line;
}

bool IsSettingsQuestion(QuestionId id) {
  return id == QuestionId::kNominalSettings || id == QuestionId::kOptimumSettings ||
         id == QuestionId::kTrialSettings;
}

}  // namespace

std::string OptimumAnswer(const std::vector<OptimumLevel>& optimum) {
  std::vector<int16_t> chosen;
  for (const OptimumLevel& o : optimum) chosen.push_back(o.level);
  const int16_t pooled_level = EndsSettingsDialogue(chosen) ? 1 : 0;
  std::vector<int16_t> levels;
  for (const OptimumLevel& o : optimum) levels.push_back(o.pooled ? pooled_level : o.level);
  return LevelsLine(levels);
}

BatchAnswerer::BatchAnswerer(const BatchAnswers& a) {
  using Q = QuestionId;
  const std::string graphics =
      a.graphics.empty() ? "" : a.graphics == "1" ? "--graphics" : "--graphics=" + a.graphics;
  answers_.push_back({Q::kGraphics, graphics, Form::kAsGiven, a.graphics});
  answers_.push_back({Q::kParameterFile, "PARFILE " + a.parameter_path, Form::kAsGiven,
                      TypedFileAnswer(a.parameter_file)});
  answers_.push_back({Q::kMeasurementFile,
                      a.measurement_file.empty() ? "" : "--data " + a.measurement_file,
                      Form::kAsGiven,
                      a.measurement_file.empty() ? "" : TypedFileAnswer(a.measurement_file)});
  answers_.push_back({Q::kSnType, a.sn_option.empty() ? "" : "--sn " + a.sn_option,
                      Form::kAsGiven, a.sn_type});
  if (!a.nominal) {
    answers_.push_back({Q::kNominalSettings, "", Form::kZeros, ""});
    answers_.push_back({Q::kOptimumSettings, "", Form::kZeros, ""});
    return;
  }
  answers_.push_back({Q::kNominalSettings, "--nominal " + *a.nominal, Form::kAsGiven, *a.nominal});
  answers_.push_back({Q::kOptimumSettings, "", Form::kOptimum, ""});
  for (const std::string& trial : a.trials) {
    answers_.push_back({Q::kTrialSettings, "--try " + trial, Form::kAsGiven, trial});
  }
  answers_.push_back({Q::kTrialSettings, "", Form::kZeros, ""});
}

std::string BatchAnswerer::AskedAgain() const {
  const std::string refused = next_ == 0                          ? "the batch answers"
                              : answers_[next_ - 1].option.empty() ? "the answer " + last_answer_
                                                                   : answers_[next_ - 1].option;
  return "l8static: " + refused + ": the dialogue did not take this answer and asks again";
}

bool BatchAnswerer::Answer(const Question& question, int count, bool again, std::string* line) {
  if (!failure_.empty()) return false;
  if (again || next_ >= answers_.size() || answers_[next_].question != question.id) {
    failure_ = AskedAgain();
    return false;
  }
  const Prepared& answer = answers_[next_];
  switch (answer.form) {
    case Form::kAsGiven: *line = answer.text; break;
    case Form::kZeros:
      *line = LevelsLine(std::vector<int16_t>(static_cast<std::size_t>(count), 0));
      break;
    case Form::kOptimum: *line = OptimumAnswer(question.optimum); break;
  }
  if (IsSettingsQuestion(answer.question)) {
    const int given = static_cast<int>(std::count(line->begin(), line->end(), ',')) + 1;
    if (given != count) {
      failure_ = "l8static: " + answer.option + ": the design has " + std::to_string(count) +
                 " control factors, so give " + std::to_string(count) + " levels";
      return false;
    }
  }
  ++next_;
  last_answer_ = *line;
  return true;
}

}  // namespace l8
