// CheckOutputPaths: every output path compared with the run's files and
// with the outputs before it.
#include "cli/output_preflight.h"

#include <vector>

namespace l8 {

Status CheckOutputPaths(const OutputPaths& paths, OutputFiles& outputs, FileSystem& files,
                        const std::vector<NamedFile>& guarded) {
  struct Output {
    const char* option;
    const std::string& path;
  };
  std::vector<Output> all = {{"--json", paths.json},
                             {"--html", paths.html},
                             {"--effects-svg", paths.effects_svg},
                             {"--sheet", paths.sheet}};
  for (const std::string& plot : paths.plots) all.push_back({"--plots", plot});
  // The run's files are looked up once, and only when an output is asked
  // for: a run without one has nothing to compare.
  std::vector<std::string> guarded_identities;
  bool looked_up = false;
  std::vector<std::pair<const char*, std::string>> earlier;  // option, identity
  for (const Output& output : all) {
    if (output.path.empty()) continue;
    if (!looked_up) {
      for (const NamedFile& file : guarded) guarded_identities.push_back(files.Identity(file.name));
      looked_up = true;
    }
    // What the output would destroy is said first, also when the file
    // could not be written anyway (a read-only parameter file).
    const std::string identity = outputs.Identity(output.path);
    const std::string refusal = "l8static: " + std::string(output.option) + " " + output.path +
                                " would replace ";
    for (std::size_t i = 0; i < guarded.size() && !identity.empty(); ++i) {
      if (identity != guarded_identities[i]) continue;
      return Status::Output(refusal + guarded[i].what + " " + guarded[i].ShownName());
    }
    for (const auto& [option, other] : earlier) {
      if (!identity.empty() && identity == other) {
        return Status::Output(refusal + "the output of " + option);
      }
    }
    OutputTarget target;
    L8_RETURN_IF_ERROR(outputs.Check(output.path, &target));
    if (!identity.empty()) earlier.emplace_back(output.option, identity);
  }
  return Status::Ok();
}

}  // namespace l8
