// GuardedFiles: the inputs, the reports and the picture of a run.
#include "classic/guarded_files.h"

#include "classic/svg_picture.h"

namespace l8 {

std::vector<NamedFile> GuardedFiles(const RunState& state) {
  std::vector<NamedFile> guarded = {{"the parameter file", state.PARNAME},
                                    {"the measurement file", state.measurement_open_name, state.DATNAME}};
  for (int n = 1; n <= 9; ++n) {
    guarded.push_back({"the report file", ReportSet::FileName(state.BASENAME, n)});
  }
  if (!state.NOGRAPH) guarded.push_back({"the picture file", PictureFileName(state.BASENAME)});
  return guarded;
}

}  // namespace l8
