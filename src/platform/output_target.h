// OutputTarget: what the path of an output file (--json, --html,
// --effects-svg) names, and so how it is written. Only a regular file, or
// no file, is replaced through a temporary file renamed into place; a
// device or a FIFO is written into where it is, so that it stays what it
// is; a descriptor path ("-", /dev/stdout, /dev/fd/N) is written like
// standard output; a folder or anything else is refused. A symbolic link
// is followed only when its owner is the running user or the owner of
// the folder it stands in, so that a link another user left in a shared
// folder cannot send the output into a file of the running user: every
// link met on the way is looked at, in a folder part of the path as in its
// last part.
#pragma once

#include <sys/types.h>

#include <string>

#include "base/status.h"
#include "platform/output_system.h"

namespace l8 {

struct OutputTarget {
  enum class Kind {
    kDescriptor,  // an open descriptor of the program, written directly
    kDevice,      // an existing character device, opened and written directly
    kFifo,        // an existing FIFO, opened without waiting and written directly
    kFile,        // a regular file or no file, replaced through a temporary file
  };
  Kind kind = Kind::kFile;
  // The file written, after symbolic links are followed; for a descriptor
  // the path as given.
  std::string path;
  int descriptor = -1;  // kDescriptor: the descriptor written
  // Whether the path names an existing file (for a descriptor: an open
  // one), and then its identity and permissions.
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  mode_t mode = 0;  // permission bits
  uid_t owner = 0;
  gid_t group = 0;
};

// The error line of a failed output: "l8static: cannot write PATH: REASON",
// or the line of a failed standard output when `path` is "-" or names
// descriptor 1.
Status OutputFailed(const std::string& path, const std::string& reason);

// The descriptor that `path` names: 1 for "-" and /dev/stdout, 2 for
// /dev/stderr, 0 for /dev/stdin, N for /dev/fd/N and /proc/self/fd/N; -1
// for any other path.
int DescriptorOfPath(const std::string& path);

// Finds what `path` names and fills *target, changing nothing: the checks
// of a run's pre-flight. The path is walked one component at a time with
// lstat and readlink, each link replaced by its text. Fails with the line
// the write would fail with when the path is refused: a folder ("it is a
// folder"), a block device, a socket, a link of another user ("it is a
// symbolic link of another user" for the last part of the path, "LINK is a
// symbolic link of another user" for a folder part), more than 40 links in
// all, a regular file with no write permission, a closed descriptor, a
// path whose folder is missing or cannot be written. A FIFO's reader is not
// looked for here (opening it would end a waiting reader's input); the
// write refuses a FIFO without one.
Status FindOutputTarget(OutputSystem& system, const std::string& path, OutputTarget* target);

}  // namespace l8
