// RecordingAnswerer: a DialogueAnswerer that answers from a script of lines
// and keeps every question it was asked, with its count and whether it was
// asked again, for tests of what the dialogue passes with its questions.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "classic/dialogue_question.h"

namespace l8 {

class RecordingAnswerer : public DialogueAnswerer {
 public:
  struct Asked {
    Question question;
    int count;
    bool again;
  };

  explicit RecordingAnswerer(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // The next scripted line; none once the script is used up.
  bool Answer(const Question& question, int count, bool again, std::string* line) override {
    asked_.push_back({question, count, again});
    if (next_ >= lines_.size()) return false;
    *line = lines_[next_++];
    return true;
  }

  const std::vector<Asked>& asked() const { return asked_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::vector<Asked> asked_;
};

}  // namespace l8
