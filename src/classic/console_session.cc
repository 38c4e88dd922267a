// Keyboard questions, pauses and clearing over the console device.
#include "classic/console_session.h"

#include "classic/input_items.h"
#include "platform/terminal_text.h"

namespace l8 {

ConsoleSession::ConsoleSession(Console* console)
    : console_(console), sink_(console), out_(&sink_, 80) {}

void ConsoleSession::Pause(int seconds) { console_->WaitKey(seconds); }

void ConsoleSession::Clear() {
  if (out_.column() != 0) out_.EndLine();
  console_->Clear();
}

Status ConsoleSession::CheckOutput() {
  std::string reason;
  if (console_->Flush(&reason)) return Status::Ok();
  return Status::Error(kOutputFailed + reason);
}

Status ConsoleSession::ReadAnswer(std::string* line) {
  out_.Text("? ");
  // A console that cannot be written to ends the run at the next question,
  // before anyone answers a prompt they cannot see.
  L8_RETURN_IF_ERROR(CheckOutput());
  if (!console_->ReadLine(line)) {
    out_.EndLine();
    return Status::Error(kInputEnded);
  }
  out_.NoteLineEnded();
  if (line->size() > kMaxTypedLine) return Status::Error(kLineTooLong);
  return Status::Ok();
}

Status ConsoleSession::AskWholeNumbers(int count, std::vector<int16_t>* values,
                                       std::string* accepted, const AnswerFilter& accept) {
  for (;;) {
    std::string line;
    L8_RETURN_IF_ERROR(ReadAnswer(&line));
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

Status ConsoleSession::AskWholeNumber(int16_t* value, std::string* line) {
  std::vector<int16_t> values;
  L8_RETURN_IF_ERROR(AskWholeNumbers(1, &values, line));
  *value = values[0];
  return Status::Ok();
}

Status ConsoleSession::AskText(std::string* text) {
  for (;;) {
    std::string line;
    L8_RETURN_IF_ERROR(ReadAnswer(&line));
    // A control character (a NUL above all) would cut a file name short or
    // hide part of it: such a name is refused like any wrong line.
    if (SplitText(line, text) == AnswerCheck::kAccepted && !HasControlCharacter(*text)) {
      return Status::Ok();
    }
    out_.Line("Redo from start");
  }
}

}  // namespace l8
