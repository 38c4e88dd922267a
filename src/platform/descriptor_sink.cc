// Writing a text to a descriptor in whole, in gathered pieces.
#include "platform/descriptor_sink.h"

#include <cerrno>

namespace l8 {

bool WriteAllTo(OutputSystem& system, int fd, std::string_view text, StopSignal* stop) {
  while (!text.empty()) {
    const ssize_t n = system.Write(fd, text.data(), text.size());
    if (n < 0 && errno != EINTR) return false;
    if (n > 0) text.remove_prefix(static_cast<std::size_t>(n));
    // Checked only while bytes remain, so a text written in full succeeds even if a stop has
    // arrived.
    if (!text.empty() && stop != nullptr && stop->PendingStop() != 0) {
      errno = EINTR;
      return false;
    }
  }
  return true;
}

void DescriptorSink::Put(std::string_view text) {
  if (error_ != 0 || text.empty()) return;
  // A failure must leave error_ nonzero, or later pieces would be written after the gap.
  if (!WriteAllTo(system_, fd_, text, stop_)) error_ = errno != 0 ? errno : EIO;
}

void DescriptorSink::Append(std::string_view text) {
  if (error_ != 0) return;
  if (gathered_.size() + text.size() <= kGathered) {
    gathered_.append(text);
    return;
  }
  // Written first to keep the order: with 65,000 bytes gathered, a piece of 1,000 would pass
  // 65,536, so the 65,000 go out and the 1,000 are gathered.
  Put(gathered_);
  gathered_.clear();
  if (text.size() >= kGathered) {
    Put(text);
  } else {
    gathered_.append(text);
  }
}

bool DescriptorSink::Flush() {
  Put(gathered_);
  gathered_.clear();
  // Also false when an earlier Append lost a piece.
  return error_ == 0;
}

}  // namespace l8
