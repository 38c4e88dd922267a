// TextSink: where a long text goes piece by piece, so that a writer of a
// large output (the results document of a sheet with millions of
// observations) streams it instead of holding it whole. The output layer
// gives a sink over its temporary file or descriptor; StringSink keeps the
// text in memory for a caller that wants it as one string.
//
// A sink never fails in the writer's hands: the first failure (a full
// disk, a closed pipe, a stop signal) is kept by the sink, later pieces are
// dropped, and the owner of the sink reports it once the writer returns. A
// writer may look at failed() to give up early on a long text.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace l8 {

class TextSink {
 public:
  virtual ~TextSink() = default;
  // Appends `text` after what was appended before.
  virtual void Append(std::string_view text) = 0;
  // Whether a piece was lost (the output failed or the run was stopped):
  // what follows is dropped, so a writer may stop there.
  virtual bool failed() const { return false; }
};

// A sink that keeps the whole text.
class StringSink : public TextSink {
 public:
  void Append(std::string_view text) override { text_.append(text); }
  const std::string& text() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace l8
