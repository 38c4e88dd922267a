// The run sequence: start-up, the design and measurement dialogues, the S/N
// menu, the report files, the analysis steps in order, and the end-of-run
// listing. A step that fails hands back its Status; this file alone turns it
// into the end of the program.
#include "run/run_sequence.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "design/design_reader.h"
#include "design/l8_array.h"
#include "plot/svg_picture.h"
#include "install_settings.h"
#include "measure/measurement_header.h"
#include "base/number_text.h"
#include "run/batch_console.h"
#include "run/console_session.h"
#include "run/file_names.h"
#include "run/report_set.h"
#include "run/run_phases.h"
#include "run/run_state.h"

namespace l8 {
namespace {

// The notice that follows the lines of a fatal stop.
constexpr const char* kStopNotice = " RUN STOPPED: PLEASE CORRECT THE INPUT AND START AGAIN";

std::string TwoDigits(int value) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", value % 100);
  return buf;
}

// Opens `name` as an item cursor that watches the run's stop signal.
Status OpenInput(FileSystem& files, const std::string& name, StopSignal* stop,
                 ItemCursor* cursor) {
  std::string contents;
  std::string reason;
  if (!files.ReadFile(name, &contents, &reason)) {
    return Status::Error("l8static: cannot open the file " + name + ": " + reason);
  }
  *cursor = ItemCursor(std::move(contents), name);
  cursor->WatchStop(stop);
  return Status::Ok();
}

void ShowBanner(const RunState& state, OutputStream& out) {
  out.Line("  STATIC PROBLEMS using L8 ORTHOGONAL ARRAY");
  out.Line("  =========================================");
  out.Line("");
  out.Text("  THIS IS VERSION /RB7QMX4/ - RELEASE   OCT 1995    TODAY ")
      .Text(state.RUNDATE)
      .EndLine();
  out.Line(" ");
  out.Line("");
}

Status AskGraphics(RunState& state, ConsoleSession& console) {
  console.out().Line("  WITH          OR     WITHOUT GRAPHICAL OUTPUT?");
  console.out().Line("  1             OR   <CR> OR <ENTER> OR (DEFAULT) 0     ");
  L8_RETURN_IF_ERROR(console.AskWholeNumber(&state.GRMODE));
  if (state.GRMODE == 1) state.GRMODE = 2;
  state.NOGRAPH = state.GRMODE == 0;
  return Status::Ok();
}

// The lines of a reading of the parameter file: with the trace on, each echo
// line after a pause of one second; then the refusal of the noise keyword.
void ShowDesignReading(const DesignReading& reading, bool trace, ConsoleSession& console) {
  if (trace) {
    for (const ShownLine& line : reading.echo) {
      console.Pause(1);
      line.WriteTo(console.out());
    }
  }
  for (const ShownLine& line : reading.refusal) line.WriteTo(console.out());
}

// The parameter-file dialogue and the reading of the design, repeated while
// the reader refuses the noise keyword.
Status ReadParameterFile(RunState& state, ConsoleSession& console, FileSystem& files) {
  for (;;) {
    std::optional<std::string> base;
    for (;;) {
      console.out().Line("  TYPE THE FILENAME.EXT  WHICH CONTAINS PARAMETER DATA");
      console.out().Line("  <CR> TO READ FROM THE DEFAULT FILE 'SPLD7.PAR' ");
      std::string answer;
      L8_RETURN_IF_ERROR(console.AskText(&answer));
      base = ParameterBaseName(answer);
      if (base) break;
      console.out().Line(" FILENAME TOO LONG, ONLY ???????.PAR ALLOWED ");
    }
    state.BASENAME = *base;
    state.PARNAME = state.BASENAME + ".PAR";
    ItemCursor parameter_file{std::string()};  // channel 22
    L8_RETURN_IF_ERROR(OpenInput(files, state.PARNAME, console.stop(), &parameter_file));
    // Each pass reads into a fresh design: nothing of a refused file stays.
    DesignReading reading;
    const Status read = ReadDesign(parameter_file, &reading);
    ShowDesignReading(reading, state.TRACE, console);
    L8_RETURN_IF_ERROR(read);
    if (!reading.ask_again) {
      state.design = std::move(reading.design);
      return Status::Ok();
    }
  }
}

Status ReadMeasurementFileHeader(RunState& state, ConsoleSession& console,
                                 FileSystem& files) {
  // The name of the quality characteristic is not known yet, so the two
  // texts around it stand side by side.
  console.out().Text("  TYPE THE FILENAME.EXT  WHICH CONTAINS MEASURED ").Text(" DATA").EndLine();
  console.out().Text("  <CR> TO READ FROM THE DEFAULT FILE '").Text(state.BASENAME + ".DAT")
      .Text("'").EndLine();
  std::string answer;
  L8_RETURN_IF_ERROR(console.AskText(&answer));
  state.DATNAME = MeasurementFileName(answer, state.BASENAME);
  L8_RETURN_IF_ERROR(OpenInput(files, state.DATNAME, console.stop(), &state.measurement_file));
  return ReadMeasurementHeader(state.measurement_file, &state.observations);
}

void ShowMenuBlock(OutputStream& out) {
  out.Line(" (1) SMALLER-THE-BETTER  (2) LARGER-THE-BETTER (3) NOMINAL-THE-BEST ");
  out.Line("     TYPE --> 1 (DEFAULT)    TYPE --> 2            TYPE --> 3           ");
  out.Line("");
  out.Line(" (4) MEAN OR AVEARGE  ");
  out.Line("     TYPE --> 4");
}

Status AskSnCharacteristic(RunState& state, ConsoleSession& console) {
  console.out().Line(" REQUEST FROM USER HIS CHOICE OF SNRATIO");
  for (;;) {
    ShowMenuBlock(console.out());
    int16_t choice = 0;
    std::string line;
    L8_RETURN_IF_ERROR(console.AskWholeNumber(&choice, &line));
    // Enter alone selects the default; a typed 0 is out of range.
    if (line.find_first_not_of(" \t") == std::string::npos) choice = 1;
    if (choice >= 1 && choice <= 5) {
      state.SN_KIND = choice;
      return Status::Ok();
    }
  }
}

void TraceMeasurementHeader(const RunState& state, ConsoleSession& console) {
  if (!state.TRACE) return;
  console.out().Line(state.design.TITLE);
  console.Pause(1);
  console.out().Text(state.observations.QCNAME).Tab(20)
      .Text("'QUALITY CHARACTERISTICS WHICH HAS BEEN MEASURED").EndLine();
  console.Pause(1);
  console.out().Text(state.observations.QCUNITS).Tab(20)
      .Text("'UNITS OF QUALITY CHARACTERISTICS").EndLine();
}

Status OpenReports(RunState& state, ConsoleSession& console, FileSystem& files, Clock& clock,
                   ReportSet& reports) {
  // The picture is written after the analysis: it is checked with the
  // reports, so that a run that could not save it replaces nothing.
  std::vector<std::string> also_written;
  if (!state.NOGRAPH) also_written.push_back(PictureFileName(state.BASENAME));
  L8_RETURN_IF_ERROR(reports.Open(&files, state.BASENAME, also_written));
  // The header carries the time the reports are opened, not the time the
  // run started: answering the questions may take minutes at a terminal.
  const ClockReading now = clock.Now();
  state.RUNTIME = TwoDigits(now.hour) + ":" + TwoDigits(now.minute);
  state.RUNHEADER = std::string("TAGUCHI METHOD. L8 EXPT..") + SNNAME[state.SN_KIND] +
                    "..QARV.." + state.RUNDATE + " " + state.RUNTIME + "//" +
                    state.BASENAME + "//";
  for (int n : {1, 2, 3, 4, 5, 6, 9, 7}) {
    OutputStream& out = reports.Channel(n);
    out.Line("").Line(state.RUNHEADER).Line("").Line(state.design.TITLE).Line("");
  }
  console.out().Line(state.RUNHEADER);
  console.out().Line("===============================================");
  console.out().Line(state.design.TITLE);
  console.out().Line("");
  return Status::Ok();
}

void ShowListing(const RunState& state, OutputStream& out) {
  out.Line(" ");
  out.Line(" YOUR OUTPUT FILES ARE :- ");
  for (int n : {1, 2, 3, 4, 5, 6, 7, 9}) {
    out.Text(" ").Tab(30).Text(ReportSet::FileName(state.BASENAME, n)).EndLine();
  }
  const int column = static_cast<int>(state.BASENAME.size()) + 30;
  out.Tab(column).Text("|").EndLine();
  out.Tab(column).Text("|").EndLine();
  out.Tab(column).Text("APPENDED FILE NUMBERS").EndLine();
  out.Line(" ");
  for (const char* line : kContactLines) out.Line(line);
  out.Line("");
}

Status RunSteps(RunState& state, ConsoleSession& console, FileSystem& files, Clock& clock,
                ReportSet& reports, const RunOptions& options, OutputFiles& outputs) {
  console.Clear();
  const ClockReading now = clock.Now();
  state.RUNDATE = TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" + TwoDigits(now.year);
  ShowBanner(state, console.out());

  L8_RETURN_IF_ERROR(AskGraphics(state, console));
  L8_RETURN_IF_ERROR(ReadParameterFile(state, console, files));
  L8_RETURN_IF_ERROR(ReadMeasurementFileHeader(state, console, files));
  console.out().Line(state.design.TITLE);
  console.out().Line("");
  L8_RETURN_IF_ERROR(AskSnCharacteristic(state, console));
  console.Clear();
  TraceMeasurementHeader(state, console);

  BuildCodedArray(state.design, &state.l8);
  L8_RETURN_IF_ERROR(OpenReports(state, console, files, clock, reports));
  L8_RETURN_IF_ERROR(WriteTableHeaders(state, reports));

  L8_RETURN_IF_ERROR(RunDataPhase(state, console, reports));
  L8_RETURN_IF_ERROR(RunAnalysisPhase(state, console, reports));
  if (!state.NOGRAPH) L8_RETURN_IF_ERROR(RunPlotPhase(state, console, reports, files));
  L8_RETURN_IF_ERROR(RunReplay(state, console, reports, files));
  L8_RETURN_IF_ERROR(RunSettingsDialogue(state, console, reports));

  ShowListing(state, console.out());
  L8_RETURN_IF_ERROR(reports.CloseAll());
  return WriteRunOutputs(state, options, outputs);
}

// Every error line names the program, so that a user sees which program of
// a pipeline spoke; lines composed elsewhere mostly do already.
std::string ErrorText(const std::string& line) {
  constexpr std::string_view kProgram = "l8static: ";
  return line.compare(0, kProgram.size(), kProgram) == 0 ? line : std::string(kProgram) + line;
}

// Shows how the run ended: a fatal stop with its lines and the stop notice
// on the console, an error as its line among the error lines.
void ShowEnd(const Status& status, ConsoleSession& console, Console& device) {
  if (status.ok()) return;
  OutputStream& out = console.out();
  if (out.column() != 0) out.EndLine();
  if (status.code() == Status::Code::kFatalStop) {
    for (const std::string& line : status.lines()) out.Line(line);
    out.Line(kStopNotice);
  } else {
    std::string ignored;
    (void)device.Flush(&ignored);
    for (const std::string& line : status.lines()) device.ErrorLine(ErrorText(line));
  }
}

// Makes the run's output files watch its stop signal while the run lasts.
class WatchedOutputs {
 public:
  WatchedOutputs(OutputFiles& outputs, StopSignal* stop) : outputs_(outputs) {
    outputs_.WatchStop(stop);
  }
  ~WatchedOutputs() { outputs_.WatchStop(nullptr); }
  WatchedOutputs(const WatchedOutputs&) = delete;
  WatchedOutputs& operator=(const WatchedOutputs&) = delete;

