// `design`: the plan, the guard of an existing sheet, then the sheet.
#include "cli/design_command.h"

#include <cerrno>
#include <cstring>

#include "cli/design_aliases.h"
#include "cli/design_plan.h"
#include "cli/watched_stop.h"
#include "doe/interaction_table.h"
#include "platform/output_set.h"
#include "platform/output_target.h"
#include "sheet/csv_reader.h"
#include "sheet/csv_writer.h"
#include "sheet/sheet_measurements.h"

namespace l8 {
namespace {

// Refuses to replace an existing file at `path` unless it is a run sheet
// of this command's own kind (its header begins "run,order,") that holds no
// measured value yet; a file that cannot be read to tell is refused too. A
// missing file, and what is written into rather than replaced (standard
// output, a device, a FIFO), need no look. The file is read as a sheet is
// (at most kMaxSheetFile bytes), `stop` looked at while it is read.
Status GuardExistingSheet(const std::string& path, FileSystem& files, OutputFiles& outputs,
                          StopSignal& stop) {
  OutputTarget target;
  L8_RETURN_IF_ERROR(outputs.Check(path, &target));
  if (target.kind != OutputTarget::Kind::kFile || !files.Exists(path)) return Status::Ok();
  const std::string prefix = "l8static: -o " + path + ": ";
  std::string contents, reason;
  if (!files.ReadFile(path, &contents, &reason, {kMaxSheetFile, &stop})) {
    L8_RETURN_IF_ERROR(StopStatus(&stop));
    // A link to no file: writing through it loses nothing.
    if (reason == std::strerror(ENOENT)) return Status::Ok();
    return Status::Output(prefix +
                          "cannot read the file there to tell whether it holds "
                          "measured values (" +
                          reason + "); --force replaces it");
  }
  const Status not_empty_sheet = Status::Output(
      "l8static: -o " + path + " exists and is not an empty run sheet; give --force to replace it");
  // Only a file that begins as a run sheet is read as one.
  if (contents.rfind("run,order,", 0) != 0) return not_empty_sheet;
  const CsvReading reading = ReadCsv(contents, ',', false, &stop);
  if (reading.stop_signal != 0) return reading.status();
  if (!reading.ok()) return not_empty_sheet;
  std::string where;
  if (HoldsMeasuredValue(reading.records, &where)) {
    return Status::Output(prefix + "the sheet there holds measured values (" + where +
                          "); --force replaces it");
  }
  return Status::Ok();
}

// The assignment line and the alias lines, each with its line end.
std::string PlanLines(const DesignPlan& plan) {
  std::string lines = AssignmentLine(plan) + "\n";
  for (const std::string& line : AliasLines(*plan.array, InteractionTable(*plan.array),
                                            plan.columns, plan.interactions)) {
    lines += line + "\n";
  }
  return lines;
}

}  // namespace

Result<CommandOutput> RunDesign(const DesignArguments& arguments, FileSystem& files,
                                OutputFiles& outputs) {
  if (arguments.output && arguments.output->empty()) {
    return Status::Usage("l8static: -o: the path is empty");
  }
  DesignPlan plan;
  WatchedStop stop(outputs);
  L8_RETURN_IF_ERROR(MakeDesignPlan(arguments, &plan, &stop));
  const std::string path = arguments.output.value_or("-");
  if (arguments.output && !arguments.force) {
    L8_RETURN_IF_ERROR(GuardExistingSheet(path, files, outputs, stop));
  }
  OutputSet sheet;
  sheet.Add(path, [&plan](TextSink& sink) {
    sink.Append(CsvText(
        RunSheetRows(*plan.array, plan.factors, plan.columns, plan.repetitions, plan.seed)));
  });
  L8_RETURN_IF_ERROR(outputs.Commit(sheet));
  return CommandOutput{"", PlanLines(plan), Status::Ok()};
}

}  // namespace l8
