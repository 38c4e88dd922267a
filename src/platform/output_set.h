// OutputSet: the outputs of one run, put into place all together or not at
// all. A run adds each output (its path and what writes its text) in the
// order it names them, then commits the set through its OutputFiles
// (OutputFiles::Commit): every file that is replaced is first written to a
// temporary file beside it; what is written into rather than replaced
// (standard output, a descriptor, a device, a FIFO) follows once every
// temporary file is complete; only then are the temporary files renamed
// into place, in the order given. So a run that fails or is stopped before
// the renames leaves every earlier file as it was.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/text_sink.h"

namespace l8 {

class OutputSet {
 public:
  // Writes the whole text of one output into the sink it is given, piece by
  // piece or at once. It is called once, while the set is committed.
  using Producer = std::function<void(TextSink&)>;

  struct Output {
    std::string path;  // as the command line gives it ("-" is standard output)
    Producer produce;  // writes the output's text
  };

  // Adds an output after those added before.
  void Add(std::string path, Producer produce) {
    outputs_.push_back({std::move(path), std::move(produce)});
  }
  // Adds an output whose text is already built.
  void AddText(std::string path, std::string text) {
    Add(std::move(path), [text = std::move(text)](TextSink& sink) { sink.Append(text); });
  }

  bool empty() const { return outputs_.empty(); }
  // The outputs in the order they were added.
  const std::vector<Output>& outputs() const { return outputs_; }

 private:
  std::vector<Output> outputs_;
};

}  // namespace l8
