// The `arrays` command: the catalogue of orthogonal arrays, or one of them,
// as text for people or as JSON.
#pragma once

#include <optional>
#include <string>

namespace l8 {

// What a command that only answers prints, and the status it ends with.
struct CommandText {
  int exit_status = 0;
  std::string out;  // for standard output
  std::string err;  // for standard error
};

// `l8static arrays [NAME] [--json]`: without `name` every array of the
// catalogue (one line each, or the whole document with `json`); with it the
// array of that name in any case (its rows and interaction table, or the
// document holding it alone). A name not in the catalogue gives status 2
// and one line on `err` listing the names there are.
CommandText ArraysCommand(const std::optional<std::string>& name, bool json);

}  // namespace l8
