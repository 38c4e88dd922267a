// The example runs of the results fixtures: the program's own end of a run
// (ResultOutputs) writes the document, and the record it is written from
// is kept beside it.
#include "support/results_fixture.h"

#include <gtest/gtest.h>

#include "classic/run_sequence.h"
#include "cli/run_outputs.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_output_files.h"
#include "fakes/scripted_console.h"
#include "platform/clock.h"
#include "support/run_harness.h"

namespace l8 {
namespace {

// The end of the run as the program has it, keeping the record it writes.
class KeepingOutputs : public RunEndOutputs {
 public:
  // Fields are initialised in the order of their declaration, so statistics_ must stay declared
  // before inner_, which receives it here. The options are held by reference and must outlive this
  // object.
  KeepingOutputs(const RunOptions& options, OutputFiles& files)
      : options_(options), inner_(options, statistics_, files) {}
  void WatchStop(StopSignal* stop) override { inner_.WatchStop(stop); }
  Status Check(const RunState& state, FileSystem& files,
               const std::vector<NamedFile>& guarded) override {
    return inner_.Check(state, files, guarded);
  }
  // Builds the kept record from the same state, options and statistics that the inner outputs work
  // with, then lets them write the document.
  Status Write(const RunState& state) override {
    L8_RETURN_IF_ERROR(BuildResults(state, options_, statistics_, &results));
    return inner_.Write(state);
  }

  // Read by RunExample once the program has returned; it keeps its default state when Write was
  // not reached.
  RunResults results;

 private:
  const RunOptions& options_;
  const StatisticsOptions statistics_;
  ResultOutputs inner_;
};

}  // namespace

// Looks up the two bundled texts by name and leaves the run to the other overload.
ExampleRun RunExample(const std::string& base, int sn, const std::optional<std::string>& nominal,
                      const std::vector<std::string>& trials) {
  return RunExample(base, ExampleFile(base + ".PAR"), ExampleFile(base + ".DAT"), sn, nominal,
                    trials);
}

ExampleRun RunExample(const std::string& base, const std::string& parameters,
                      const std::string& measurements, int sn,
                      const std::optional<std::string>& nominal,
                      const std::vector<std::string>& trials) {
  RunOptions options;
  BatchAnswers batch;
  // The batch names the parameter file exactly as it is added to the memory file system below, so
  // the two must change together.
  batch.parameter_file = batch.parameter_path = base + ".PAR";
  batch.sn_type = std::to_string(sn);
  batch.nominal = nominal;
  batch.trials = trials;
  options.batch = batch;
  options.json_path = "r.json";
  ScriptedConsole console;
  MemoryFileSystem files;
  files.Add(base + ".PAR", parameters);
  files.Add(base + ".DAT", measurements);
  MemoryOutputFiles outputs;
  FixedClock clock(FixedReading());
  KeepingOutputs end(options, outputs);
  ExampleRun run;
  run.exit_status = RunProgram(console, files, clock, options, &end, /*trace=*/false);
  run.results = end.results;
  // A function that returns a value cannot use ASSERT, so the check only records the failure, and
  // the condition below keeps a missing document from being parsed. The document then stays null.
  EXPECT_TRUE(outputs.Exists("r.json")) << base << ": the run wrote no document";
  if (outputs.Exists("r.json")) run.document = nlohmann::json::parse(outputs.Contents("r.json"));
  return run;
}

const ExampleRun& Spld7Run() {
  // The static is filled on the first call and shared afterwards, so a failed expectation inside
  // the run is reported only in the test that calls first.
  static const ExampleRun run =
      RunExample("SPLD7", 1, "1,1,1,1,1", {"2,2,2,2,2", "0,1,2,0,1"});
  return run;
}

const ExampleRun& AbortedFillwtRun() {
  static const ExampleRun run = RunExample("FILLWT", 2, std::nullopt, {});
  return run;
}

std::vector<std::string> StartTags(const std::string& markup, const std::string& opening) {
  std::vector<std::string> found;
  // The search goes on one character after each match, so elements nested inside a found one are
  // found as well. The opening is a bare prefix: "<t" would match both "<td" and "<tr".
  for (std::size_t at = markup.find(opening); at != std::string::npos;
       at = markup.find(opening, at + 1)) {
    // The + 1 takes in the ">" itself: for "<td a>" at 0 it stands at 5 and the length is 6.
    found.push_back(markup.substr(at, markup.find('>', at) + 1 - at));
  }
  return found;
}

std::vector<std::string> ElementTexts(const std::string& markup, const std::string& opening) {
  std::vector<std::string> texts;
  for (std::size_t at = markup.find(opening); at != std::string::npos;
       at = markup.find(opening, at + 1)) {
    // The text stops at the first nested tag: "<td>1<b>2</b></td>" gives "1". An empty element
    // gives an empty text, so the cells of a row keep their positions.
    const std::size_t start = markup.find('>', at) + 1;
    texts.push_back(markup.substr(start, markup.find('<', start) - start));
  }
  return texts;
}

}  // namespace l8
