// Writing the output files of a run, one or a set together: a regular file
// through a temporary file renamed into place, a device, a FIFO or a
// descriptor directly.
#include "platform/output_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/descriptor_sink.h"
#include "platform/output_lock.h"
#include "platform/path_identity.h"

namespace l8 {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// Produces `output` into `fd` and writes out what the sink still gathers;
// false with errno set when a piece could not be written (EINTR after a
// stop).
bool Produce(OutputSystem& system, int fd, const OutputSet::Output& output, StopSignal* stop) {
  DescriptorSink sink(system, fd, stop);
  output.produce(sink);
  if (sink.Flush()) return true;
  errno = sink.error();
  return false;
}

Status WriteDescriptor(OutputSystem& system, const OutputSet::Output& output, int fd,
                       StopSignal* stop) {
  // What the run printed through stdio goes first.
  if (fd == STDOUT_FILENO) std::fflush(stdout);
  if (fd == STDERR_FILENO) std::fflush(stderr);
  if (!Produce(system, fd, output, stop)) {
    const int error = errno;
    L8_RETURN_IF_ERROR(StopStatus(stop));
    return OutputFailed(output.path, Reason(error));
  }
  return Status::Ok();
}

// Writes into an existing device or FIFO where it is, so that it stays what
// it is. It is opened without waiting: a FIFO with no reader fails at once
// (rather than holding the run until one comes), and so does a device that
// would wait for a line; the writes then wait as usual.
Status WriteInPlace(OutputSystem& system, const OutputSet::Output& output,
                    const OutputTarget& target, StopSignal* stop) {
  const std::string& given = output.path;
  const bool fifo = target.kind == OutputTarget::Kind::kFifo;
  const int fd = system.Open(target.path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (fifo && errno == ENXIO) return OutputFailed(given, "it is a FIFO with no reader");
    return OutputFailed(given, Reason(errno));
  }
  // The path may have been replaced since it was checked: write only into
  // the kind of file that was checked.
  struct stat info;
  const mode_t expected = fifo ? S_IFIFO : S_IFCHR;
  std::string failure;
  if (system.Fstat(fd, &info) != 0 || (info.st_mode & S_IFMT) != expected) {
    failure = "it was replaced while it was opened";
  } else {
    const int flags = system.Fcntl(fd, F_GETFL, 0);
    if (flags < 0 || system.Fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !Produce(system, fd, output, stop)) {
      failure = Reason(errno);
    }
  }
  if (system.Close(fd) != 0 && failure.empty()) failure = Reason(errno);
  // A write that a stop signal ended (a FIFO nobody reads holds it) ends the
  // run as that stop, not as a failed output.
  if (!failure.empty()) L8_RETURN_IF_ERROR(StopStatus(stop));
  if (!failure.empty()) return OutputFailed(given, failure);
  return Status::Ok();
}

// The pattern of the temporary file beside `path`: the file's name, cut so
// that with the dot and the six characters mkstemp fills in it is no longer
// than the longest name a folder takes, so any name that fits works.
std::string TemporaryPattern(const std::string& path) {
  constexpr std::size_t kSuffix = 7;  // ".XXXXXX"
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, start) + path.substr(start, NAME_MAX - kSuffix) + ".XXXXXX";
}

// Gives the temporary file the owner, group and permissions of the file it
// replaces, or those of a new file. A changed owner is kept only where the
// system lets the program give it (as the superuser does); the permissions
// are set after it, as a change of owner clears the set-id bits.
bool SetPermissions(OutputSystem& system, int fd, const OutputTarget& target) {
  if (!target.exists) return system.Fchmod(fd, 0666 & ~system.Umask()) == 0;
  struct stat info;
  if (system.Fstat(fd, &info) == 0 && (info.st_uid != target.owner || info.st_gid != target.group)) {
    (void)system.Fchown(fd, target.owner, target.group);
  }
  return system.Fchmod(fd, target.mode) == 0;
}

// One output of a set being committed.
struct PendingOutput {
  const OutputSet::Output* output = nullptr;  // in the set
  OutputTarget target;                        // what its path names
  std::string temporary;                      // a replaced file: its temporary file, once made

  bool replaced() const { return target.kind == OutputTarget::Kind::kFile; }
};

// The temporary files of a commit that are not (yet) renamed into place;
// those left are removed when the commit ends.
class Temporaries {
 public:
  explicit Temporaries(OutputSystem& system) : system_(system) {}
  Temporaries(const Temporaries&) = delete;
  Temporaries& operator=(const Temporaries&) = delete;
  ~Temporaries() {
    for (const std::string& path : paths_) system_.Unlink(path);
  }
  void Keep(const std::string& path) { paths_.push_back(path); }
  void Forget(const std::string& path) {
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
  }

 private:
  OutputSystem& system_;
  std::vector<std::string> paths_;
};

