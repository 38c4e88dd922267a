// Benchmarks: a complete scripted run of the bundled example in memory, and
// the text-rendering primitives every report line is made of.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "classic/number_cells.h"
#include "classic/number_text.h"
#include "classic/output_stream.h"
#include "classic/run_sequence.h"
#include "fakes/memory_file_system.h"
#include "fakes/scripted_console.h"
#include "platform/clock.h"

namespace {

// Yields an empty string when the file cannot be opened, with no error of its own; binary mode
// keeps the line ends as stored.
std::string Example(const std::string& name) {
  std::ifstream in(std::string(L8_EXAMPLES_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_CompleteRun(benchmark::State& state) {
  // Both files are read before the loop, so disk access stays out of the timed part.
  const std::string parameters = Example("SPLD7.PAR");
  const std::string measurements = Example("SPLD7.DAT");
  for (auto _ : state) {
    // File system, console and clock are built anew each pass, so every run meets the same two
    // files and unread answers; building them is timed too.
    l8::MemoryFileSystem files;
    files.Add("SPLD7.PAR", parameters);
    files.Add("SPLD7.DAT", measurements);
    l8::ScriptedConsole console({"", "", "", "", "1,1,1,1,1", "1,2,1,2,1", "0,0,0,0,0"});
    l8::FixedClock clock(l8::ClockReading{});
    int status = l8::RunProgram(console, files, clock);
    if (status != 0) state.SkipWithError("the run did not end with status 0");
    benchmark::DoNotOptimize(console.transcript().size());
  }
}
BENCHMARK(BM_CompleteRun);

void BM_SingleText(benchmark::State& state) {
  float x = -3.957681f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(l8::SingleText(x));
    // Stepping the value gives the conversion changing digits instead of one constant input.
    x += 0.001f;
  }
}
BENCHMARK(BM_SingleText);

void BM_DoubleText(benchmark::State& state) {
  double x = 12.3457;
  for (auto _ : state) {
    benchmark::DoNotOptimize(l8::DoubleText(x));
    x += 0.0001;
  }
}
BENCHMARK(BM_DoubleText);

void BM_FormatUsing(benchmark::State& state) {
  float x = 1.58f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(l8::FormatUsing("#####.##", x));
    x += 0.01f;
  }
}
BENCHMARK(BM_FormatUsing);

void BM_Cells(benchmark::State& state) {
  float x = 0.123456f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(l8::RESULTCELL(x));
    benchmark::DoNotOptimize(l8::OBSCELL(x));
    x *= 1.01f;
    // Growing by 1% sweeps the magnitudes evenly, about 2,525 passes from 0.000123 to 1e7; without
    // the reset the float would reach infinity.
    if (x > 1e7f) x = 0.000123f;
  }
}
BENCHMARK(BM_Cells);

// Drops everything, so the table row benchmark times composing the row and not storing it.
class NullSink : public l8::LineSink {
 public:
  void Put(std::string_view) override {}
  void EndLine() override {}
};

void BM_TableRow(benchmark::State& state) {
  NullSink sink;
  l8::OutputStream out(&sink, 0);
  for (auto _ : state) {
    out.Text("|  A.  CUTTING SP").Tab(24).Text(" -4.678").Tab(32).Text(" -3.219");
    out.Tab(46).Number(1.0f).Tab(52).Text(" 4.254").Tab(68).Integer(8).Tab(78).Text("|");
    // The stream is shared by all passes, so each must end its own row.
    out.EndLine();
  }
}
BENCHMARK(BM_TableRow);

}  // namespace

// Stands outside the unnamed namespace because it defines the program's main, which runs the
// benchmarks registered above.
BENCHMARK_MAIN();
