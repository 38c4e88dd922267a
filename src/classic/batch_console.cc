// The batch console: answers from the command line, in the order the
// dialogue asks its questions.
#include "classic/batch_console.h"

#include <algorithm>

#include "classic/input_items.h"
#include "platform/terminal_text.h"

namespace l8 {
namespace {

constexpr const char* kGraphicsQuestion = "WITHOUT GRAPHICAL OUTPUT?";
constexpr const char* kParameterQuestion = "WHICH CONTAINS PARAMETER DATA";
constexpr const char* kMeasurementQuestion = "WHICH CONTAINS MEASURED";
constexpr const char* kSnQuestion = "REQUEST FROM USER HIS CHOICE OF SNRATIO";
constexpr const char* kNominalQuestion = "GIVE  NOMINAL  SETTINGS";
constexpr const char* kOptimumQuestion = "GIVE THE OPTIMUM SETTINGS";
constexpr const char* kNewQuestion = "GIVE THE NEW SETTINGS";

std::function<std::string()> Fixed(std::string text) {
  return [text] { return text; };
}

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

}  // namespace

BatchConsole::BatchConsole(Console* device, const BatchAnswers& a, const RunState* state)
    : device_(device), state_(state) {
  const std::string graphics =
      a.graphics.empty() ? "" : a.graphics == "1" ? "--graphics" : "--graphics=" + a.graphics;
  answers_.push_back({kGraphicsQuestion, graphics, Fixed(a.graphics)});
  answers_.push_back({kParameterQuestion, "PARFILE " + a.parameter_path,
                      Fixed(TypedFileAnswer(a.parameter_file))});
  answers_.push_back({kMeasurementQuestion,
                      a.measurement_file.empty() ? "" : "--data " + a.measurement_file,
                      Fixed(a.measurement_file.empty() ? "" : TypedFileAnswer(a.measurement_file))});
  answers_.push_back({kSnQuestion, a.sn_option.empty() ? "" : "--sn " + a.sn_option,
                      Fixed(a.sn_type)});
  if (!a.nominal) {
    answers_.push_back({kNominalQuestion, "", [this] { return SameLevels(0); }, true});
    answers_.push_back({kOptimumQuestion, "", [this] { return SameLevels(0); }, true});
    return;
  }
  answers_.push_back({kNominalQuestion, "--nominal " + *a.nominal, Fixed(*a.nominal), true});
  answers_.push_back({kOptimumQuestion, "", [this] { return OptimumLine(); }, true});
  for (const std::string& trial : a.trials) {
    answers_.push_back({kNewQuestion, "--try " + trial, Fixed(trial), true});
  }
  answers_.push_back({kNewQuestion, "", [this] { return SameLevels(0); }, true});
}

void BatchConsole::Write(std::string_view chars) {
  shown_ += chars;
  device_->Write(chars);
}

void BatchConsole::EndLine() {
  shown_ += '\n';
  device_->EndLine();
}

bool BatchConsole::ReadLine(std::string* line) {
  if (!failure_.empty()) return false;
  if (next_ >= answers_.size() || shown_.find(answers_[next_].question) == std::string::npos) {
    // The dialogue asks again what it was just answered.
    const std::string refused = next_ == 0 ? "the batch answers"
                                : answers_[next_ - 1].option.empty()
                                    ? "the answer " + last_answer_
                                    : answers_[next_ - 1].option;
    failure_ = "l8static: " + refused + ": the dialogue did not take this answer and asks again";
    return false;
  }
  const Answer& answer = answers_[next_];
  *line = answer.text();
  if (answer.levels) {
    const int nfact = state_->design.NFACT;
    const int count = static_cast<int>(std::count(line->begin(), line->end(), ',')) + 1;
    if (count != nfact) {
      failure_ = "l8static: " + answer.option + ": the design has " + std::to_string(nfact) +
                 " control factors, so give " + std::to_string(nfact) + " levels";
      return false;
    }
  }
  ++next_;
  last_answer_ = *line;
  Write(*line);
  EndLine();
  shown_.clear();
  return true;
}

void BatchConsole::WaitKey(int) {}

void BatchConsole::Clear() {}

std::string BatchConsole::SameLevels(int level) const {
  std::string line;
  for (int f = 1; f <= state_->design.NFACT; ++f) {
    line += (f > 1 ? "," : "") + std::to_string(level);
  }
  return line;
}

std::string BatchConsole::OptimumLine() const {
  const int nfact = state_->design.NFACT;
  const auto& OPTLEV = state_->anova.OPTLEV;
  const bool ends_dialogue = OPTLEV[1] == 0 && OPTLEV[2] == 0 && OPTLEV[3] == 0 && OPTLEV[4] == 0;
  std::string line;
  for (int f = 1; f <= nfact; ++f) {
    const int level = state_->pooling.POOLFLAG[f] ? (ends_dialogue ? 1 : 0) : OPTLEV[f];
    line += (f > 1 ? "," : "") + std::to_string(level);
  }
  return line;
}

}  // namespace l8
