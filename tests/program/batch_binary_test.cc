// The real program on the command line: PARFILE's folder is the working
// folder while every path of an option is taken from the start folder;
// PARFILE may have any name; --quiet and an output on - keep the transcript
// off standard output; SOURCE_DATE_EPOCH makes runs byte-identical; a batch
// run equals the piped interactive run; refused options end with their one
// line on standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/pty_session.h"
#include "support/run_harness.h"
#include "support/scratch_folder.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

// What one call of Run leaves: the exit status and the full text of both streams. The status is -1
// until a run ends and stays so when the shell did not exit normally, a value that matches no
// status expected below.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

class BatchBinaryTest : public ::testing::Test {
 protected:
  // The problems go into a folder below the start folder, so that a file written to the wrong one
  // of the two can be told by its place.
  void SetUp() override {
    fs::create_directories(start_ / "data");
    for (const char* name : {"SPLD7.PAR", "SPLD7.DAT", "FILLWT.PAR", "FILLWT.DAT"}) {
      Put(start_ / "data" / name, ExampleFile(name));
    }
  }

  // Writes the bytes as they are, since the parameter files use CR LF line ends, and replaces a
  // file of that name. The stream is a temporary, so the text is flushed and closed at the end of
  // the statement, before a program run reads it. The folder must exist already.
  static void Put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // A file that is missing reads as the empty text, so two missing files compare equal. A test
  // that needs the file to be there has to check its existence or some of its content as well.
  static std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Runs the program in the start folder with `arguments` (shell words) and
  // `input` on standard input.
  Outcome Run(const std::string& arguments, const std::string& environment = "",
              const std::string& input = "") {
    // Written even when the input is empty, so the program meets the end of the input at once and
    // never waits on the terminal or stream of the test run.
    Put(start_ / "in.txt", input);
    // Opens a single quote that the file name added later closes, as in '/folder/ followed by
    // out.txt'. The redirections are absolute because the environment text may change the folder
    // before the program starts.
    const std::string start = "'" + start_.string() + "/";
    // The environment text stands unquoted before the program, so it can be an assignment such as
    // SOURCE_DATE_EPOCH=814457100, or a cd command followed by one. The arguments are unquoted
    // too: a name with a space needs its own quotes.
    const std::string command = "cd '" + start_.string() + "' && " + environment + " '" +
                                L8_BINARY + "' " + arguments + " < " + start + "in.txt' > " +
                                start + "out.txt' 2> " + start + "err.txt'";
    const int status = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = Get(start_ / "out.txt");
    outcome.err = Get(start_ / "err.txt");
    return outcome;
  }
  // Joins reports 1 to 9 in order into one text, so a single comparison covers them all. A missing
  // report adds nothing.
  std::string Reports(const std::string& base) {
    std::string all;
    for (int n = 1; n <= 9; ++n) all += Get(start_ / "data" / (base + std::to_string(n) + ".OUT"));
    return all;
  }

  // Must stay declared before start_, which is initialised from it: members are initialised in the
  // order of their declaration.
  ScratchFolder scratch_{"l8batch"};
  const fs::path start_ = scratch_.path();
};

// 814457100 seconds are 9426 whole days and 50700 seconds, which is 1995-10-23 14:05 UTC. The
// checks for 10-23-95 and 14:05 rest on this value.
constexpr const char* kEpoch = "SOURCE_DATE_EPOCH=814457100";

