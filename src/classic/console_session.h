// ConsoleSession: the console as the run uses it. Lines are composed through
// an 80-column OutputStream; questions read keyboard answers with "? " and
// refuse a wrong line with "Redo from start"; Pause is the timed key wait.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "classic/output_stream.h"
#include "platform/console.h"
#include "base/status.h"

namespace l8 {

class ConsoleSession {
 public:
  // *console must outlive the session.
  explicit ConsoleSession(Console* console);
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;

  OutputStream& out() { return out_; }
  // The stop signal of the run: the console's (see base/stop_signal.h).
  StopSignal* stop() { return console_; }
  // Throws ConsoleInterrupted once a stop signal has arrived, for a step
  // that computes or writes files for a while without using the console.
  void ThrowIfStopped() { ::l8::ThrowIfStopped(console_); }

  // Pause(n): n seconds, ended early by a key; 0 waits for a key.
  void Pause(int seconds);
  // Clears the screen; an open line is ended first.
  void Clear();

  // One keyboard answer of `count` whole numbers ("? ", one line, split at
  // commas). A refused line gets "Redo from start" ("Overflow" first for a
  // value beyond 16 bits) and "? " again. Fails when the input has ended.
  // When `line` is given it receives the accepted line as typed. When
  // `accept` is given, a line of `count` whole numbers for which it returns
  // false is refused like any other ("Redo from start", "? " again).
  using AnswerFilter = std::function<bool(const std::vector<int16_t>&)>;
  Status AskWholeNumbers(int count, std::vector<int16_t>* values,
                         std::string* line = nullptr, const AnswerFilter& accept = {});
  // `line` as above: lets a question tell an empty answer from a typed 0.
  Status AskWholeNumber(int16_t* value, std::string* line = nullptr);
  // One keyboard answer of one text, blanks around it dropped. A text that
  // holds a control character is refused ("Redo from start").
  Status AskText(std::string* text);

  // Fails with the system's reason when writing to the console has failed.
  Status CheckOutput();

 private:
  // Writes "? " and reads one line. Fails when the console cannot be
  // written to, when the input has ended and when the line is longer than
  // kMaxTypedLine characters.
  Status ReadAnswer(std::string* line);

  class Sink : public LineSink {
   public:
    explicit Sink(Console* console) : console_(console) {}
    void Put(std::string_view chars) override { console_->Write(chars); }
    void EndLine() override { console_->EndLine(); }

   private:
    Console* console_;
  };

  Console* console_;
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
