// The `arrays` command: the catalogue of orthogonal arrays, or one of them,
// as text for people or as JSON.
#pragma once

#include <optional>
#include <string>

#include "base/result.h"

namespace l8 {

// `l8static arrays [NAME] [--json]`: the text for standard output. Without
// `name` every array of the catalogue (one line each, or the whole document
// with `json`); with it the array of that name in any case (its rows and
// interaction table, or the document holding it alone). A name not in the
// catalogue fails with a usage error (exit status 2), one line listing the
// names there are.
Result<std::string> ArraysCommand(const std::optional<std::string>& name, bool json);

}  // namespace l8