TEST_F(BatchBinaryTest, ReportsInTheParameterFolderOutputsInTheStartFolder) {
  // The one command holds both kinds of path: the reports belong beside SPLD7.PAR in data, r.json
  // in the start folder. The document it writes is the reference for the last check of this test.
  Outcome run = Run("data/SPLD7.PAR -n 1,1,1,1,1 -t 2,2,2,2,2 --json r.json", kEpoch);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The echoed answer is the bare file name, without data/, since the dialogue runs inside the
  // parameter file's folder.
  EXPECT_NE(run.out.find("\n? SPLD7.PAR\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n? 2,1,0,2,0\n"), std::string::npos);  // the optimum levels
  // Both places are checked, because a report in data alone would not show that none went to the
  // start folder.
  EXPECT_TRUE(fs::exists(start_ / "data" / "SPLD77.OUT"));
  EXPECT_FALSE(fs::exists(start_ / "SPLD77.OUT"));
  ASSERT_TRUE(fs::exists(start_ / "r.json"));
  const nlohmann::json doc = nlohmann::json::parse(Get(start_ / "r.json"));
  EXPECT_EQ(doc["run"]["date"], "10-23-95");
  EXPECT_EQ(doc["run"]["time"], "14:05");
  EXPECT_EQ(doc["settings"]["passes"].size(), 2u);
  EXPECT_NE(Get(start_ / "data" / "SPLD71.OUT").find("10-23-95 14:05//SPLD7//"),
            std::string::npos);

  // --quiet: nothing on standard output; --json -: the document alone.
  Outcome quiet = Run("-q data/SPLD7.PAR -n 1,1,1,1,1 -t 2,2,2,2,2", kEpoch);
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.out, "");
  Outcome piped = Run("data/SPLD7.PAR --json - -n 1,1,1,1,1 -t 2,2,2,2,2", kEpoch);
  EXPECT_EQ(piped.status, 0);
  // The options are those of the first run, so the document must be the same byte for byte, with
  // nothing before or after it. This needs the fixed date, since the document records the date and
  // time of the run.
  EXPECT_EQ(piped.out, Get(start_ / "r.json"));
}

TEST_F(BatchBinaryTest, SourceDateEpochGivesByteIdenticalReports) {
  ASSERT_EQ(Run("data/SPLD7.PAR -g --json r.json", kEpoch).status, 0);
  // Taken into memory before the second run, which writes to the same file names.
  const std::string first = Reports("SPLD7") + Get(start_ / "data" / "SPLD7PLOT.SVG");
  const std::string first_json = Get(start_ / "r.json");
  // The header holds the moment of SOURCE_DATE_EPOCH, not the time of the
  // run, so a second run at any later time writes the same bytes.
  ASSERT_EQ(Run("data/SPLD7.PAR -g --json r.json", kEpoch).status, 0);
  EXPECT_EQ(Reports("SPLD7") + Get(start_ / "data" / "SPLD7PLOT.SVG"), first);
  EXPECT_EQ(Get(start_ / "r.json"), first_json);
  // Missing files read as empty and would compare equal, so this also shows that the reports
  // compared above had content.
  EXPECT_NE(first.find("..QARV..10-23-95 14:05//SPLD7//"), std::string::npos);
}

// The batch run goes first because its results document supplies the optimum levels, which the
// piped session has to type as an answer.
TEST_F(BatchBinaryTest, BatchRunEqualsThePipedInteractiveRun) {
  Outcome batch =
      Run("data/SPLD7.PAR -g --sn larger -n 1,2,1,2,1 -t 2,2,2,2,2 --json r.json", kEpoch);
  ASSERT_EQ(batch.status, 0) << batch.err;
  const std::string reports = Reports("SPLD7") + Get(start_ / "data" / "SPLD7PLOT.SVG");
  std::string optimum;
  const nlohmann::json results = nlohmann::json::parse(Get(start_ / "r.json"));
  // Joins the levels in the form the dialogue takes, so levels 2, 1 and 0 become 2,1,0 with no
  // comma in front.
  for (const auto& level : results["optimum"]["levels"]) {
    optimum += (optimum.empty() ? "" : ",") + std::to_string(level.get<int>());
  }
  // The session starts inside data and types the bare file name, so its echo matches that of the
  // batch run. The lines answer in the order of the dialogue: 1 for -g, the parameter file, an
  // empty line for the default measurement file, 2 for --sn larger, then the levels, with a line
  // of zeros at the end.
  Outcome typed = Run("", std::string("cd data && ") + kEpoch,
                      "1\nSPLD7.PAR\n\n2\n1,2,1,2,1\n" + optimum + "\n2,2,2,2,2\n0,0,0,0,0\n");
  ASSERT_EQ(typed.status, 0) << typed.err;
  const std::string typed_reports = Reports("SPLD7") + Get(start_ / "data" / "SPLD7PLOT.SVG");
  // Compared inside EXPECT_TRUE so that a failure prints the short message and not two long texts.
  EXPECT_TRUE(typed_reports == reports) << "the reports differ";
  EXPECT_TRUE(typed.out == batch.out) << "the transcripts differ";
}