 private:
  OutputFiles& outputs_;
};

}  // namespace

bool TraceSwitch(std::string_view setting) { return setting == "YES" || setting == "yes"; }

int RunProgram(Console& device, FileSystem& files, Clock& clock) {
  return RunProgram(device, files, clock, TraceSwitch(kTraceSetting));
}

int RunProgram(Console& device, FileSystem& files, Clock& clock, bool trace) {
  // Default options ask for no output file, so nothing is written here.
  MemoryOutputFiles no_outputs;
  return RunProgram(device, files, clock, RunOptions(), no_outputs, trace);
}

int RunProgram(Console& device, FileSystem& files, Clock& clock, const RunOptions& options,
               OutputFiles& outputs) {
  return RunProgram(device, files, clock, options, outputs, TraceSwitch(kTraceSetting));
}

int RunProgram(Console& device, FileSystem& files, Clock& clock, const RunOptions& options,
               OutputFiles& outputs, bool trace) {
  WatchedOutputs watched(outputs, &device);
  RunState state;
  state.TRACE = trace;
  std::unique_ptr<BatchConsole> batch;
  if (options.batch) batch = std::make_unique<BatchConsole>(&device, *options.batch, &state);
  ConsoleSession console(batch ? static_cast<Console*>(batch.get()) : &device);
  Status status;
  try {
    {
      ReportSet reports;
      status = RunSteps(state, console, files, clock, reports, options, outputs);
      // Files keep what was written when the run ends early.
      Status closed = reports.CloseAll();
      if (status.ok()) status = closed;
    }
    // A batch answer the dialogue did not take ended the input.
    if (batch && !batch->failure().empty()) status = Status::Error(batch->failure());
    // A console that could not be written to hides how the run ended:
    // that failure is the one to report.
    Status output = console.CheckOutput();
    const bool output_failed = !output.ok();
    if (output_failed) status = output;
    ShowEnd(status, console, device);
    output = console.CheckOutput();
    if (!output_failed && !output.ok()) {
      device.ErrorLine(output.lines().front());
      status = output;
    }
  } catch (const ConsoleInterrupted& stop) {
    // The reports were closed with what was written as the run unwound.
    return 128 + stop.signal_number;
  }
  return status.exit_status();
}

}  // namespace l8
