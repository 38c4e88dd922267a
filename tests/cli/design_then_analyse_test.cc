// A plan design makes can be analysed as planned: the sheet it writes,
// filled in, goes through the analysis with the same interactions, none of
// them confounded with a factor or with another.
#include <gtest/gtest.h>

#include "cli/analyse_command.h"
#include "cli/command_line.h"
#include "cli/design_command.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_output_files.h"
#include "sheet/csv_reader.h"
#include "sheet/csv_writer.h"

namespace l8 {
namespace {

using PlanArgs = std::vector<std::string>;

// The sheet with every response cell filled from the run number and the
// column, so that the factors and interactions have effects of all sizes.
std::string FilledSheet(const std::string& sheet) {
  const std::vector<CsvRecord> records = ReadCsv(sheet).records;
  std::vector<std::vector<std::string>> rows;
  for (const CsvRecord& record : records) {
    std::vector<std::string> fields = record.fields;
    for (std::size_t c = 0; c < fields.size() && record.row > 1; ++c) {
      if (records[0].fields[c][0] != 'y') continue;
      const int run = std::stoi(fields[0]);
      fields[c] = std::to_string(10 + (run * 7 + static_cast<int>(c) * 3) % 11);
    }
    rows.push_back(fields);
  }
  return CsvText(rows);
}

// Plans with `design`, fills the sheet in and analyses it with
// `interactions` (S/N nominal, nothing pooled); the analysis's exit status.
int AnalysedStatus(const PlanArgs& design, const std::vector<std::string>& interactions) {
  const Result<CommandLine> read = ReadCommandLine(design);
  EXPECT_TRUE(read.ok() && read.value().design);
  if (!read.ok() || !read.value().design) return -1;
  MemoryFileSystem files;
  MemoryOutputFiles outputs;
  const Result<CommandOutput> designed = RunDesign(*read.value().design, files, outputs);
  EXPECT_TRUE(designed.ok()) << designed.status().message();
  files.Add("plan.csv", FilledSheet(outputs.Contents("-")));
  AnalyseRequest request;
  request.sheet = "plan.csv";
  request.sn = "nominal";
  request.interactions = interactions;
  request.pool = "none";
  request.quiet = true;
  return RunAnalyse(request, files, outputs, "test").status().exit_status();
}

TEST(DesignThenAnalyseTest, EveryPlannedInteractionIsAnalysed) {
  const struct {
    PlanArgs design;
    std::vector<std::string> interactions;
  } plans[] = {
      {{"design", "L8", "--factor", "A=1,2", "--factor", "B=1,2", "--factor", "C=1,2",
        "--interaction", "A*B", "--interaction", "B*C", "--repetitions", "2"},
       {"A*B", "B*C"}},
      {{"design", "auto", "--factor", "A=1,2", "--factor", "B=1,2", "--factor", "C=1,2",
        "--factor", "D=1,2", "--interaction", "A*B", "--interaction", "C*D", "--randomize", "5",
        "--repetitions", "2"},
       {"A*B", "C*D"}},
      {{"design", "L27", "--factor", "A=1,2,3", "--factor", "B=1,2,3", "--factor", "C=1,2,3",
        "--interaction", "A*C", "--repetitions", "2"},
       {"A*C"}},
      {{"design", "L18", "--factor", "A=1,2", "--factor", "B=1,2,3", "--factor", "C=1,2,3",
        "--interaction", "A*B", "--repetitions", "2"},
       {"A*B"}},
  };
  // The control: C put by hand on the column that carries A*B, and the
  // analysis refuses A*B.
  const struct {
    PlanArgs design;
    std::vector<std::string> interactions;
    int status;
  } control = {{"design", "L8", "--factor", "A=1,2", "--factor", "B=1,2", "--factor", "C=1,2",
                "--columns", "1,2,3", "--repetitions", "2"},
               {"A*B"},
               1};
  EXPECT_EQ(AnalysedStatus(control.design, control.interactions), control.status);
  for (const auto& plan : plans) {
    EXPECT_EQ(AnalysedStatus(plan.design, plan.interactions), 0) << plan.design[1];
  }
}

}  // namespace
}  // namespace l8