// Produces a replaced file into a new temporary file in its folder (so
// that the rename stays within one file system and replaces the file in
// one step), with the file's permissions, flushed to disk so that a crash
// after the rename cannot leave an empty file in the place of the earlier
// one.
Status MakeTemporary(OutputSystem& system, PendingOutput* pending, Temporaries* temporaries,
                     StopSignal* stop) {
  const std::string& given = pending->output->path;
  std::string temporary = TemporaryPattern(pending->target.path);
  const int fd = system.Mkstemp(&temporary);
  if (fd < 0) return OutputFailed(given, Reason(errno));
  temporaries->Keep(temporary);
  bool ok = SetPermissions(system, fd, pending->target) &&
            Produce(system, fd, *pending->output, stop) && system.Fsync(fd) == 0;
  int error = errno;
  if (system.Close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  // A stop that arrived while the file was written: nothing goes into place.
  L8_RETURN_IF_ERROR(StopStatus(stop));
  if (!ok) return OutputFailed(given, Reason(error));
  pending->temporary = temporary;
  return Status::Ok();
}

// "a.json", "a.json and b.html", "a.json, b.html and c.svg".
std::string Listed(const std::vector<std::string>& paths) {
  std::string text;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (i > 0) text += i + 1 == paths.size() ? " and " : ", ";
    text += paths[i];
  }
  return text;
}

// Renames the temporary files into place in the order of the set; stops at
// the first that fails, saying which were replaced before it.
Status RenameIntoPlace(OutputSystem& system, std::vector<PendingOutput>& pending,
                       Temporaries* temporaries) {
  std::vector<std::string> replaced;
  for (PendingOutput& output : pending) {
    if (!output.replaced()) continue;
    if (system.Rename(output.temporary, output.target.path) != 0) {
      const std::string reason = Reason(errno);
      if (replaced.empty()) return OutputFailed(output.output->path, reason);
      return Status::Output("l8static: cannot replace " + output.output->path + ": " + reason +
                            " (" + Listed(replaced) +
                            (replaced.size() == 1 ? " was" : " were") + " replaced)");
    }
    temporaries->Forget(output.temporary);
    replaced.push_back(output.output->path);
  }
  return Status::Ok();
}

}  // namespace

RealOutputFiles::RealOutputFiles() {
  static RealOutputSystem real;
  system_ = &real;
}

Status RealOutputFiles::Check(const std::string& path, OutputTarget* target) {
  L8_RETURN_IF_ERROR(FindOutputTarget(*system_, path, target));
  if (target->kind == OutputTarget::Kind::kDescriptor &&
      std::find(closed_.begin(), closed_.end(), target->descriptor) != closed_.end()) {
    return OutputFailed(path, Reason(EBADF));
  }
  // A file that is replaced also needs a folder the user may create files
  // in, a read-only mount included (root passes every permission bit).
  std::string reason;
  if (target->kind == OutputTarget::Kind::kFile && !CheckOutputPath(path, &reason)) {
    return OutputFailed(path, reason);
  }
  return Status::Ok();
}

std::string RealOutputFiles::Identity(const std::string& path) {
  const int fd = DescriptorOfPath(path);
  if (fd < 0) return PathIdentity(path);
  // A descriptor is written into the file it is open on: only a regular
  // file there is one a run could destroy.
  struct stat info;
  if (std::find(closed_.begin(), closed_.end(), fd) != closed_.end() ||
      system_->Fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    return "";
  }
  return StatIdentity(info);
}

Status RealOutputFiles::Write(const std::string& path, std::string_view contents) {
  OutputSet one;
  one.Add(path, [contents](TextSink& sink) { sink.Append(contents); });
  return CommitSet(one, /*lock=*/false);
}

Status RealOutputFiles::Commit(const OutputSet& set) { return CommitSet(set, /*lock=*/true); }

Status RealOutputFiles::CommitSet(const OutputSet& set, bool lock) {
  L8_RETURN_IF_ERROR(CheckStop());
  std::vector<PendingOutput> pending(set.outputs().size());
  for (std::size_t i = 0; i < pending.size(); ++i) {
    pending[i].output = &set.outputs()[i];
    L8_RETURN_IF_ERROR(Check(pending[i].output->path, &pending[i].target));
  }
  Temporaries temporaries(*system_);
  std::vector<std::string> renamed;
  for (PendingOutput& output : pending) {
    if (!output.replaced()) continue;
    L8_RETURN_IF_ERROR(MakeTemporary(*system_, &output, &temporaries, stop_));
    renamed.push_back(output.target.path);
  }
  for (PendingOutput& output : pending) {
    if (output.replaced()) continue;
    if (output.target.kind == OutputTarget::Kind::kDescriptor) {
      L8_RETURN_IF_ERROR(WriteDescriptor(*system_, *output.output, output.target.descriptor, stop_));
    } else {
      L8_RETURN_IF_ERROR(WriteInPlace(*system_, *output.output, output.target, stop_));
    }
  }
  OutputFolderLocks locks(*system_);
  if (lock && !renamed.empty()) L8_RETURN_IF_ERROR(locks.Lock(renamed, stop_));
  L8_RETURN_IF_ERROR(CheckStop());
  // Once the first file is renamed, the others follow whatever arrives.
  L8_RETURN_IF_ERROR(RenameIntoPlace(*system_, pending, &temporaries));
  locks.Release();
  return CheckStop();
}

Status RealOutputFiles::MakeFolder(const std::string& path) {
  struct stat info {};
  if (system_->Stat(path, &info) == 0 && S_ISDIR(info.st_mode)) return Status::Ok();
  if (system_->Mkdir(path, 0777) == 0) return Status::Ok();
  return Status::Output("l8static: cannot make the folder " + path + ": " + Reason(errno));
}

}  // namespace l8
