// NamedFile: a file a command reads or writes, with the words that name it
// in a message.
#pragma once

#include <string>

namespace l8 {

// A file with the words that name it in a message, such as
// {"the parameter file", "SPLD7.PAR"}.
struct NamedFile {
  std::string what;  // "the parameter file", "the report file", ...
  std::string name;  // its name in the command's FileSystem
  std::string shown = {};  // its name in messages, when not `name` (a path as given)
  const std::string& ShownName() const { return shown.empty() ? name : shown; }
};

}  // namespace l8
