// The questions of the dialogue by id, and the answerer a run may put in
// place of the keyboard. Every question the dialogue asks carries its id,
// so that answers given in advance are matched to questions by what they
// ask, never by the words of a prompt. The key waits are not questions.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace l8 {

enum class QuestionId {
  kGraphics,          // with or without the plot
  kParameterFile,     // the parameter file's name
  kMeasurementFile,   // the measurement file's name
  kSnType,            // the S/N menu
  kNominalSettings,   // the nominal settings line
  kOptimumSettings,   // the optimum settings line (the first pass)
  kTrialSettings,     // a new settings line (every later pass)
};

// The optimum level of one control factor as the analysis chose it: 1 or
// 2, or 0 for a pooled factor, which has none.
struct OptimumLevel {
  int16_t level = 0;
  bool pooled = false;
};

// A question as the dialogue asks it: its id, and for the optimum settings
// the optimum the analysis chose, factor by factor.
struct Question {
  Question(QuestionId id) : id(id) {}  // implicit: most questions are their id alone
  Question(QuestionId id, std::vector<OptimumLevel> optimum)
      : id(id), optimum(std::move(optimum)) {}

  QuestionId id;
  std::vector<OptimumLevel> optimum;
};

// Answers the questions of a run instead of a keyboard.
class DialogueAnswerer {
 public:
  virtual ~DialogueAnswerer() = default;
  // Gives the answer line to `question`, whose answer holds `count` whole
  // numbers (1 for a text question); `again` when the dialogue refused the
  // line just given and asks the same question once more. Returns false
  // when there is no answer: the run then ends as at the end of input.
  virtual bool Answer(const Question& question, int count, bool again, std::string* line) = 0;
};

}  // namespace l8
