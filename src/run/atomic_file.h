// Writing an output file of the command line (the report page, the
// presentation plot) atomically: the text goes to a temporary file in the
// same folder, which is then renamed over the target, so a reader never
// sees half a file and a failed run leaves an earlier file in place.
#pragma once

#include <string>
#include <string_view>

#include "base/status.h"

namespace l8 {

// Writes `contents` to `path` (taken as given: a relative path is resolved
// against the current folder of the process). The new file gets the mode a
// newly created file gets (0666 less the umask). `what` names the file in
// the message of a failure, e.g. "report page". Returns an error "l8static:
// cannot write the <what> <path>: <system reason>" and removes the
// temporary file when the folder cannot take a new file, the writing fails,
// or the rename fails (for instance because `path` is a folder); `path` is
// then left as it was.
Status WriteFileAtomically(const std::string& path, std::string_view contents,
                           const std::string& what);

}  // namespace l8
