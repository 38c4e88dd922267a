// OutputFiles: where a run writes the files its options name (--json,
// --html, --effects-svg) at its end. Their paths are taken from the folder
// the program was started in, not the run's working folder, like the output
// path of any command-line tool; "-" is standard output. Abstract so that a
// test keeps them in memory; the real and in-memory forms sit side by side.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "base/stop_signal.h"

namespace l8 {

class OutputFiles {
 public:
  virtual ~OutputFiles() = default;
  // Writes `contents` as the whole file `path`, atomically: the contents go
  // to a temporary file in the same folder, which is then renamed over
  // `path`, so a reader sees the earlier file or the complete new one and a
  // failure leaves the earlier file in place. "-" writes to standard output.
  // Fails with one line naming the path and the reason.
  //
  // Once the watched stop signal (see WatchStop) has arrived, Write throws
  // ConsoleInterrupted instead and `path` stays as it was: a stop signal
  // that arrives while the temporary file is written removes it again, and
  // nothing is renamed into place after a stop.
  virtual Status Write(const std::string& path, std::string_view contents) = 0;

  // Makes every later Write look at `stop` (null: never stopped). *stop
  // must outlive the writes or be unwatched first.
  void WatchStop(StopSignal* stop) { stop_ = stop; }
  // Throws ConsoleInterrupted once the watched stop signal has arrived, for
  // a caller that computes for a while before it writes.
  void ThrowIfStopped() { ::l8::ThrowIfStopped(stop_); }

 protected:
  StopSignal* stop_ = nullptr;  // not owned
};

// The files of the folder the program was started in, and standard output.
class RealOutputFiles : public OutputFiles {
 public:
  Status Write(const std::string& path, std::string_view contents) override;
};

// Files held in memory, with a log of the writes in order.
class MemoryOutputFiles : public OutputFiles {
 public:
  Status Write(const std::string& path, std::string_view contents) override;

  // Makes every write of `path` fail.
  void FailWrite(const std::string& path) { failing_.push_back(path); }
  bool Exists(const std::string& path) const { return files_.count(path) != 0; }
  // The contents of a file; empty when it was not written.
  const std::string& Contents(const std::string& path) const;
  // Every write in order, by path (a write refused for a stop is not one).
  const std::vector<std::string>& writes() const { return writes_; }

 private:
  std::map<std::string, std::string> files_;
  std::vector<std::string> failing_;
  std::vector<std::string> writes_;
};

}  // namespace l8
