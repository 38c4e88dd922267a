// DescriptorSink: a TextSink over an open descriptor (a temporary file, a
// device, a FIFO, standard output), through the system calls of an
// OutputSystem. The pieces are gathered into writes of 64 KiB, so that a
// writer that streams many small pieces does not make a system call for
// each; a write held by a full pipe or FIFO ends once a stop signal has
// arrived rather than holding the run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/stop_signal.h"
#include "base/text_sink.h"
#include "platform/output_system.h"

namespace l8 {

// Writes all of `text` to `fd`, going on after an interrupted or a partial
// write unless a stop signal has arrived (a pipe that nobody reads would
// otherwise hold the run after Ctrl-C); false with errno set when it
// cannot, EINTR after a stop. A null `stop` is never raised.
bool WriteAllTo(OutputSystem& system, int fd, std::string_view text, StopSignal* stop);

class DescriptorSink : public TextSink {
 public:
  // *system and *stop (when not null) must outlive the sink; the sink does
  // not close `fd`.
  DescriptorSink(OutputSystem& system, int fd, StopSignal* stop)
      : system_(system), fd_(fd), stop_(stop) {}

  void Append(std::string_view text) override;
  bool failed() const override { return error_ != 0; }
  // Writes what is still gathered. True when every piece reached the
  // descriptor; false otherwise, with error() the errno of the failed write
  // (EINTR when a stop signal ended it).
  bool Flush();
  int error() const { return error_; }

 private:
  static constexpr std::size_t kGathered = std::size_t{1} << 16;

  // Writes `text` unless a piece was lost already; keeps the failure.
  void Put(std::string_view text);

  OutputSystem& system_;
  int fd_;
  StopSignal* stop_;      // not owned; null: never stopped
  std::string gathered_;  // pieces not yet written
  int error_ = 0;         // errno of the first failed write; 0 while none
};

}  // namespace l8
