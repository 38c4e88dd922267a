// What a path of the real file system names, for the checks a run makes
// before it replaces anything: which file it is (so that two paths to one
// file are seen as one), and whether an output can be written there.
#pragma once

#include <sys/stat.h>

#include <string>

namespace l8 {

// The path that `path` names once the symbolic links of its last component
// are followed (at most 40 of them), whether the file at its end exists or
// not. A path that is not a link is returned as it is.
std::string ResolvedPath(const std::string& path);

// A key that two paths share exactly when they name the same file: "file
// DEV INO" for an existing regular file or folder (links followed), "new
// DEV INO LEAF" for a missing one (the device and inode of its folder and
// its last component, after links are followed), "path P" when not even its
// folder exists. Empty for an existing file that is written into rather
// than replaced (a device, a FIFO, a socket): it stands for no file that an
// output could destroy.
std::string PathIdentity(const std::string& path);

// The key of PathIdentity for the file `info` describes (from stat or, for
// an open descriptor, fstat): "file DEV INO" for a regular file or a
// folder, empty for anything else.
std::string StatIdentity(const struct stat& info);

// Whether an output file can be written at `path`, checked without creating
// or changing anything: an existing folder is refused ("Is a directory"),
// and a regular file, or a missing one, needs a folder that exists and that
// the running user may create files in; the system's reason otherwise ("No
// such file or directory", "Not a directory", "Permission denied",
// "Read-only file system"). A device or FIFO is left to the writing.
bool CheckOutputPath(const std::string& path, std::string* reason);

}  // namespace l8
