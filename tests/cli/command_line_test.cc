// The command line: no argument runs the dialogue; PARFILE and the batch
// options become the answers; --help and --version answer; usage errors give
// the message and a hint, refused values one line naming option and value.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>

namespace l8 {
namespace {

using Args = std::vector<std::string>;

// The text the command line answers with at once (status 0); none when it
// asks for a run or is refused.
std::optional<std::string> AnswerOf(const Result<CommandLine>& read) {
  // A refused line and a line that asks for a run both give nullopt here, so two such results
  // compare equal. That is why tests assert that the optional holds a text before they look into
  // it. The ok() test comes first because a refused result has no value to look at.
  if (!read.ok() || !read.value().answer) return std::nullopt;
  return read.value().answer->out;
}

// The classic run a command line asks for. REQUIRES: it asks for one.
const CommandLine& RunOf(const Result<CommandLine>& read) {
  static const CommandLine kNone;
  // EXPECT, not ASSERT: the ASSERT macros return without a value and so compile only in a void
  // function. A failure is recorded with the refusal's message and the caller goes on with a
  // default CommandLine.
  EXPECT_TRUE(read.ok() && !read.value().answer) << read.status().message();
  return read.ok() ? read.value() : kNone;
}

TEST(CommandLineTest, HelpVersionAndTheInteractiveRun) {
  const Result<CommandLine> none = ReadCommandLine({});
  ASSERT_TRUE(none.ok());
  // An empty argument list is neither answered nor refused, and without a PARFILE there are no
  // batch answers: this state is what starts the dialogue.
  EXPECT_FALSE(none.value().answer);
  EXPECT_FALSE(none.value().options.batch);
  const std::optional<std::string> help = AnswerOf(ReadCommandLine({"--help"}));
  ASSERT_TRUE(help);
  // Only the first line is compared word for word. The rest of the help is probed with find, so
  // its wording can grow without breaking this test.
  EXPECT_EQ(help->substr(0, help->find('\n')),
            "l8static - Taguchi robust parameter design: plan and analyse any orthogonal array, "
            "or run the classic L8 dialogue");
  EXPECT_NE(help->find("l8static [OPTIONS] PARFILE"), std::string::npos);
  EXPECT_NE(help->find("SOURCE_DATE_EPOCH"), std::string::npos);
  // Both sides are optionals, so this also fails if -h is refused: nullopt never equals the text
  // that was asserted above.
  EXPECT_EQ(AnswerOf(ReadCommandLine({"-h"})), help);
  // --help says what every S/N type means, by each of its names.
  for (const char* name : {"smaller-the-better", "larger-the-better", "nominal-the-best",
                           "4, mean ", "5, inverse-mean ", "adjustment"}) {
    // The numbered entries end in a space, so "4, mean " matches only where the name stands as a
    // whole word after its number, not as the start of a longer one.
    EXPECT_NE(help->find(name), std::string::npos) << name;
  }
  const std::optional<std::string> version = AnswerOf(ReadCommandLine({"--version"}));
  ASSERT_TRUE(version);
  // The version, and the commit after it when built from a git checkout.
  const std::regex kVersionLine("l8static [0-9]+\\.[0-9]+\\.[0-9]+( \\([0-9a-f]{4,}\\))?\n");
  // regex_match has to cover the whole text, unlike regex_search. The closing newline is therefore
  // required, and nothing may follow it.
  EXPECT_TRUE(std::regex_match(*version, kVersionLine)) << *version;
  // The options that write files or silence the transcript need no PARFILE.
  const Result<CommandLine> read =
      ReadCommandLine({"-q", "--json", "out.json", "--confidence", "0.9"});
  ASSERT_TRUE(read.ok() && !read.value().answer);
  const CommandLine& quiet = read.value();
  // Quiet and batch are independent: -q sets the first, only a PARFILE sets the second.
  EXPECT_FALSE(quiet.options.batch);
  EXPECT_TRUE(quiet.options.quiet);
  EXPECT_EQ(quiet.options.json_path, "out.json");
  EXPECT_EQ(quiet.statistics.confidence, 0.9);
}

TEST(CommandLineTest, BatchOptionsBecomeTheAnswers) {
  // Long and short forms are mixed on purpose of coverage, and the PARFILE comes last. The values
  // are checked one by one below, after the reader has turned them into the texts the dialogue
  // would have been given.
  const Result<CommandLine> read = ReadCommandLine(
      {"--sn", "larger", "-g", "-d", "RUN2", "-n", "1,1,2,1,1", "-t", "2,2,2,2,2", "--try",
       "1,2,1,2,1", "--json", "-", "--html", "page.html", "--effects-svg", "plot.svg",
       "--confirmation-runs", "3", "data/sub/SPLD7.PAR"});
  ASSERT_TRUE(read.ok()) << read.status().message();
  const CommandLine& a = read.value();
  ASSERT_TRUE(a.options.batch);
  const BatchAnswers& b = *a.options.batch;
  // The argument after -g is "-d", which is not a whole number, so -g keeps its own default of "1"
  // and -d is still read as an option.
  EXPECT_EQ(b.graphics, "1");
  // The path is held in two ways: split at the last slash into folder "data/sub" and file
  // "SPLD7.PAR", and whole in parameter_path as it was typed.
  EXPECT_EQ(b.parameter_file, "SPLD7.PAR");
  EXPECT_EQ(b.parameter_path, "data/sub/SPLD7.PAR");
  EXPECT_EQ(a.options.folder, "data/sub");
  EXPECT_EQ(b.measurement_file, "RUN2");
  // The name "larger" is stored as the digit the dialogue takes, as text: 2.
  EXPECT_EQ(b.sn_type, "2");
  EXPECT_EQ(b.nominal, "1,1,2,1,1");
  // -t and --try are one option that may be repeated; each use adds a trial set, and the order of
  // the command line is kept.
  EXPECT_EQ(b.trials, (Args{"2,2,2,2,2", "1,2,1,2,1"}));
  EXPECT_EQ(a.options.json_path, "-");
  EXPECT_TRUE(a.options.quiet);  // the JSON alone on standard output
  EXPECT_EQ(a.options.html_path, "page.html");
  EXPECT_EQ(a.options.effects_svg_path, "plot.svg");
  EXPECT_EQ(a.statistics.confirmation_runs, 3);
  // No --confidence was given, so this is the default value.
  EXPECT_EQ(a.statistics.confidence, 0.95);

  // Each row fixes three answers at once. An absent graphics option leaves an empty text, not "1",
  // while an absent S/N type becomes "1". The folder is empty for a bare file name, loses its
  // trailing slash for "/tmp/X.PAR", and stays "/" for "/X", where dropping the slash would turn
  // the root into the current folder.
  struct Case {
    Args args;
    const char* graphics;
    const char* sn;
    const char* folder;
  } cases[] = {
      {{"SPLD7.PAR"}, "", "1", ""},
      {{"--graphics=9", "/tmp/X.PAR"}, "9", "1", "/tmp"},
      {{"--graphics", "X.PAR"}, "1", "1", ""},  // the value only with "="
      {{"-s", "5", "/X"}, "", "5", "/"},
      {{"-s", "mean", "X"}, "", "4", ""},
      // The graphics value: attached, or the next argument when it is a
      // whole number.
      {{"--graphics", "1", "SPLD7.PAR"}, "1", "1", ""},
      {{"--graphics", "9", "X"}, "9", "1", ""},
      {{"-g1", "X.PAR"}, "1", "1", ""},
      {{"-g9", "X.PAR"}, "9", "1", ""},
      {{"-g", "X.PAR"}, "1", "1", ""},
      {{"-g", "12", "X.PAR"}, "12", "1", ""},
      // The S/N names in any case, short and long.
      {{"-s", "SMALLER", "X"}, "", "1", ""},
      {{"--sn", "Smaller-The-Better", "X"}, "", "1", ""},
      {{"--sn", "larger-the-better", "X"}, "", "2", ""},
      {{"--sn", "NOMINAL", "X"}, "", "3", ""},
      {{"--sn", "nominal-the-best", "X"}, "", "3", ""},
      {{"--sn", "Mean", "X"}, "", "4", ""},
      {{"--sn", "inverse-mean", "X"}, "", "5", ""},
      {{"--sn", "INVERSE-MEAN", "X"}, "", "5", ""},
      {{"--sn", "3", "X"}, "", "3", ""},
  };
  for (const Case& c : cases) {
    const Result<CommandLine> read = ReadCommandLine(c.args);
    const CommandLine& answer = RunOf(read);
    // ASSERT guards the dereferences below: without batch answers the optional would be empty.
    ASSERT_TRUE(answer.options.batch) << c.args.back();
    EXPECT_EQ(answer.options.batch->graphics, c.graphics) << c.args.back();
    EXPECT_EQ(answer.options.batch->sn_type, c.sn) << c.args.back();
    EXPECT_EQ(answer.options.folder, c.folder) << c.args.back();
    // Batch answers alone do not silence the transcript; no row here has -q or an output on
    // standard output.
    EXPECT_FALSE(answer.options.quiet);
  }
  // A cluster of flags may end in g: -qg3 is -q -g3.
  for (const char* cluster : {"-qg3", "-qg"}) {
    const Result<CommandLine> read = ReadCommandLine({cluster, "X.PAR"});
    const CommandLine& answer = RunOf(read);
    ASSERT_TRUE(answer.options.batch) << cluster;
    EXPECT_TRUE(answer.options.quiet);
    // Index 3 is the character after "-qg". For "-qg3" it is '3'; for "-qg" it is the terminating
    // zero of the literal, still inside the array and false, so the default "1" is expected.
    EXPECT_EQ(answer.options.batch->graphics, cluster[3] ? "3" : "1");
  }
}

// Lower case, long names, spaces and commas pass through unchanged. Only the parameter file is
// split into folder and name; the path of the data file stays in one piece, as "../m/run 2, final"
// shows.
TEST(CommandLineTest, AnyParameterFileNameIsTakenAsGiven) {
  struct Case {
    Args args;
    const char* folder;
    const char* file;
    const char* data;
  } cases[] = {
      {{"spld7.par"}, "", "spld7.par", ""},
      {{"LONGNAME.PAR"}, "", "LONGNAME.PAR", ""},
      {{"exp/surface_roughness.txt", "-d", "../m/run 2, final"}, "exp",
       "surface_roughness.txt", "../m/run 2, final"},
      {{"A,B.PAR", "--data", "RUN2"}, "", "A,B.PAR", "RUN2"},
  };
  for (const Case& c : cases) {
    const Result<CommandLine> read = ReadCommandLine(c.args);
    const CommandLine& answer = RunOf(read);
    ASSERT_TRUE(answer.options.batch) << c.args[0];
    EXPECT_EQ(answer.options.folder, c.folder) << c.args[0];
    EXPECT_EQ(answer.options.batch->parameter_file, c.file) << c.args[0];
    // Each row puts the PARFILE first, so args[0] is the path as typed, folder included.
    EXPECT_EQ(answer.options.batch->parameter_path, c.args[0]);
    EXPECT_EQ(answer.options.batch->measurement_file, c.data) << c.args[0];
  }
}

TEST(CommandLineTest, AnOutputOnStandardOutputSilencesTheTranscript) {
  // A transcript on the same stream would mix with the output, so "-" turns quiet on without -q.
  // The rule is tried for each option separately, with a PARFILE present.
  for (const char* option : {"--json", "--html", "--effects-svg"}) {
    const Result<CommandLine> read = ReadCommandLine({option, "-", "X.PAR"});
    EXPECT_TRUE(RunOf(read).options.quiet) << option;
  }
}

TEST(CommandLineTest, TheSheetIsAnOutputOfABatchRun) {
  const Result<CommandLine> a = ReadCommandLine({"--sheet", "out/s.csv", "X.PAR"});
  EXPECT_EQ(RunOf(a).options.sheet_path, "out/s.csv");
  // A sheet written to a named file leaves standard output free, so the transcript stays.
  EXPECT_FALSE(RunOf(a).options.quiet);
  const Result<CommandLine> piped = ReadCommandLine({"--sheet", "-", "X.PAR"});
  EXPECT_TRUE(RunOf(piped).options.quiet);  // the sheet alone on standard output
  // The leading newline ends the message line, because the hint is joined directly to the message
  // in the comparison below.
  const char* hint = "\nRun 'l8static --help' to see the command line.\n";
  // The last row shows that /dev/stdout counts as '-': it clashes with --json - and is reported
  // under that name, not as the path that was typed.
  const struct {
    Args args;
    std::string err;
  } refused[] = {
      {{"--sheet", "s.csv"}, "l8static: --sheet is an option of a batch run: give the PARFILE"},
      {{"--sheet", "", "X.PAR"}, "l8static: --sheet needs a value"},
      {{"--json", "-", "--sheet", "/dev/stdout", "X.PAR"},
       "l8static: --json and --sheet are both '-': only one output can go to standard output"},
  };
  for (const auto& c : refused) {
    // The input is declared not to be a terminal, so the rule against a quiet dialogue at a
    // terminal cannot be what refuses these lines.
    const Result<CommandLine> read = ReadCommandLine(c.args, /*input_is_terminal=*/false);
    EXPECT_EQ(read.status().exit_status(), 2);
    EXPECT_EQ(FailureText(read.status()), c.err + hint);
  }
}

TEST(CommandLineTest, QuietRunsAtATerminalNeedTheBatchForm) {
  const std::string why =
      ": quiet runs need the batch form (l8static [OPTIONS] PARFILE); at a terminal the "
      "dialogue's questions would not be shown\nRun 'l8static --help' to see the command line.\n";
  // The refusal names whatever made the run quiet: -q by its long name, an output by its option
  // followed by " -". Three things together lead to it: a quiet run, no PARFILE and a terminal.
  // The last three rows each take one of them away, and the run is accepted.
  struct Case {
    Args args;
    bool terminal;
    const char* refused;  // the option named, or nullptr when the run goes on
  } cases[] = {
      {{"-q"}, true, "--quiet"},
      {{"--quiet", "--json", "r.json"}, true, "--quiet"},
      {{"--json", "-"}, true, "--json -"},
      {{"--effects-svg", "-"}, true, "--effects-svg -"},
      {{"-q", "X.PAR"}, true, nullptr},
      {{"-q"}, false, nullptr},
      {{"--json", "r.json"}, true, nullptr},
  };
  for (const Case& c : cases) {
    const Result<CommandLine> read = ReadCommandLine(c.args, c.terminal);
    // The terminal flag is part of the failure text because "-q" appears with both values, once
    // refused and once accepted.
    EXPECT_EQ(read.ok(), c.refused == nullptr) << c.args[0] << c.terminal;
    // An accepted line has no failure to compare, so the checks below are for refused rows only.
    if (c.refused == nullptr) continue;
    EXPECT_EQ(read.status().exit_status(), 2);
    EXPECT_EQ(FailureText(read.status()), "l8static: " + std::string(c.refused) + why);
  }
}

TEST(CommandLineTest, RefusedValuesAndUsageErrors) {
  const char* hint = "Run 'l8static --help' to see the command line.";
  // Two kinds of refusal share exit status 2. A line put together wrongly gets the hint as well; a
  // value that is out of range or malformed gets its own line only. "--graphics 99999" shows the
  // order of the steps: the digits are first taken as the value of the option, then refused for
  // their range, instead of being read as a PARFILE. The count 99999999999 does not fit in 32 bits
  // and has to be refused, not wrapped.
  struct Case {
    Args args;
    const char* message;  // the first (or only) line on standard error
    bool usage;           // a usage hint line follows
  } cases[] = {
      {{"-x"}, "l8static: -x is not an option", true},
      {{"A.PAR", "B.PAR"}, "l8static: B.PAR is an argument too many", true},
      {{"X.PAR", "--json"}, "l8static: --json needs a value", true},
      {{"--sn", "2"}, "l8static: --sn is an answer of a batch run: give the PARFILE", true},
      {{"-n", "1,1,1,1,1"}, "l8static: --nominal is an answer of a batch run: give the PARFILE",
       true},
      {{"-g"}, "l8static: --graphics is an answer of a batch run: give the PARFILE", true},
      {{"-t", "1,1,1,1,1", "X.PAR"},
       "l8static: --try needs --nominal: a trial set is predicted against the nominal set", true},
      {{"--sn", "6", "X.PAR"},
       "l8static: --sn 6: the S/N type is 1 to 5, smaller, larger, nominal, mean or inverse-mean",
       false},
      {{"--sn", "0", "X.PAR"},
       "l8static: --sn 0: the S/N type is 1 to 5, smaller, larger, nominal, mean or inverse-mean",
       false},
      {{"--sn", "smaller-the-best", "X.PAR"},
       "l8static: --sn smaller-the-best: the S/N type is 1 to 5, smaller, larger, nominal, mean "
       "or inverse-mean",
       false},
      {{"--graphics=abc", "X.PAR"},
       "l8static: --graphics=abc: the graphics answer is a whole number from -32768 to 32767 (1 "
       "for the plot)",
       false},
      {{"--graphics", "99999", "X.PAR"},
       "l8static: --graphics=99999: the graphics answer is a whole number from -32768 to 32767 "
       "(1 for the plot)",
       false},
      // A repeated graphics option, in any of its forms.
      {{"-g", "-g", "X.PAR"}, "l8static: --graphics is given twice", true},
      {{"-g1", "--graphics=2", "X.PAR"}, "l8static: --graphics is given twice",
       true},
      {{"-n", "99999,1,1,1,1", "X.PAR"}, "l8static: --nominal 99999,1,1,1,1: a level is 0, 1 or 2",
       false},
      {{"--confirmation-runs", "99999999999"},
       "l8static: --confirmation-runs 99999999999: a whole number from 1 to 1000000", false},
      {{"--confirmation-runs", "1000001"},
       "l8static: --confirmation-runs 1000001: a whole number from 1 to 1000000", false},
      // Outputs: one at most on standard output, no empty path.
      {{"--json", "-", "--effects-svg", "-", "X.PAR"},
       "l8static: --json and --effects-svg are both '-': only one output can go to standard "
       "output",
       true},
      {{"--html", "-", "--effects-svg", "-"},
       "l8static: --html and --effects-svg are both '-': only one output can go to standard "
       "output",
       true},
      {{"--json", ""}, "l8static: --json needs a value", true},
      {{"--html", "", "X.PAR"}, "l8static: --html needs a value", true},
      {{""}, "l8static: PARFILE: the path is empty", false},
      {{"-d", "", "X.PAR"}, "l8static: --data needs a value", true},
      // A path too long to be one is named by its option, not repeated.
      {{std::string(4097, 'a')}, "l8static: PARFILE: the path is longer than 4096 bytes", false},
      {{"-d", std::string(4097, 'a'), "X.PAR"},
       "l8static: --data: the path is longer than 4096 bytes", false},
      {{"-n", "1,1,1,1", "X.PAR"},
       "l8static: --nominal 1,1,1,1: give 5 to 7 levels (one per control factor) separated by "
       "commas",
       false},
      {{"-n", "1,1,3,1,1", "X.PAR"}, "l8static: --nominal 1,1,3,1,1: a level is 0, 1 or 2", false},
      {{"-n", "1,1,a,1,1", "X.PAR"},
       "l8static: --nominal 1,1,a,1,1: give 5 to 7 levels (one per control factor) separated by "
       "commas",
       false},
      {{"-n", "1,1,1,1,1", "-t", "0,0,0,0,2", "X.PAR"},
       "l8static: --try 0,0,0,0,2: the first four levels are all 0, which would end the dialogue",
       false},
      {{"dir/"}, "l8static: PARFILE dir/: names a folder, not a parameter file", false},
      {{"--confidence", "1"}, "l8static: --confidence 1: the confidence lies strictly between 0 and 1",
       false},
      {{"--confidence", "0.9x"},
       "l8static: --confidence 0.9x: the confidence lies strictly between 0 and 1", false},
      {{"--confirmation-runs", "0"},
       "l8static: --confirmation-runs 0: a whole number from 1 to 1000000", false},
      {{"--confirmation-runs", "2.5"},
       "l8static: --confirmation-runs 2.5: a whole number from 1 to 1000000", false},
  };
  for (const Case& c : cases) {
    const Result<CommandLine> read = ReadCommandLine(c.args);
    EXPECT_FALSE(read.ok()) << c.message;
    // The status is the same for both kinds of refusal, so a calling script cannot tell them apart
    // by it.
    EXPECT_EQ(read.status().exit_status(), 2) << c.message;
    // The parentheses matter: + binds tighter than ?:, so without them the whole sum would become
    // the condition. The newline is a std::string because two char pointers cannot be added.
    const std::string expected = std::string(c.message) + "\n" + (c.usage ? hint + std::string("\n") : "");
    // The full text is compared, so an extra or missing hint line fails as surely as a wrong
    // message.
    EXPECT_EQ(FailureText(read.status()), expected);
  }
}

TEST(CommandLineTest, JsonOnStandardOutputByAnyNameSilencesTheTranscript) {
  // The first four paths all name file descriptor 1, so they have to act as "-" does. /dev/stderr
  // is descriptor 2 and leaves standard output to the transcript, as an ordinary file does.
  const struct {
    const char* path;
    bool quiet;
  } cases[] = {
      {"-", true},          {"/dev/stdout", true}, {"/dev/fd/1", true},
      {"/proc/self/fd/1", true}, {"/dev/stderr", false}, {"out.json", false},
  };
  for (const auto& c : cases) {
    // There is no PARFILE here and the terminal argument is left at its default. That a quiet
    // dialogue is accepted shows that the default stands for input that is not a terminal.
    const Result<CommandLine> read = ReadCommandLine({"--json", c.path});
    EXPECT_EQ(RunOf(read).options.quiet, c.quiet) << c.path;
  }
}

}  // namespace
}  // namespace l8
