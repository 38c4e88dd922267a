// LinesSink: a LineSink that keeps the lines a stream wrote, for tests of
// the line writers (report channels and console lines alike).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "classic/output_stream.h"

namespace l8 {

class LinesSink : public LineSink {
 public:
  void Put(std::string_view chars) override { current_ += chars; }
  void EndLine() override {
    lines_.push_back(current_);
    current_.clear();
  }
  // The finished lines; a line still open is not among them.
  const std::vector<std::string>& lines() const { return lines_; }
  // The line still open (empty when the last item ended its line).
  const std::string& open_line() const { return current_; }
  // The finished lines, failing the calling test when a line is still open.
  std::vector<std::string> Lines() const {
    EXPECT_EQ(current_, "") << "unterminated line";
    return lines_;
  }

 private:
  std::vector<std::string> lines_;
  std::string current_;
};

}  // namespace l8