TEST_F(BatchBinaryTest, AnyParameterFileNameGivesItsBaseAndFolder) {
  fs::create_directories(start_ / "m");
  fs::create_directories(start_ / "lnk");
  const std::string par = ExampleFile("SPLD7.PAR");
  const std::string dat = ExampleFile("SPLD7.DAT");
  Put(start_ / "data" / "surface_roughness.txt", par);
  Put(start_ / "data" / "surface_roughness.dat", dat);  // the lower-case default alone
  Put(start_ / "data" / "spld7.par", par);
  Put(start_ / "data" / "spld7.DAT", dat);
  Put(start_ / "data" / "run 1, final.par", par);
  Put(start_ / "data" / "run 1, final.DAT", dat);
  // This name has no extension and its folder is not the parameter file's, so it can be found only
  // if --data is used exactly as given.
  Put(start_ / "m" / "run2", dat);
  // The target of a relative link counts from the folder of the link, so ../data leads from lnk to
  // data. The measurement file linked.DAT is put beside the link and not beside its target.
  fs::create_symlink("../data/SPLD7.PAR", start_ / "lnk" / "linked.par");
  Put(start_ / "lnk" / "linked.DAT", dat);
  // Single quotes in the arguments are for the shell and are gone when the program sees the name.
  // The double quotes in the answers belong to the transcript, which shows a name holding a comma
  // in quotes.
  struct Case {
    std::string arguments;
    std::string answers;  // answers the transcript shows
    fs::path written;     // a file the run writes
    const char* measurement_file;  // as the results document names it
  } cases[] = {
      {"data/surface_roughness.txt", "? surface_roughness.txt\n", "data/surface_roughness9.OUT",
       "surface_roughness.dat"},
      {"data/spld7.par", "? spld7.par\n", "data/spld79.OUT", "spld7.DAT"},
      {"'data/run 1, final.par'", "? \"run 1, final.par\"\n", "data/run 1, final9.OUT",
       "run 1, final.DAT"},
      // --data is opened as given, from the start folder.
      {"data/SPLD7.PAR --data m/run2", "? SPLD7.PAR\n", "data/SPLD79.OUT", "m/run2"},
      // A link is taken as given: the reports stand beside it.
      {"lnk/linked.par", "? linked.par\n", "lnk/linked9.OUT", "linked.DAT"},
      // The graphics value as the next argument, or attached.
      {"--graphics 1 data/SPLD7.PAR", "? 1\n", "data/SPLD7PLOT.SVG", "SPLD7.DAT"},
      {"-g1 data/spld7.par", "? 1\n", "data/spld7PLOT.SVG", "spld7.DAT"},
  };
  for (const Case& c : cases) {
    // Every case writes r.json anew, so the measurement file read from it below is the one this
    // run used.
    Outcome run = Run(c.arguments + " --json r.json", kEpoch);
    ASSERT_EQ(run.status, 0) << c.arguments << run.err;
    EXPECT_NE(run.out.find(c.answers), std::string::npos) << c.arguments;
    EXPECT_TRUE(fs::exists(start_ / c.written)) << c.arguments;
    const nlohmann::json doc = nlohmann::json::parse(Get(start_ / "r.json"));
    EXPECT_EQ(doc["run"]["measurement_file"], c.measurement_file) << c.arguments;
  }
  EXPECT_NE(Get(start_ / "data" / "surface_roughness1.OUT").find("//surface_roughness//"),
            std::string::npos);
  // This file would be here if the program took the base name from the link but the folder from
  // its target.
  EXPECT_FALSE(fs::exists(start_ / "data" / "linked9.OUT"));
}

