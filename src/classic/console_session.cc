// Keyboard questions, pauses and clearing over the console device.
#include "classic/console_session.h"

#include "classic/input_items.h"
#include "platform/terminal_text.h"

namespace l8 {

ConsoleSession::ConsoleSession(Console* console, DialogueAnswerer* answerer)
    : console_(console), answerer_(answerer), sink_(console), out_(&sink_, 80) {}

void ConsoleSession::Pause(int seconds) {
  if (!answerer_) console_->WaitKey(seconds);
}

void ConsoleSession::Clear() {
  if (out_.column() != 0) out_.EndLine();
  if (!answerer_) console_->Clear();
}

Status ConsoleSession::CheckOutput() {
  std::string reason;
  if (console_->Flush(&reason)) return Status::Ok();
  return Status::Output(kOutputFailed + reason);
}

Status ConsoleSession::ReadAnswer(const Question& question, int count, bool again,
                                  std::string* line) {
  out_.Text("? ");
  // A console that cannot be written to ends the run at the next question,
  // before anyone answers a prompt they cannot see.
  L8_RETURN_IF_ERROR(CheckOutput());
  const bool read =
      answerer_ ? answerer_->Answer(question, count, again, line) : console_->ReadLine(line);
  if (!read) {
    out_.EndLine();
    return Status::Error(kInputEnded);
  }
  if (answerer_) {
    // The console shows a typed line itself; an answer given is shown here.
    console_->Write(*line);
    console_->EndLine();
  }
  out_.NoteLineEnded();
  if (line->size() > kMaxTypedLine) return Status::Error(kLineTooLong);
  return Status::Ok();
}

Status ConsoleSession::AskWholeNumbers(const Question& question, int count,
                                       std::vector<int16_t>* values, std::string* accepted,
                                       const AnswerFilter& accept) {
  for (bool again = false;; again = true) {
    std::string line;
    L8_RETURN_IF_ERROR(ReadAnswer(question, count, again, &line));
    std::vector<int16_t> typed;
    AnswerCheck check = SplitWholeNumbers(line, count, &typed);
    if (check == AnswerCheck::kAccepted && accept && !accept(typed)) {
      check = AnswerCheck::kRedo;
    }
    if (check == AnswerCheck::kAccepted) {
      *values = std::move(typed);
      if (accepted) *accepted = line;
      return Status::Ok();
    }
    if (check == AnswerCheck::kOverflow) out_.Line(kOverflow);
    out_.Line("Redo from start");
  }
}

Status ConsoleSession::AskWholeNumber(const Question& question, int16_t* value,
                                      std::string* line) {
  std::vector<int16_t> values;
  L8_RETURN_IF_ERROR(AskWholeNumbers(question, 1, &values, line));
  *value = values[0];
  return Status::Ok();
}

Status ConsoleSession::AskText(const Question& question, std::string* text) {
  for (bool again = false;; again = true) {
    std::string line;
    L8_RETURN_IF_ERROR(ReadAnswer(question, 1, again, &line));
    // A control character (a NUL above all) would cut a file name short or
    // hide part of it: such a name is refused like any wrong line.
    if (SplitText(line, text) == AnswerCheck::kAccepted && !HasControlCharacter(*text)) {
      return Status::Ok();
    }
    out_.Line("Redo from start");
  }
}

}  // namespace l8
