// Keyboard questions, pauses and clearing over the console device.
#include "run/console_session.h"

#include "base/input_items.h"

namespace l8 {

// Prompts and messages go out through out_, while answers and key waits go straight to the
// console. AskWholeNumbers and AskText repeat ReadAnswer until a line is accepted; ended input is
// the one error that breaks the loop.
ConsoleSession::ConsoleSession(Console* console)
    : console_(console), sink_(console), out_(&sink_, 80) {}

void ConsoleSession::Pause(int seconds) { console_->WaitKey(seconds); }

void ConsoleSession::Clear() {
  if (out_.column() != 0) out_.EndLine();
  console_->Clear();
}

Status ConsoleSession::ReadAnswer(std::string* line) {
  out_.Text("? ");
  if (!console_->ReadLine(line)) {
    out_.EndLine();
    return Status::Error(kInputEnded);
  }
  // The typed line has already ended on the screen, so the stream is told of it instead of
  // printing a line end.
  out_.NoteLineEnded();
  return Status::Ok();
}

Status ConsoleSession::AskWholeNumbers(int count, std::vector<int16_t>* values,
                                       std::string* accepted, const AnswerFilter& accept) {
  for (;;) {
    std::string line;
    L8_RETURN_IF_ERROR(ReadAnswer(&line));
    std::vector<int16_t> typed;
    AnswerCheck check = SplitWholeNumbers(line, count, &typed);
    // The filter sees only numbers that split properly; its refusal asks again without the
    // overflow message. An empty filter accepts them.
    if (check == AnswerCheck::kAccepted && accept && !accept(typed)) {
      check = AnswerCheck::kRedo;
    }
    // *values is set only here, so refused answers leave it unchanged.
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
    if (SplitText(line, text) == AnswerCheck::kAccepted) return Status::Ok();
    out_.Line("Redo from start");
  }
}

}  // namespace l8