TEST_F(BatchBinaryTest, AnyOutputOnStandardOutputIsAloneThere) {
  Outcome page = Run("data/SPLD7.PAR --html -", kEpoch);
  ASSERT_EQ(page.status, 0) << page.err;
  EXPECT_EQ(page.out.rfind("<!DOCTYPE html>", 0), 0u) << page.out.substr(0, 80);
  Outcome plot = Run("data/SPLD7.PAR --effects-svg -", kEpoch);
  ASSERT_EQ(plot.status, 0) << plot.err;
  // The title of the dialogue stands for the whole transcript here: its absence shows that the
  // plot does not share the stream.
  EXPECT_EQ(plot.out.find("STATIC PROBLEMS"), std::string::npos);
  EXPECT_NE(plot.out.find("<svg"), std::string::npos);
}

// The sheet makes a round trip: one run prints it, the test saves the captured text unchanged, and
// analyse has to accept it and find the same array.
TEST_F(BatchBinaryTest, TheSheetAloneOnStandardOutputIsWhatAnalyseReads) {
  Outcome sheet = Run("data/SPLD7.PAR --sheet -", kEpoch);
  ASSERT_EQ(sheet.status, 0) << sheet.err;
  const std::string header =
      "run,CUTTING SPEED,FEED RATE,DEPTH OF CUT,NOSE RADIUS,COOLANT,y1,y2,y3\n";
  EXPECT_EQ(sheet.out.rfind(header, 0), 0u) << sheet.out.substr(0, 80);
  // One header line and the eight runs of the L8, each ended by a line feed.
  EXPECT_EQ(std::count(sheet.out.begin(), sheet.out.end(), '\n'), 9);
  Put(start_ / "spld7.csv", sheet.out);
  Outcome analysed = Run("analyse spld7.csv --sn smaller --pool C,E --json -");
  ASSERT_EQ(analysed.status, 0) << analysed.err;
  EXPECT_NE(analysed.out.find("\"name\": \"L8\""), std::string::npos);
  // SPLD71.OUT is the first report of this very run. The option's path counts from the start
  // folder and the report's from data, yet both name one file, and the run must refuse it.
  Outcome refused = Run("data/SPLD7.PAR --sheet data/SPLD71.OUT");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err,
            "l8static: --sheet data/SPLD71.OUT would replace the report file SPLD71.OUT\n");
}

TEST_F(BatchBinaryTest, QuietRunAtATerminalNeedsTheBatchForm) {
  // The script is how the option -q reaches the program here, as the session is given just a path
  // to start. With exec the program takes the place of the shell, so the exit status read below is
  // the program's own.
  const fs::path script = start_ / "quiet.sh";
  Put(script, std::string("#!/bin/sh\nexec '") + L8_BINARY + "' -q\n");
  // The script is started as a program, so it needs the execute permission that a newly written
  // file lacks.
  fs::permissions(script, fs::perms::owner_all);
  PtySession pty(script.string(), start_.string());
  EXPECT_TRUE(pty.WaitFor("l8static: --quiet: quiet runs need the batch form", 5))
      << pty.screen();
  EXPECT_EQ(pty.Finish(5), 2);
  EXPECT_EQ(pty.screen().find("STATIC PROBLEMS"), std::string::npos);
}

