// The run sequence: start-up, the design and measurement dialogues, the S/N
// menu, the report files, the analysis steps in order, and the end-of-run
// listing. A step that fails hands back its Status; this file alone turns it
// into the end of the program.
#include "classic/run_sequence.h"

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "classic/batch_console.h"
#include "classic/console_session.h"
#include "classic/design_reader.h"
#include "classic/file_names.h"
#include "classic/guarded_files.h"
#include "classic/l8_array.h"
#include "classic/measurement_header.h"
#include "classic/number_text.h"
#include "classic/report_set.h"
#include "classic/run_phases.h"
#include "classic/run_state.h"
#include "classic/svg_picture.h"
#include "install_settings.h"

namespace l8 {
namespace {

// The notice that follows the lines of a fatal stop.
constexpr const char* kStopNotice = " RUN STOPPED: PLEASE CORRECT THE INPUT AND START AGAIN";
// The reason on standard error of a fatal stop that gives none of its own.
constexpr const char* kGeneralStopReason = "the run stopped at a refused input";

std::string TwoDigits(int value) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", value % 100);
  return buf;
}

// Opens the input file `name` of the run's folder as an item cursor that
// watches the run's stop signal; the cursor and an error name it as
// `shown`, the path the user knows it by.
Status OpenInput(FileSystem& files, const std::string& name, const std::string& shown,
                 StopSignal* stop,
                 ItemCursor* cursor) {
  std::string contents;
  std::string reason;
  if (!files.ReadFile(name, &contents, &reason)) {
    return Status::Error("l8static: cannot open the file " + shown + ": " + reason);
  }
  *cursor = ItemCursor(std::move(contents), shown);
  cursor->WatchStop(stop);
  return Status::Ok();
}

// `name` in the folder of a batch run, as a path from the start folder.
std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

void ShowBanner(const std::string& run_date, OutputStream& out) {
  out.Line("  STATIC PROBLEMS using L8 ORTHOGONAL ARRAY");
  out.Line("  =========================================");
  out.Line("");
  out.Text("  THIS IS VERSION /RB7QMX4/ - RELEASE   OCT 1995    TODAY ")
      .Text(run_date)
      .EndLine();
  out.Line(" ");
  out.Line("");
}

// The graphics question: the screen mode of the plot, 0 for none (the
// answer 1 selects mode 2).
Result<int16_t> AskGraphics(ConsoleSession& console) {
  console.out().Line("  WITH          OR     WITHOUT GRAPHICAL OUTPUT?");
  console.out().Line("  1             OR   <CR> OR <ENTER> OR (DEFAULT) 0     ");
  int16_t mode = 0;
  L8_RETURN_IF_ERROR(console.AskWholeNumber(QuestionId::kGraphics, &mode));
  return mode == 1 ? int16_t{2} : mode;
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

// The parameter file a run reads, and the design read from it.
// The parameter file's names, as its question gives them.
struct ParameterName {
  std::string basename;  // base of every file name of the run (BASENAME)
  std::string name;      // the name it is opened by (PARNAME)
};

struct ParameterFile {
  // Spelled out so that the record is built in place by every compiler
  // (clang 14 has no parenthesised aggregate initialisation).
  ParameterFile(std::string basename_in, std::string name_in, ExperimentDesign&& design_in)
      : basename(std::move(basename_in)),
        name(std::move(name_in)),
        design(std::move(design_in)) {}

  std::string basename;  // base of every file name of the run (BASENAME)
  std::string name;      // the name it is opened by (PARNAME)
  ExperimentDesign design;
};

// The parameter-file question. The dialogue takes the base name from the
// typed name by its rules and asks again for a name too long; a batch run
// answers with PARFILE's name, taken as it is: the base name is that name
// without its last extension.
Result<ParameterName> AskParameterFile(ConsoleSession& console, const BatchAnswers* batch) {
  std::optional<std::string> base;
  for (;;) {
    console.out().Line("  TYPE THE FILENAME.EXT  WHICH CONTAINS PARAMETER DATA");
    console.out().Line("  <CR> TO READ FROM THE DEFAULT FILE 'SPLD7.PAR' ");
    std::string answer;
    L8_RETURN_IF_ERROR(console.AskText(QuestionId::kParameterFile, &answer));
    if (batch) {
      return ParameterName{BatchBaseName(batch->parameter_file), batch->parameter_file};
    }
    base = ParameterBaseName(answer);
    if (base) break;
    console.out().Line(" FILENAME TOO LONG, ONLY ???????.PAR ALLOWED ");
  }
  return ParameterName{*base, *base + ".PAR"};
}

// The refusal lines of a reading as one line of words, blanks run
// together: the last line, the reason, first; the lines before it, which
// show what was read, in parentheses.
std::string RefusalText(const DesignReading& reading) {
  std::vector<std::string> lines;
  for (const ShownLine& line : reading.refusal) {
    std::string words;
    for (char c : line.Plain()) {
      const bool blank = c == ' ' || c == '\n';
      if (!blank) words += c;
      else if (!words.empty() && words.back() != ' ') words += ' ';
    }
    while (!words.empty() && words.back() == ' ') words.pop_back();
    if (!words.empty()) lines.push_back(words);
  }
  if (lines.empty()) return "the dialogue refused this parameter file";
  std::string shown;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) shown += (k ? "; " : "") + lines[k];
  return lines.back() + (shown.empty() ? "" : " (" + shown + ")");
}

// The parameter-file dialogue and the reading of the design, repeated while
// the reader refuses the noise keyword. A batch run cannot answer again: the
// refusal ends it with the reason the dialogue showed.
Result<ParameterFile> ReadParameterFile(bool trace, ConsoleSession& console, FileSystem& files,
                                        const BatchAnswers* batch) {
  for (;;) {
    L8_ASSIGN_OR_RETURN(ParameterName file, AskParameterFile(console, batch));
    ItemCursor parameter_file{std::string()};  // channel 22
    const std::string shown = batch ? batch->parameter_path : file.name;
    L8_RETURN_IF_ERROR(OpenInput(files, file.name, shown, console.stop(), &parameter_file));
    // Each pass reads into a fresh design: nothing of a refused file stays.
    DesignReading reading;
    const Status read = ReadDesign(parameter_file, &reading);
    ShowDesignReading(reading, trace, console);
    L8_RETURN_IF_ERROR(read);
    if (!reading.ask_again) {
      return Result<ParameterFile>(std::in_place, std::move(file.basename),
                                   std::move(file.name), std::move(reading.design));
    }
    if (batch) {
      return Status::Error("l8static: PARFILE " + batch->parameter_path + ": " +
                           RefusalText(reading));
    }
  }
}

// The default measurement file: BASENAME.DAT; a batch run takes
// BASENAME.dat when only that exists.
std::string DefaultMeasurementFile(const std::string& basename, FileSystem& files, bool batch) {
  const std::string upper = basename + ".DAT";
  const std::string lower = basename + ".dat";
  if (batch && !files.Exists(upper) && files.Exists(lower)) return lower;
  return upper;
}

// The measurement-file dialogue: opens the file the answer names and reads
// its header; the data phase reads on from where the header ends.
Result<MeasurementFile> OpenMeasurementFile(const std::string& basename, ConsoleSession& console,
                                            FileSystem& files, const RunOptions& options) {
  const BatchAnswers* batch = options.batch ? &*options.batch : nullptr;
  const std::string default_name = DefaultMeasurementFile(basename, files, batch != nullptr);
  // The name of the quality characteristic is not known yet, so the two
  // texts around it stand side by side.
  console.out().Text("  TYPE THE FILENAME.EXT  WHICH CONTAINS MEASURED ").Text(" DATA").EndLine();
  console.out().Text("  <CR> TO READ FROM THE DEFAULT FILE '").Text(default_name)
      .Text("'").EndLine();
  std::string answer;
  L8_RETURN_IF_ERROR(console.AskText(QuestionId::kMeasurementFile, &answer));
  MeasurementFile file;
  std::string shown;
  if (!batch) {
    file.name = MeasurementFileName(answer, basename);
    file.open_name = shown = file.name;
  } else if (batch->measurement_file.empty()) {
    file.name = file.open_name = default_name;
    shown = InFolder(options.folder, default_name);
  } else {
    // --data is opened as given, relative to the start folder.
    file.name = shown = batch->measurement_file;
    file.open_name = batch->measurement_path.empty() ? batch->measurement_file
                                                     : batch->measurement_path;
  }
  L8_RETURN_IF_ERROR(OpenInput(files, file.open_name, shown, console.stop(), &file.items));
  L8_RETURN_IF_ERROR(ReadMeasurementHeader(file.items, &file.header));
  return file;
}

void ShowMenuBlock(OutputStream& out) {
  out.Line(" (1) SMALLER-THE-BETTER  (2) LARGER-THE-BETTER (3) NOMINAL-THE-BEST ");
  out.Line("     TYPE --> 1 (DEFAULT)    TYPE --> 2            TYPE --> 3           ");
  out.Line("");
  out.Line(" (4) MEAN OR AVEARGE  ");
  out.Line("     TYPE --> 4");
}

// The S/N menu: the characteristic, 1 to 5.
Result<int16_t> AskSnCharacteristic(ConsoleSession& console) {
  console.out().Line(" REQUEST FROM USER HIS CHOICE OF SNRATIO");
  for (;;) {
    ShowMenuBlock(console.out());
    int16_t choice = 0;
    std::string line;
    L8_RETURN_IF_ERROR(console.AskWholeNumber(QuestionId::kSnType, &choice, &line));
    // Enter alone selects the default; a typed 0 is out of range.
    if (line.find_first_not_of(" \t") == std::string::npos) choice = 1;
    if (choice >= 1 && choice <= 5) return choice;
  }
}

void TraceMeasurementHeader(const std::string& title, const ObservationTable& header,
                            ConsoleSession& console) {
  console.out().Line(title);
  console.Pause(1);
  console.out().Text(header.QCNAME).Tab(20)
      .Text("'QUALITY CHARACTERISTICS WHICH HAS BEEN MEASURED").EndLine();
  console.Pause(1);
  console.out().Text(header.QCUNITS).Tab(20)
      .Text("'UNITS OF QUALITY CHARACTERISTICS").EndLine();
}

// The time the reports were opened and the header line written to each.
struct ReportHeader {
  std::string time;  // hh:mm (RUNTIME)
  std::string line;  // RUNHEADER
};

Result<ReportHeader> OpenReports(const RunState& state, ConsoleSession& console,
                                 FileSystem& files, Clock& clock, ReportSet& reports,
                                 RunEndOutputs* outputs) {
  // One run at a time writes the files of an experiment; then the picture
  // and the output paths, written after the analysis, are checked with the
  // reports, so that a run that could not write them replaces nothing.
  L8_RETURN_IF_ERROR(reports.Lock(&files, state.BASENAME));
  if (outputs) L8_RETURN_IF_ERROR(outputs->Check(state, files, GuardedFiles(state)));
  std::vector<std::string> also_written;
  if (!state.NOGRAPH) also_written.push_back(PictureFileName(state.BASENAME));
  L8_RETURN_IF_ERROR(reports.Open(&files, state.BASENAME, also_written,
                                  {{"the parameter file", state.PARNAME},
                                   {"the measurement file", state.measurement_open_name, state.DATNAME}}));
  // The header carries the time the reports are opened, not the time the
  // run started: answering the questions may take minutes at a terminal.
  const ClockReading now = clock.Now();
  ReportHeader header;
  header.time = TwoDigits(now.hour) + ":" + TwoDigits(now.minute);
  header.line = std::string("TAGUCHI METHOD. L8 EXPT..") + SNNAME[state.SN_KIND] + "..QARV.." +
                state.RUNDATE + " " + header.time + "//" + state.BASENAME + "//";
  for (int n : {1, 2, 3, 4, 5, 6, 9, 7}) {
    OutputStream& out = reports.Channel(n);
    out.Line("").Line(header.line).Line("").Line(state.design.TITLE).Line("");
  }
  console.out().Line(header.line);
  console.out().Line("===============================================");
  console.out().Line(state.design.TITLE);
  console.out().Line("");
  return header;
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

// The analysis after the data phase: a verdict that ends the run still
// has the outputs written from what was computed, after the reports close.
[[gnu::noinline]] Status RunAnalysisSteps(RunState& state, const AnovaResult& sn_ratios,
                                          ConsoleSession& console,
                        ReportSet& reports, RunEndOutputs* outputs) {
  L8_ASSIGN_OR_RETURN(VarianceVerdict variance,
                      RunVariancePhase(state.design, sn_ratios, console, reports));
  state.before_pooling = std::move(variance.analysis);
  if (!variance.verdict.ok()) {
    // Too high an error ends the run, but what it computed still reaches
    // the results document, the page and the plot.
    state.ABORTED = true;
    L8_RETURN_IF_ERROR(reports.CloseAll());
    if (outputs) L8_RETURN_IF_ERROR(outputs->Write(state));
    return variance.verdict;
  }
  L8_ASSIGN_OR_RETURN(state.pooled,
                      RunPoolingPhase(state.design, state.before_pooling, console, reports));
  return Status::Ok();
}

// The dialogue before the reports open: the graphics question, the
// parameter file and its design, the measurement file and its header, and
// the S/N menu. Returns the measurement file, open for the data phase.
// Kept out of line: the parameter file's readings are large, and inlined
// into the run sequence they would stay on the stack under every later
// step, each of whose pages a short run pays for.
[[gnu::noinline]] Result<MeasurementFile> RunOpeningDialogue(RunState& state, ConsoleSession& console,
                                           FileSystem& files, const RunOptions& options) {
  L8_ASSIGN_OR_RETURN(state.GRMODE, AskGraphics(console));
  state.NOGRAPH = state.GRMODE == 0;
  // Taken from the result where it stands rather than through a copy.
  Result<ParameterFile> read = ReadParameterFile(state.TRACE, console, files,
                                                 options.batch ? &*options.batch : nullptr);
  if (!read.ok()) return read.status();
  state.BASENAME = std::move(read.value().basename);
  state.PARNAME = std::move(read.value().name);
  state.design = std::move(read.value().design);
  L8_ASSIGN_OR_RETURN(MeasurementFile measurement,
                      OpenMeasurementFile(state.BASENAME, console, files, options));
  state.DATNAME = measurement.name;
  state.measurement_open_name = measurement.open_name;
  state.observations = measurement.header;
  console.out().Line(state.design.TITLE);
  console.out().Line("");
  L8_ASSIGN_OR_RETURN(state.SN_KIND, AskSnCharacteristic(console));
  console.Clear();
  if (state.TRACE) TraceMeasurementHeader(state.design.TITLE, state.observations, console);
  return measurement;
}

Status RunSteps(RunState& state, ConsoleSession& console, FileSystem& files, Clock& clock,
                ReportSet& reports, const RunOptions& options, RunEndOutputs* outputs) {
  console.Clear();
  const ClockReading now = clock.Now();
  state.RUNDATE = TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" + TwoDigits(now.year);
  ShowBanner(state.RUNDATE, console.out());
  L8_ASSIGN_OR_RETURN(MeasurementFile measurement,
                      RunOpeningDialogue(state, console, files, options));

  BuildCodedArray(state.design, &state.l8);
  L8_ASSIGN_OR_RETURN(const ReportHeader header,
                      OpenReports(state, console, files, clock, reports, outputs));
  state.RUNTIME = header.time;
  state.RUNHEADER = header.line;
  WriteTableHeaders(state.design, state.observations, reports);

  L8_ASSIGN_OR_RETURN(MeasuredRuns measured,
                      RunDataPhase(state.design, state.l8, state.SN_KIND, state.TRACE,
                                   std::move(measurement), console, reports));
  state.observations = std::move(measured.observations);
  L8_RETURN_IF_ERROR(RunAnalysisSteps(state, measured.sn_ratios, console, reports, outputs));
  L8_RETURN_IF_ERROR(RunPlotPhase(state.design, state.pooled, state.GRMODE, state.BASENAME,
                                  console, reports, files));
  L8_RETURN_IF_ERROR(RunReplay(state.BASENAME, console, reports, files));
  L8_ASSIGN_OR_RETURN(state.settings,
                      RunSettingsDialogue(state.design, state.observations, state.SN_KIND,
                                          state.pooled, console, reports));

  ShowListing(state, console.out());
  L8_RETURN_IF_ERROR(reports.CloseAll());
  return outputs ? outputs->Write(state) : Status::Ok();
}

// Every error line names the program, so that a user sees which program of
// a pipeline spoke; lines composed elsewhere mostly do already.
std::string ErrorText(const std::string& line) {
  constexpr std::string_view kProgram = "l8static: ";
  return line.compare(0, kProgram.size(), kProgram) == 0 ? line : std::string(kProgram) + line;
}

// Shows how the run ended: a fatal stop with its lines and the stop notice
// on the console and its reason among the error lines (so that a quiet run
// says why it stopped), an error as its line among the error lines.
void ShowEnd(const Status& status, ConsoleSession& console, Console& device) {
  if (status.ok()) return;
  OutputStream& out = console.out();
  if (out.column() != 0) out.EndLine();
  if (status.code() == Status::Code::kFatalStop) {
    for (const std::string& line : status.lines()) out.Line(line);
    out.Line(kStopNotice);
    std::string ignored;
    (void)device.Flush(&ignored);
    device.ErrorLine(ErrorText(status.reason().empty() ? kGeneralStopReason : status.reason()));
  } else {
    std::string ignored;
    (void)device.Flush(&ignored);
    for (const std::string& line : status.lines()) device.ErrorLine(ErrorText(line));
  }
}

// Makes the run's outputs watch its stop signal while the run lasts.
class WatchedOutputs {
 public:
  WatchedOutputs(RunEndOutputs* outputs, StopSignal* stop) : outputs_(outputs) {
    if (outputs_) outputs_->WatchStop(stop);
  }
  ~WatchedOutputs() {
    if (outputs_) outputs_->WatchStop(nullptr);
  }
  WatchedOutputs(const WatchedOutputs&) = delete;
  WatchedOutputs& operator=(const WatchedOutputs&) = delete;

 private:
  RunEndOutputs* outputs_;
};

// The run from its banner to how it ended, shown on the console. A stop
// signal ends it where it arrives, with the reports closed and nothing more
// shown: the caller names the signal.
Status RunToItsEnd(RunState& state, ConsoleSession& console, Console& device, FileSystem& files,
                   Clock& clock, const RunOptions& options, RunEndOutputs* outputs,
                   const BatchAnswerer* batch) {
  Status status;
  {
    ReportSet reports;
    status = RunSteps(state, console, files, clock, reports, options, outputs);
    // Files keep what was written when the run ends early.
    Status closed = reports.CloseAll();
    if (status.ok()) status = closed;
  }
  if (status.code() == Status::Code::kStopped) return status;
  // A batch answer the dialogue did not take ended the input.
  if (batch && !batch->failure().empty()) status = Status::Error(batch->failure());
  // A console that could not be written to hides how the run ended: that
  // failure is the one to report.
  Status output = console.CheckOutput();
  const bool output_failed = !output.ok();
  if (output_failed) status = output;
  ShowEnd(status, console, device);
  output = console.CheckOutput();
  if (!output_failed && !output.ok()) {
    device.ErrorLine(output.lines().front());
    status = output;
  }
  return status;
}

}  // namespace

bool TraceSwitch(std::string_view setting) { return setting == "YES" || setting == "yes"; }

int RunProgram(Console& device, FileSystem& files, Clock& clock) {
  return RunProgram(device, files, clock, TraceSwitch(kTraceSetting));
}

int RunProgram(Console& device, FileSystem& files, Clock& clock, bool trace) {
  return RunProgram(device, files, clock, RunOptions(), nullptr, trace);
}

int RunProgram(Console& device, FileSystem& files, Clock& clock, const RunOptions& options,
               RunEndOutputs* outputs, bool trace) {
  WatchedOutputs watched(outputs, &device);
  RunState state;
  state.TRACE = trace;
  std::unique_ptr<BatchAnswerer> batch;
  if (options.batch) batch = std::make_unique<BatchAnswerer>(*options.batch);
  ConsoleSession console(&device, batch.get());
  Status status;
  try {
    status = RunToItsEnd(state, console, device, files, clock, options, outputs, batch.get());
  } catch (const ConsoleInterrupted& stop) {
    // A stop that came at a console operation or an item read: the reports
    // were closed with what was written as the run unwound.
    status = Status::Stopped(stop.signal_number);
  }
  // A stop signal shows its line alone: nothing more goes to the console.
  if (status.code() == Status::Code::kStopped) device.ErrorLine(status.message());
  return status.exit_status();
}

}  // namespace l8
