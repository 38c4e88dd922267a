// OutputFiles: where a run writes the files its options name (--json,
// --html, --effects-svg) at its end, one by one or as one set. Their paths are taken from the folder
// the program was started in, not the run's working folder, like the output
// path of any command-line tool; "-" is standard output. Abstract so that a
// test keeps them in memory (fakes/memory_output_files.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "base/stop_signal.h"
#include "platform/output_set.h"
#include "platform/output_system.h"
#include "platform/output_target.h"

namespace l8 {

class OutputFiles {
 public:
  virtual ~OutputFiles() = default;
  // Whether `path` can be written, and how (see platform/output_target.h),
  // changing nothing, so that a run can refuse an output before it replaces
  // its first report. Fails with the line Write would fail with.
  virtual Status Check(const std::string& path, OutputTarget* target) = 0;
  // Writes `contents` as the whole file `path`. A regular file (or no file)
  // is replaced atomically: the contents go to a temporary file in the same
  // folder, flushed to disk and renamed over the file, so a reader sees the
  // earlier file or the complete new one and a failure leaves the earlier
  // file in place; the new file keeps the permissions (and, where the
  // program may, the owner) of the one it replaces. A device, a FIFO with a
  // reader or a descriptor ("-" is standard output) is written into. Fails
  // with one line naming the path and the reason.
  //
  // Once the watched stop signal (see WatchStop) has arrived, Write fails
  // with Status::Stopped instead and `path` stays as it was: a stop signal
  // that arrives while the temporary file is written removes it again, and
  // nothing is renamed into place after a stop; a stop that ends a write
  // held by a full pipe or FIFO is that stop, not a failed output.
  virtual Status Write(const std::string& path, std::string_view contents) = 0;
  // Puts every output of `set` into place, or none (see platform/output_set.h):
  // each path is checked as Write checks it; each file that is replaced
  // is produced into its temporary file (permissions kept, flushed to
  // disk); then what is written into (a descriptor, a device, a FIFO) is
  // written; then, holding the lock of every folder that files are renamed
  // into (platform/output_lock.h), the temporary files are renamed into
  // place in the order of the set, and the locks are released.
  //
  // A failure before the renames removes every temporary file and leaves
  // every file as it was, with the one line Write would fail with. A rename
  // that fails after others succeeded says which outputs were replaced:
  // "l8static: cannot replace b.html: REASON (a.json was replaced)"; the
  // later temporary files are removed. A stop signal that arrives before the
  // renames (also while a lock is waited for) removes the temporary files
  // and ends the commit as Status::Stopped; once the renames have begun they
  // are all made, and a stop that has arrived is returned after them.
  virtual Status Commit(const OutputSet& set) = 0;
  // Makes the folder `path` (one level) when it is missing; ok when it is a
  // folder already. Fails with one line naming the path and the reason
  // ("l8static: cannot make the folder PATH: REASON").
  virtual Status MakeFolder(const std::string& path) = 0;
  // A key that two paths share when they name the same file, comparable
  // with FileSystem::Identity. For a descriptor path ("-", /dev/stdout,
  // /dev/stderr, /dev/stdin, /dev/fd/N, /proc/self/fd/N) the key of the
  // regular file the descriptor is open on, so that standard output sent
  // into an input is seen; empty for a descriptor on anything else (a
  // terminal, a pipe, /dev/null) and for a file that is written into
  // rather than replaced (a device, a FIFO). An implementation that cannot
  // tell files apart returns the path itself ("" for "-").
  virtual std::string Identity(const std::string& path) { return path == "-" ? "" : path; }
  // Makes every later Write and Commit look at `stop` (null: never
  // stopped). *stop must outlive the writes or be unwatched first.
  void WatchStop(StopSignal* stop) { stop_ = stop; }
  // Status::Stopped once the watched stop signal has arrived, else ok: for
  // a caller that computes for a while before it writes.
  Status CheckStop() { return StopStatus(stop_); }

 protected:
  StopSignal* stop_ = nullptr;  // not owned
};

// The files of the folder the program was started in, and the program's
// descriptors, through the system calls of `system`.
class RealOutputFiles : public OutputFiles {
 public:
  RealOutputFiles();
  // *system must outlive this object.
  explicit RealOutputFiles(OutputSystem* system) : system_(system) {}

  // Takes descriptor `fd` as closed, as a standard descriptor that the
  // program was started without (and that was then opened on /dev/null to
  // keep its place) is: writing it fails.
  void TakeAsClosed(int fd) { closed_.push_back(fd); }

  Status Check(const std::string& path, OutputTarget* target) override;
  // A set of one output, put into place without the folder lock.
  Status Write(const std::string& path, std::string_view contents) override;
  Status Commit(const OutputSet& set) override;
  Status MakeFolder(const std::string& path) override;
  // The identity of platform/path_identity.h for a file that is replaced
  // and for a descriptor open on a regular file (through Fstat); empty for
  // what is written into and for a descriptor taken as closed.
  std::string Identity(const std::string& path) override;

 private:
  // Commit, with the folder locks taken before the renames when `lock`.
  Status CommitSet(const OutputSet& set, bool lock);

  OutputSystem* system_;
  std::vector<int> closed_;
};

}  // namespace l8