TEST_F(BatchBinaryTest, ErrorsEndWithTheirStatusAndStandardErrorLines) {
  // A marker for the runs below that name r.json as their output: since they fail, this text must
  // still be there after the loop.
  Put(start_ / "r.json", "earlier\n");
  std::string noisy = ExampleFile("SPLD7.PAR");
  // Turns the last line that begins with 0 into NOISY, two characters giving way to six, so the
  // file goes on with a name where it used to end with a zero.
  noisy.replace(noisy.rfind("\n0"), 2, "\nNOISY");
  Put(start_ / "data" / "NOISY.PAR", noisy);
  Put(start_ / "data" / "NOISY.DAT", ExampleFile("SPLD7.DAT"));
  // With the five characters of data/ the path has 4105 bytes, above the limit of 4096 that the
  // message names.
  const std::string long_path = "data/" + std::string(4100, 'p');
  // Rows that leave out the last value expect a refusal before the dialogue begins, with standard
  // output empty. Several rows sit at the edge of a limit: 253402300800 is one second beyond the
  // last date that is accepted.
  struct Case {
    std::string arguments;
    std::string environment;
    int status;
    std::string err;
    bool transcript = false;  // the run got as far as the dialogue
  } cases[] = {
      {"data/SPLD7.PAR --sn 9", "", 2,
       "l8static: --sn 9: the S/N type is 1 to 5, smaller, larger, nominal, mean or "
       "inverse-mean\n"},
      {"--bogus", "", 2,
       "l8static: --bogus is not an option\n"
       "Run 'l8static --help' to see the command line.\n"},
      {"--nominal 1,1,1,1,1", "", 2,
       "l8static: --nominal is an answer of a batch run: give the PARFILE\n"
       "Run 'l8static --help' to see the command line.\n"},
      {"data/SPLD7.PAR", "SOURCE_DATE_EPOCH=yesterday", 2,
       "l8static: SOURCE_DATE_EPOCH yesterday: not a number of seconds since 1970-01-01 00:00 "
       "UTC\n"},
      // Answers the dialogue does not take, found while the run goes on.
      {"data/SPLD7.PAR -n 1,1,1,1,1,1 --json r.json", "", 2,
       "l8static: --nominal 1,1,1,1,1,1: the design has 5 control factors, so give 5 levels\n",
       true},
      {"data/NOPE.PAR --json r.json", "", 2,
       "l8static: cannot open the file data/NOPE.PAR: No such file or directory\n", true},
      {"data/SPLD7.PAR --data m/none --json r.json", "", 2,
       "l8static: cannot open the file m/none: No such file or directory\n", true},
      // The dialogue would ask for another parameter file: its reason.
      {"data/NOISY.PAR --json r.json", "", 2,
       "l8static: PARFILE data/NOISY.PAR: PARAMETER FILE HAVING MORE DATA ??? (CHAR1$ =NOISY "
       "PROCESS$ =)\n",
       true},
      {long_path, "", 2, "l8static: PARFILE: the path is longer than 4096 bytes\n"},
      {"--data " + long_path + " data/SPLD7.PAR", "", 2,
       "l8static: --data: the path is longer than 4096 bytes\n"},
      {"-g1 --graphics 2 data/SPLD7.PAR", "", 2,
       "l8static: --graphics is given twice\n"
       "Run 'l8static --help' to see the command line.\n"},
      {"data/SPLD7.PAR", "SOURCE_DATE_EPOCH=253402300800", 2,
       "l8static: SOURCE_DATE_EPOCH 253402300800: beyond the last second the run date can show, "
       "253402300799 (9999-12-31 23:59:59 UTC)\n"},
      {"data/SPLD7.PAR --nominal 99999,1,1,1,1", "", 2,
       "l8static: --nominal 99999,1,1,1,1: a level is 0, 1 or 2\n"},
      {"--confirmation-runs 99999999999 data/SPLD7.PAR", "", 2,
       "l8static: --confirmation-runs 99999999999: a whole number from 1 to 1000000\n"},
      {"data/SPLD7.PAR --json - --html -", "", 2,
       "l8static: --json and --html are both '-': only one output can go to standard output\n"
       "Run 'l8static --help' to see the command line.\n"},
      // A fatal stop: too high an error aborts the run (its own outputs are
      // checked below).
      {"data/FILLWT.PAR -s 2 --json aborted.json", "", 1,
       "l8static: the error of the analysis of variance is 48%, too high to go on: additivity "
       "fails\n",
       true},
  };
  for (const Case& c : cases) {
    Outcome run = Run(c.arguments, c.environment);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
    // Checks both directions: output must be there when the row expects a transcript and must be
    // missing when it does not.
    EXPECT_EQ(run.out.empty(), !c.transcript) << c.arguments;
  }
  // No run above ended normally: the earlier document is still there.
  EXPECT_EQ(Get(start_ / "r.json"), "earlier\n");
}

