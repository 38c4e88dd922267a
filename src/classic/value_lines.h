// ValueLines: how the observations of a measurement file lie on its lines,
// so that a file with one value too many or too few on a line can be told
// by that line rather than by where the shifted values ran out.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace l8 {

// A line that holds a count of values other than the one its run takes.
struct OddLine {
  std::size_t line = 0;  // the line in the file, counting from 1
  int run = 0;           // the run the line holds when each run has its line
  long long holds = 0;   // the values on the line
  long long takes = 0;   // the values a run takes (NOBS)
};

// "line 4 holds 4 values, but experiment 1 takes 3" (singular "1 value").
std::string DescribeOddLine(const OddLine& odd);

class ValueLines {
 public:
  // Notes one value that began on `line`; lines come in file order.
  void Add(std::size_t line);

  // The one odd line when the values lie eight lines, one run a line, with
  // `takes` values on every line but one; nothing for any other layout
  // (values spread over lines, runs sharing a line, a run without its line,
  // more than one odd line).
  std::optional<OddLine> FindOddLine(long long takes) const;

 private:
  struct Line {
    std::size_t line;
    long long values;
  };
  std::vector<Line> lines_;    // the first eight lines that hold values
  bool beyond_eight_ = false;  // a ninth line held a value
};

}  // namespace l8
