// The check of a run's output paths (--json, --html, --effects-svg,
// --sheet) before the first report is replaced: a run that could not write
// one of them, or whose output would destroy a file the run reads or writes
// otherwise, ends before it changes anything instead of after the reports
// were replaced.
#pragma once

#include <string>
#include <vector>

#include "base/status.h"
#include "cli/output_paths.h"
#include "platform/file_system.h"
#include "platform/named_file.h"
#include "platform/output_files.h"

namespace l8 {

// Checks each output path of `paths` in the order --json, --html,
// --effects-svg, --sheet, the files of --plots. Fails with one line for the
// first path that `outputs` cannot write ("l8static: cannot write PATH:
// REASON"), that names one of `guarded` (compared through the identities
// of the two seams: "l8static: --json SPLD7.PAR would replace the
// parameter file SPLD7.PAR"), or that names the path of an earlier option
// ("l8static: --html r.json would replace the output of --json"). A
// descriptor path ("-", /dev/stdout, /dev/fd/N, ...) is compared by the
// file it is open on, with `guarded` alone: "l8static: --json - (standard
// output) is the sheet s.csv", "(standard error)" for descriptor 2,
// "(descriptor N)" for any other.
Status CheckOutputPaths(const OutputPaths& paths, OutputFiles& outputs, FileSystem& files,
                        const std::vector<NamedFile>& guarded);

// Checks standard output, for a run that prints on it itself (the summary
// of `analyse`, the transcript of a classic batch run): when it is open on
// a regular file, that file may not be one of `guarded` ("l8static:
// standard output is the sheet s.csv"). A terminal, a pipe or a device is
// not compared.
Status CheckPrintedOutput(OutputFiles& outputs, FileSystem& files,
                          const std::vector<NamedFile>& guarded);

}  // namespace l8