TEST_F(BatchBinaryTest, OutputThatCannotBeWrittenEndsWithStatusTwo) {
  fs::create_directory(start_ / "adir");
  // Standard output closed: the document would be lost unseen.
  const std::string closed = "cd '" + start_.string() + "' && " + kEpoch + " '" + L8_BINARY +
                             "' data/SPLD7.PAR --json - < /dev/null >&- 2> err.txt";
  // Run cannot serve here because it always sends standard output to a file, while this command
  // closes it with >&-. The relative err.txt lands in the start folder thanks to the cd in front.
  const int status = std::system(closed.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
  EXPECT_EQ(Get(start_ / "err.txt"),
            "l8static: cannot write to standard output: Bad file descriptor\n");
  // The same folder with and without a slash at the end. The message has to repeat the path as it
  // was typed.
  const struct {
    std::string arguments;
    std::string err;
  } cases[] = {
      {"data/SPLD7.PAR --quiet --json adir/", "l8static: cannot write adir/: it is a folder\n"},
      {"data/SPLD7.PAR --quiet --html adir", "l8static: cannot write adir: it is a folder\n"},
  };
  for (const auto& c : cases) {
    Outcome run = Run(c.arguments, kEpoch);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
  }
  // The folder must still be empty, so a refused output leaves no file inside it, not even a
  // temporary one.
  EXPECT_EQ(std::distance(fs::directory_iterator(start_ / "adir"), fs::directory_iterator()), 0);
}

// A text with `from` replaced by `to` (which must be there).
std::string With(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // EXPECT_NE records a failure but lets the test go on, and replace would throw for a position
  // that was not found. Just the first match is replaced, so a short text such as 1.53 changes a
  // single reading.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_F(BatchBinaryTest, FatalStopsSayWhyOnStandardErrorWhenTheTranscriptIsOff) {
  const std::string par = ExampleFile("SPLD7.PAR");
  const std::string dat = ExampleFile("SPLD7.DAT");
  // The end of the example parameter file, with its CR LF line ends. Cases put a noise factor in
  // place of the 0: NOISE followed by 4, for example, gives the count that the message calls too
  // many for 5 control factors.
  const std::string last = "FLOOD\r\n0\r\n";
  // An empty par or dat means that no such file is written. FILLWT uses the files from SetUp, and
  // FEW, NOISY and COLUMN need no measurement file because the parameter file already stops them.
  // In MIX one reading becomes -1.53 while another is 2.78, so the data lie on both sides of 0.
  struct Case {
    const char* base;
    std::string par;
    std::string dat;
    std::string options;
    std::string reason;  // the end of the one line on standard error
  } cases[] = {
      {"FEW", With(par, "\r\n5\r\n", "\r\n4\r\n"), "", "",
       "FEW.PAR: the number of control factors is 4, but 5 to 7 are allowed"},
      {"NOISY", With(par, last, "FLOOD\r\nNOISE\r\n4\r\n"), "", "",
       "NOISY.PAR: 4 noise factors are too many for 5 control factors"},
      {"COLUMN", With(par, last, "FLOOD\r\nNOISE\r\n1\r\nN\r\n-2\r\n2\r\nA\r\nB\r\n"), "",
       "", "COLUMN.PAR: the column of noise factor 1 is -2, not a column of the array"},
      {"COUNT", par, With(dat, "3, 0", "2.5, 0"), "",
       "COUNT.DAT: the number of observations per experiment is 2.5, not a whole number from 1 "
       "up"},
      {"TEXT", par, With(dat, "1.53", "1.5x"), "",
       "TEXT.DAT: observation 2 of experiment 1 is not a number: \"1.5x\""},
      {"MIX", par, With(dat, "1.53", "-1.53"), "",
       "MIX.DAT: the data are inconsistent with the S/N characteristic smaller-the-better: the "
       "measured values, from -1.53 to 2.78, lie on both sides of the ideal value 0"},
      {"EXTRA", par, With(dat, "1.63", "1.63, 1.60"), "",
       "EXTRA.DAT line 4 holds 4 values, but experiment 1 takes 3"},
      {"FILLWT", "", "", "-s 2",
       "the error of the analysis of variance is 48%, too high to go on: additivity fails"},
  };
  for (const Case& c : cases) {
    const std::string base = c.base;
    if (!c.par.empty()) Put(start_ / "data" / (base + ".PAR"), c.par);
    if (!c.dat.empty()) Put(start_ / "data" / (base + ".DAT"), c.dat);
    // Both ways of turning the transcript off must give the same status and the same single line.
    for (const char* silent : {"-q", "--json -"}) {
      const std::string what = base + " " + silent;
      Outcome run = Run(std::string(silent) + " data/" + base + ".PAR " + c.options);
      EXPECT_EQ(run.status, 1) << what;
      // The console lines of the stop are off with the transcript.
      if (std::string(silent) == "-q") {
        // Asked of -q alone: with --json - standard output belongs to the document, so it need not
        // be empty.
        EXPECT_EQ(run.out, "") << what;
      }
      EXPECT_EQ(run.err.rfind("l8static: ", 0), 0u) << what << ": " << run.err;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << what << ": " << run.err;
      const std::string tail = c.reason + "\n";
      // The sizes are compared first because the subtraction would wrap round if the error text
      // were shorter than the reason. The tail includes the line feed, so nothing may follow the
      // reason, while the words before it, such as the path, are left open.
      EXPECT_TRUE(run.err.size() >= tail.size() &&
                  run.err.compare(run.err.size() - tail.size(), tail.size(), tail) == 0)
          << what << ": " << run.err;
    }
  }
}

// A run that too high an error aborts (status 1), and one whose interval
// in the characteristic's units overflows a double (status 0), both write
// their document, page and plot; the first says what it did not compute,
// the second which interval is null and why.
TEST_F(BatchBinaryTest, AbortedAndOverflowingRunsStillWriteTheirOutputs) {
  // SetUp copies just the SPLD7 and FILLWT problems, so this test brings its own third one.
  for (const char* name : {"RESIST.PAR", "RESIST.DAT"}) {
    Put(start_ / "data" / name, ExampleFile(name));
  }
  // Begins with a space because it is appended directly to the arguments of a case.
  const std::string outputs = " --json r.json --html r.html --effects-svg r.svg -q";
  struct Case {
    std::string arguments;
    int status;
  } cases[] = {
      {"data/FILLWT.PAR -s 2" + outputs, 1},
      {"data/RESIST.PAR -s 3 --confidence 0.9999" + outputs, 0},
  };
  for (const Case& c : cases) {
    // Clears what the case before wrote, so the checks below cannot pass on old files. Removing a
    // file that is not there is no error.
    for (const char* file : {"r.json", "r.html", "r.svg"}) fs::remove(start_ / file);
    Outcome run = Run(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    if (c.status == 0) {
      EXPECT_EQ(run.err, "") << c.arguments;
    }
    // A missing or empty document makes parse throw, which fails the test at this point.
    const nlohmann::json doc = nlohmann::json::parse(Get(start_ / "r.json"));
    EXPECT_EQ(doc["aborted"], c.status == 1) << c.arguments;
    EXPECT_NE(Get(start_ / "r.html").find("</html>"), std::string::npos) << c.arguments;
    EXPECT_NE(Get(start_ / "r.svg").find("</svg>"), std::string::npos) << c.arguments;
    if (c.status == 1) {
      EXPECT_TRUE(doc["optimum"].is_null());
      EXPECT_NE(Get(start_ / "r.html").find("The run was aborted"), std::string::npos);
    } else {
      // A different entry from the top-level optimum that is null after an abort. The document is
      // const, so these lookups add no missing key and rely on the keys being present.
      const nlohmann::json& optimum = doc["statistics"]["optimum"];
      EXPECT_TRUE(optimum["prediction_interval"].is_null());
      // The interval in dB is still given. Just the one in the characteristic's units goes beyond
      // a double, and JSON has no number for infinity, so that one is null and the note gives the
      // reason.
      EXPECT_TRUE(optimum["prediction_interval_db"].is_array());
      EXPECT_NE(optimum["note"].get<std::string>().find("beyond the range of a double"),
                std::string::npos);
    }
  }
}

}  // namespace
}  // namespace l8
