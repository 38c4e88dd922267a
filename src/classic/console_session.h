// ConsoleSession: the console as the run uses it. Lines are composed through
// an 80-column OutputStream; questions, each asked by its id, read keyboard
// answers with "? " and refuse a wrong line with "Redo from start"; Pause is
// the timed key wait. A session with an answerer takes every answer from it
// instead of the keyboard.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/status.h"
#include "classic/dialogue_question.h"
#include "classic/output_stream.h"
#include "platform/console.h"

namespace l8 {

class ConsoleSession {
 public:
  // *console must outlive the session. With an answerer (which must outlive
  // it too) every question is answered by it, the answer shown after "? "
  // as a typed line is, and the pauses and screen clears are skipped:
  // nobody sits at the console to press a key or read a screen.
  explicit ConsoleSession(Console* console, DialogueAnswerer* answerer = nullptr);
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;

  OutputStream& out() { return out_; }
  // The stop signal of the run: the console's (see base/stop_signal.h).
  StopSignal* stop() { return console_; }
  // Status::Stopped once a stop signal has arrived, for a step that
  // computes or writes files for a while without using the console.
  Status CheckStop() { return StopStatus(console_); }

  // Pause(n): n seconds, ended early by a key; 0 waits for a key.
  void Pause(int seconds);
  // Clears the screen; an open line is ended first.
  void Clear();

  // Each question below is asked as `question`, which the answerer gets.
  // One keyboard answer of `count` whole numbers ("? ", one line, split at
  // commas). A refused line gets "Redo from start" ("Overflow" first for a
  // value beyond 16 bits) and "? " again. Fails when the input has ended.
  // When `line` is given it receives the accepted line as typed. When
  // `accept` is given, a line of `count` whole numbers for which it returns
  // false is refused like any other ("Redo from start", "? " again).
  using AnswerFilter = std::function<bool(const std::vector<int16_t>&)>;
  Status AskWholeNumbers(const Question& question, int count, std::vector<int16_t>* values,
                         std::string* line = nullptr, const AnswerFilter& accept = {});
  // `line` as above: lets a question tell an empty answer from a typed 0.
  Status AskWholeNumber(const Question& question, int16_t* value, std::string* line = nullptr);
  // One keyboard answer of one text, blanks around it dropped. A text that
  // holds a control character is refused ("Redo from start").
  Status AskText(const Question& question, std::string* text);

  // Fails with the system's reason when writing to the console has failed.
  Status CheckOutput();

 private:
  // Writes "? " and reads one line, from the answerer when there is one
  // (`count` and `again` as DialogueAnswerer::Answer takes them). Fails
  // when the console cannot be written to, when the input has ended and
  // when the line is longer than kMaxTypedLine characters.
  Status ReadAnswer(const Question& question, int count, bool again, std::string* line);

  class Sink : public LineSink {
   public:
    explicit Sink(Console* console) : console_(console) {}
    void Put(std::string_view chars) override { console_->Write(chars); }
    void EndLine() override { console_->EndLine(); }

   private:
    Console* console_;
  };

  Console* console_;
  DialogueAnswerer* answerer_;
  Sink sink_;
  OutputStream out_;
};

// The error line when standard input ends while an answer is awaited.
inline constexpr const char* kInputEnded =
    "l8static: the input ended while an answer was awaited";
// The error line of a typed line beyond kMaxTypedLine characters.
inline constexpr const char* kLineTooLong =
    "l8static: a typed line is longer than 4096 characters";

}  // namespace l8
