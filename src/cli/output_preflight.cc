// CheckOutputPaths: every output path compared with the run's files and
// with the outputs before it; CheckPrintedOutput: standard output compared
// with the run's files.
#include "cli/output_preflight.h"

#include <vector>

#include "platform/output_target.h"

namespace l8 {
namespace {

// How a descriptor output is named in a refusal, after its path.
std::string DescriptorWords(int fd) {
  if (fd == 1) return "(standard output)";
  if (fd == 2) return "(standard error)";
  return "(descriptor " + std::to_string(fd) + ")";
}

// The file of `guarded` whose identity (in `identities`, in the same
// order) is `identity`; null for none, and for an empty identity (what is
// written into rather than replaced).
const NamedFile* GuardedFileOf(const std::string& identity, const std::vector<NamedFile>& guarded,
                               const std::vector<std::string>& identities) {
  for (std::size_t i = 0; i < guarded.size() && !identity.empty(); ++i) {
    if (identity == identities[i]) return &guarded[i];
  }
  return nullptr;
}

std::vector<std::string> IdentitiesOf(const std::vector<NamedFile>& guarded, FileSystem& files) {
  std::vector<std::string> identities;
  for (const NamedFile& file : guarded) identities.push_back(files.Identity(file.name));
  return identities;
}

}  // namespace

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
      guarded_identities = IdentitiesOf(guarded, files);
      looked_up = true;
    }
    // What the output would destroy is said first, also when the file
    // could not be written anyway (a read-only parameter file). A
    // descriptor is written into the file it is open on, whatever its
    // path: it is compared with the run's files alone.
    const std::string identity = outputs.Identity(output.path);
    const int fd = DescriptorOfPath(output.path);
    const std::string named = "l8static: " + std::string(output.option) + " " + output.path;
    if (const NamedFile* file = GuardedFileOf(identity, guarded, guarded_identities)) {
      const std::string refusal = fd >= 0 ? named + " " + DescriptorWords(fd) + " is "
                                          : named + " would replace ";
      return Status::Output(refusal + file->what + " " + file->ShownName());
    }
    for (const auto& [option, other] : earlier) {
      if (fd < 0 && !identity.empty() && identity == other) {
        return Status::Output(named + " would replace the output of " + option);
      }
    }
    OutputTarget target;
    L8_RETURN_IF_ERROR(outputs.Check(output.path, &target));
    if (fd < 0 && !identity.empty()) earlier.emplace_back(output.option, identity);
  }
  return Status::Ok();
}

Status CheckPrintedOutput(OutputFiles& outputs, FileSystem& files,
                          const std::vector<NamedFile>& guarded) {
  const std::string identity = outputs.Identity("/dev/stdout");
  if (identity.empty()) return Status::Ok();
  if (const NamedFile* file = GuardedFileOf(identity, guarded, IdentitiesOf(guarded, files))) {
    return Status::Output("l8static: standard output is " + file->what + " " + file->ShownName());
  }
  return Status::Ok();
}

}  // namespace l8
