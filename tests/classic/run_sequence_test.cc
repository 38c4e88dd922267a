// Whole runs through the scripted console: the banner, the dialogues and
// their re-ask rules, the report headers, the listing and the exit statuses.
#include "classic/run_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "classic/console_session.h"
#include "platform/clock.h"
#include "support/run_harness.h"
#include "support/sample_files.h"

namespace l8 {
namespace {

// Plays whole runs of the program against a scripted console, files in memory and a clock with set
// readings, then examines the transcript, the reports and the exit status. Answers are used up in
// the order of the questions, so each list must fit the dialogue it drives; one answer too few
// ends the run with status 2. The checks mostly find one known line with Find and compare its
// neighbours by their distance from it, so an added or dropped console line breaks them.
const char kRunHeader[] =
    "TAGUCHI METHOD. L8 EXPT.. SMALLER-THE-BETTER ..QARV..10-23-95 14:05//TEST//";

std::map<std::string, std::string> TestFiles() {
  return {{"TEST.PAR", PlatingParameterFile()}, {"TEST.DAT", RoughnessMeasurementFile()}};
}

// Answers to every question of a smaller-the-better run of TEST.PAR, the
// settings dialogue ended at once.
std::vector<std::string> TestAnswers() {
  // In order: no graphics, the parameter file, the default measurement file, the S/N choice, one
  // settings line and the zeros that end the dialogue. The last two hold five numbers because the
  // sample has five control factors.
  return {"", "TEST.PAR", "", "1", "1,1,1,1,1", "0,0,0,0,0"};
}

// Index of the first console line equal to `line`, or -1.
int Find(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i) {
    if (lines[i] == line) return i;
  }
  // Callers that go on to index neighbouring lines assert a result above 0 first, which stops them
  // on -1 too.
  return -1;
}

TEST(RunSequenceTest, BannerAndDialoguesOfAWholeRun) {
  ScriptedRun run = RunScripted(TestFiles(), TestAnswers());
  std::vector<std::string> lines = run.console->Lines();
  // A typed answer stands behind the question mark on the same line, and an empty one leaves "? ".
  // The default measurement file takes its name from the parameter file just given, hence TEST.DAT
  // and not SPLD7.DAT.
  const std::vector<std::string> opening = {
      "  STATIC PROBLEMS using L8 ORTHOGONAL ARRAY",
      "  =========================================",
      "",
      "  THIS IS VERSION /RB7QMX4/ - RELEASE   OCT 1995    TODAY 10-23-95",
      " ",
      "",
      "  WITH          OR     WITHOUT GRAPHICAL OUTPUT?",
      "  1             OR   <CR> OR <ENTER> OR (DEFAULT) 0     ",
      "? ",
      "  TYPE THE FILENAME.EXT  WHICH CONTAINS PARAMETER DATA",
      "  <CR> TO READ FROM THE DEFAULT FILE 'SPLD7.PAR' ",
      "? TEST.PAR",
      "  TYPE THE FILENAME.EXT  WHICH CONTAINS MEASURED  DATA",
      "  <CR> TO READ FROM THE DEFAULT FILE 'TEST.DAT'",
      "? ",
      "PLATING THICKNESS STUDY",
      "",
      " REQUEST FROM USER HIS CHOICE OF SNRATIO",
      " (1) SMALLER-THE-BETTER  (2) LARGER-THE-BETTER (3) NOMINAL-THE-BEST ",
      "     TYPE --> 1 (DEFAULT)    TYPE --> 2            TYPE --> 3           ",
      "",
      " (4) MEAN OR AVEARGE  ",
      "     TYPE --> 4",
      "? 1",
      kRunHeader,
      "===============================================",
      "PLATING THICKNESS STUDY",
      ""};
  // Guards the indexing in the loop. Only the opening is compared, because the lines after it
  // depend on the analysis.
  ASSERT_GE(lines.size(), opening.size());
  for (std::size_t i = 0; i < opening.size(); ++i) {
    EXPECT_EQ(Visible(lines[i]), Visible(opening[i])) << "console line " << i + 1;
  }
  EXPECT_EQ(run.exit_status, 0);

  // TEST8.OUT is missing from the list on purpose: the run creates it but does not announce it.
  const std::vector<std::string> listing = {
      " ",
      " YOUR OUTPUT FILES ARE :- ",
      "                             TEST1.OUT",
      "                             TEST2.OUT",
      "                             TEST3.OUT",
      "                             TEST4.OUT",
      "                             TEST5.OUT",
      "                             TEST6.OUT",
      "                             TEST7.OUT",
      "                             TEST9.OUT",
      "                                 |",
      "                                 |",
      "                                 APPENDED FILE NUMBERS",
      " "};
  int at = Find(lines, " YOUR OUTPUT FILES ARE :- ");
  ASSERT_GT(at, 0);
  // Starts one line before the title, since the listing opens with a line of one blank; the
  // assertion above keeps that index valid.
  const std::vector<std::string> tail(lines.begin() + at - 1, lines.end());
  // The exact size shows that nothing else is printed after the listing. The contact lines are
  // counted but their text is not compared.
  ASSERT_EQ(tail.size(), listing.size() + 6);  // the five contact lines and ""
  for (std::size_t i = 0; i < listing.size(); ++i) {
    EXPECT_EQ(Visible(tail[i]), Visible(listing[i])) << "listing line " << i + 1;
  }
  EXPECT_EQ(tail.back(), "");
}

TEST(RunSequenceTest, ReportFilesAndTheirHeaderBlocks) {
  ScriptedRun run = RunScripted(TestFiles(), TestAnswers());
  const std::vector<std::string> block = {"", kRunHeader, "", "PLATING THICKNESS STUDY", ""};
  // File 8 is left out here because it carries no header block; it is checked on its own below.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 9}) {
    std::string name = "TEST" + std::to_string(n) + ".OUT";
    std::vector<std::string> lines = ReportLines(*run.files, name);
    ASSERT_GE(lines.size(), block.size()) << name;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), block) << name;
  }
  ASSERT_TRUE(run.files->Exists("TEST8.OUT"));
  EXPECT_EQ(run.files->Contents("TEST8.OUT").find(kRunHeader), std::string::npos);
  // The files are opened in the channel order 1 to 6, 8, 9, 7.
  std::vector<std::string> writes;
  for (const std::string& open : run.files->opens()) {
    if (open.rfind("write ", 0) == 0 && open.find(".OUT") != std::string::npos) {
      writes.push_back(open.substr(6));
    }
  }
  ASSERT_GE(writes.size(), 9u);
  // Only the first nine writes count, so a report opened for writing again later in a run would
  // not disturb the order check.
  EXPECT_EQ(std::vector<std::string>(writes.begin(), writes.begin() + 9),
            (std::vector<std::string>{"TEST1.OUT", "TEST2.OUT", "TEST3.OUT", "TEST4.OUT",
                                      "TEST5.OUT", "TEST6.OUT", "TEST8.OUT", "TEST9.OUT",
                                      "TEST7.OUT"}));
}

TEST(RunSequenceTest, FileNamesFromTheDialogues) {
  // The cases fix the naming rules. A name without the exact ending .PAR is cut to seven
  // characters and gets it, so EXPERIMENT becomes EXPERIM.PAR. The ending is matched by case:
  // abc.par has seven characters and becomes abc.par.PAR. An empty second answer follows the cut
  // name, so MEASUREMENTS leads to MEASURE.DAT.
  struct Case {
    std::string parameter_answer;
    std::string measurement_answer;
    std::string parameter_file;
    std::string measurement_file;
  } cases[] = {
      {"", "", "SPLD7.PAR", "SPLD7.DAT"},
      {"TEST.PAR", "", "TEST.PAR", "TEST.DAT"},
      {"EXPERIMENT", "RUN2", "EXPERIM.PAR", "RUN2.DAT"},
      {"A.DAT", "RUN2.DAT", "A.DAT.PAR", "RUN2.DAT"},
      {"abc.par", "run2.dat", "abc.par.PAR", "run2.dat.DAT"},
      {"ABCDEFG.PAR", "X", "ABCDEFG.PAR", "X.DAT"},
      {"MEASUREMENTS", "", "MEASURE.PAR", "MEASURE.DAT"},
  };
  for (const Case& c : cases) {
    // The files exist only under the expected names, so a name built differently also fails to
    // open.
    std::map<std::string, std::string> files = {
        {c.parameter_file, PlatingParameterFile()},
        {c.measurement_file, RoughnessMeasurementFile()}};
    ScriptedRun run = RunScripted(
        files, {"", c.parameter_answer, c.measurement_answer, "1", "1,1,1,1,1", "0,0,0,0,0"});
    std::vector<std::string> reads;
    for (const std::string& open : run.files->opens()) {
      // The replay reads the reports back, so .OUT files are dropped to leave just the two inputs,
      // in the order they were read.
      if (open.rfind("read ", 0) == 0 && open.find(".OUT") == std::string::npos) {
        reads.push_back(open.substr(5));
      }
    }
    EXPECT_EQ(reads, (std::vector<std::string>{c.parameter_file, c.measurement_file}))
        << "answer " << c.parameter_answer;
  }
}

TEST(RunSequenceTest, TooLongParameterNameIsAskedAgain) {
  // ABCDEFGH has eight letters before its ending, one more than allowed. With .PAR typed the name
  // is refused and not shortened, unlike a long name without an ending.
  ScriptedRun run = RunScripted(TestFiles(), {"", "ABCDEFGH.PAR", "TEST.PAR", "", "1",
                                              "1,1,1,1,1", "0,0,0,0,0"});
  std::vector<std::string> lines = run.console->Lines();
  int refused = Find(lines, "? ABCDEFGH.PAR");
  ASSERT_GT(refused, 0);
  EXPECT_EQ(lines[refused + 1], " FILENAME TOO LONG, ONLY ???????.PAR ALLOWED ");
  EXPECT_EQ(lines[refused + 2], "  TYPE THE FILENAME.EXT  WHICH CONTAINS PARAMETER DATA");
  // The repeated question takes two lines, at +2 and +3, so the next answer is at +4.
  EXPECT_EQ(lines[refused + 4], "? TEST.PAR");
}

TEST(RunSequenceTest, RefusedNoiseKeywordAsksForTheParameterFileAgain) {
  std::string bad = PlatingParameterFile();
  // Only the case of the keyword changes, and its length stays the same, so the rest of the file
  // is untouched.
  bad.replace(bad.find("NOISE"), 5, "Noise");
  std::map<std::string, std::string> files = TestFiles();
  files["BAD.PAR"] = bad;
  // The graphics question is not repeated after the refusal: one empty answer comes before BAD.PAR
  // and none between the two file names.
  ScriptedRun run = RunScripted(files, {"", "BAD.PAR", "TEST.PAR", "", "1", "1,1,1,1,1",
                                        "0,0,0,0,0"});
  std::vector<std::string> lines = run.console->Lines();
  int refused = Find(lines, " PARAMETER FILE HAVING MORE DATA ???");
  ASSERT_GT(refused, 0);
  EXPECT_EQ(lines[refused + 1], "  TYPE THE FILENAME.EXT  WHICH CONTAINS PARAMETER DATA");
  EXPECT_EQ(lines[refused + 3], "? TEST.PAR");
  EXPECT_TRUE(run.files->Exists("TEST1.OUT"));
  // Reports take their names from the accepted file, so the refused name must leave no trace.
  EXPECT_FALSE(run.files->Exists("BAD1.OUT"));
}

// A parameter file of `count` control factors (column c named F<c>, levels
// L<c>A and L<c>B), then `tail`, one item per line.
std::string FactorsFile(int count, const std::vector<std::string>& tail) {
  std::vector<std::string> items = {"RE-ASK STUDY", std::to_string(count)};
  // Each factor adds five items; factor 3 gives C, F3, 2, L3A and L3B.
  for (int c = 1; c <= count; ++c) {
    const std::string n = std::to_string(c);
    items.insert(items.end(), {std::string(1, static_cast<char>('A' + c - 1)), "F" + n, "2",
                               "L" + n + "A", "L" + n + "B"});
  }
  items.insert(items.end(), tail.begin(), tail.end());
  std::string text;
  for (const std::string& item : items) text += item + "\r\n";
  return text;
}

TEST(RunSequenceTest, NothingOfARefusedParameterFileSurvivesTheReAsk) {
  // The name, the units, the counts and eight runs of roughness values, the
  // first `per_run` of each.
  auto measurements = [](const std::string& counts, std::size_t per_run) {
    // A run's row is cut to `per_run` values, which must agree with the first number in `counts`.
    // With "2, 0" and 2, the first row becomes "1.2, 1.4".
    const char* rows[8][3] = {{"1.2", "1.4", "1.3"}, {"2.1", "1.9", "2.0"}, {"0.9", "1.1", "1.0"},
                              {"1.6", "1.5", "1.7"}, {"1.8", "2.0", "1.9"}, {"1.1", "1.0", "1.2"},
                              {"1.4", "1.6", "1.5"}, {"1.3", "1.2", "1.4"}};
    std::string text = "WEAR\r\nMM\r\n" + counts + "\r\n";
    for (const auto& row : rows) {
      for (std::size_t k = 0; k < per_run; ++k) text += std::string(k ? ", " : "") + row[k];
      text += "\r\n";
    }
    return text;
  };
  // In each case the refused file has one factor more than the file used. In the first, the
  // leftover seventh factor would sit in column 7, exactly where the new file puts its noise
  // factor, so stale data there would show in the reports.
  struct Case {
    const char* what;
    std::string refused;  // read first: its noise keyword is refused
    std::string used;     // read after the re-ask
    std::string data;
    // One number for each control factor of the file used, as in the line of zeros below.
    std::string settings;  // a settings line
    std::string zeros;     // the line of zeros that ends the dialogue
  } cases[] = {
      {"7 factors, then 6 with a noise factor in column 7",
       FactorsFile(7, {"Noise"}),
       FactorsFile(6, {"NOISE", "1", "HUMIDITY", "7", "2", "DRY", "WET"}),
       measurements("2, 0", 2), "1,1,1,1,1,1", "0,0,0,0,0,0"},
      {"6 factors, then 5", FactorsFile(6, {"X"}), FactorsFile(5, {"0"}),
       measurements("3, 0", 3), "1,1,1,1,1", "0,0,0,0,0"},
  };
  for (const Case& c : cases) {
    const std::map<std::string, std::string> files = {
        {"OLD.PAR", c.refused}, {"NEW.PAR", c.used}, {"NEW.DAT", c.data}};
    ScriptedRun reasked =
        RunScripted(files, {"", "OLD.PAR", "NEW.PAR", "", "1", c.settings, c.zeros});
    // The reference run has the same files and answers except for the answer OLD.PAR, so a
    // difference between the reports can only come from reading the refused file.
    ScriptedRun direct = RunScripted(files, {"", "NEW.PAR", "", "1", c.settings, c.zeros});
    ASSERT_EQ(direct.exit_status, 0) << c.what;
    EXPECT_EQ(reasked.exit_status, 0) << c.what;
    // Without this the comparison would prove nothing, as a run that accepted OLD.PAR would not
    // have been asked again.
    EXPECT_GE(Find(reasked.console->Lines(), " PARAMETER FILE HAVING MORE DATA ???"), 0);
    // Every report is the same as when the refused file was never read.
    for (int n = 1; n <= 9; ++n) {
      const std::string name = "NEW" + std::to_string(n) + ".OUT";
      const std::vector<std::string> expected = ReportLines(*direct.files, name);
      const std::vector<std::string> actual = ReportLines(*reasked.files, name);
      EXPECT_EQ(actual.size(), expected.size()) << c.what << ": " << name;
      // Stops at the shorter report; a difference in length has been recorded just above and must
      // not lead to reading past the end.
      for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
        EXPECT_EQ(Visible(actual[i]), Visible(expected[i]))
            << c.what << ": " << name << " line " << i + 1;
      }
    }
  }
}

TEST(RunSequenceTest, TracedRunEchoesTheInputFilesAndWritesTheSameReports) {
  ScriptedRun plain = RunScripted(TestFiles(), TestAnswers());
  FixedClock clock(FixedReading());
  // The fixed clock gives the date and time that the plain run also prints, so the headers agree
  // and the reports can be compared byte for byte.
  ScriptedRun traced = RunScripted(TestFiles(), TestAnswers(), clock, /*trace=*/true);
  ASSERT_EQ(traced.exit_status, 0);
  for (int n = 1; n <= 9; ++n) {
    const std::string name = "TEST" + std::to_string(n) + ".OUT";
    EXPECT_EQ(traced.files->Contents(name), plain.files->Contents(name)) << name;
  }
  const std::vector<std::string> lines = traced.console->Lines();
  // The parameter file: one echo line per item, between its answer and the
  // next question.
  const int parameter = Find(lines, "? TEST.PAR");
  const int measured = Find(lines, "  TYPE THE FILENAME.EXT  WHICH CONTAINS MEASURED  DATA");
  ASSERT_GT(parameter, 0);
  // Counts the lines strictly between the answer and the next question.
  EXPECT_EQ(measured - parameter - 1, 33);
  const std::vector<std::string> head = {
      "PLATING THICKNESS STUDY",
      " 5                 !NUMBER OF CONTROL FACTORS",
      "A                  ! CHARACTER REPRESENTING CONTROL FACTOR  1 ",
      "  BATH TEMP        ! NAME OF CONTROL FACTOR  1 ",
      " 2                 ! NUMBER OF LEVELS OF CONTROL FACTOR  1 ",
      "LOW                ! NAME OF LEVEL  1  OF CONTROL FACTOR  1 "};
  for (std::size_t i = 0; i < head.size(); ++i) {
    // Uses at() because only the position of the first line has been asserted; a transcript that
    // is too short then throws instead of being read past its end.
    EXPECT_EQ(Visible(lines.at(parameter + 1 + i)), Visible(head[i]));
  }
  EXPECT_EQ(lines.at(measured - 1),
            "NIGHT              ! NAME OF NOISE LEVEL  2  OF NOISE FACTOR  6 ");
  // The measurement file: its header after the S/N choice, then the data
  // phase framed by its two banners, the counts echo instead of the summary
  // line, and every value on the console.
  const int header = Find(lines, "TAGUCHI METHOD. L8 EXPT.. SMALLER-THE-BETTER ..QARV..10-23-95 14:05//TEST//");
  // Keeps the three lines before the header within the transcript.
  ASSERT_GT(header, 3);
  EXPECT_EQ(lines[header - 3], "PLATING THICKNESS STUDY");
  EXPECT_EQ(lines[header - 2],
            "  ROUGHNESS " + std::string(7, ' ') + "'QUALITY CHARACTERISTICS WHICH HAS BEEN MEASURED");
  EXPECT_EQ(lines[header - 1],
            " MICRON     " + std::string(7, ' ') + "'UNITS OF QUALITY CHARACTERISTICS");
  // The search starts at the run header, so a match earlier in the transcript cannot be taken for
  // the start of the data phase.
  const int begins = Find(lines, " DATA FILE BEGINS", header);
  ASSERT_GT(begins, 0);
  EXPECT_EQ(lines[begins - 2], "PLATING THICKNESS STUDY");
  EXPECT_EQ(lines[begins + 3],
            " 3  , 0            'NUMBER OF VALUES FOR EACH EXPT and IDEAL VALUE, if any");
  // The line goes on with the values of further runs; the first 47 characters are enough to show
  // the layout, up to the first digit of the second run.
  EXPECT_EQ(lines[begins + 4].substr(0, 47), "  ROUGHNESS  =  1.2  1.4  1.3   ROUGHNESS  =  2");
  const int over = Find(lines, " DATA FILE OVER", begins);
  ASSERT_GT(over, begins + 4);
  EXPECT_EQ(lines[over + 1], " ==============");
  // Numbers below 1 are printed without the leading zero, so the smallest value appears as .9.
  EXPECT_EQ(lines[over + 3], " YMAX =  2.1  , YMIN =  .9   AND  YIDEAL =  0 ");
  EXPECT_EQ(Find(lines, " NUMBER OF OBSERVATIONS PER EXPT = 3   YIDEAL   ROUGHNESS  = 0 "), -1);
  // A 1-second pause before each of the 33 echo lines, the two header lines
  // and the counts line; a 10-second pause after the data.
  auto count = [](const std::vector<int>& waits, int seconds) {
    return std::count(waits.begin(), waits.end(), seconds);
  };
  // Both runs share the ordinary pauses, so the difference leaves those that tracing adds: 33 + 2
  // + 1 = 36.
  EXPECT_EQ(count(traced.console->waits(), 1) - count(plain.console->waits(), 1), 36);
  EXPECT_EQ(count(traced.console->waits(), 10) - count(plain.console->waits(), 10), 1);
}

TEST(RunSequenceTest, TraceSettings) {
  EXPECT_TRUE(TraceSwitch("YES"));
  EXPECT_TRUE(TraceSwitch("yes"));
  EXPECT_FALSE(TraceSwitch("NO"));
  EXPECT_FALSE(TraceSwitch("no"));
  // An empty setting leaves tracing off, just as NO does.
  EXPECT_FALSE(TraceSwitch(""));
}

TEST(RunSequenceTest, SnMenuAnswers) {
  // A number outside the choices brings the menu lines back, so 0 and 6 before the 2 give three
  // showings. A text that is no number asks again without the menu, so "x" leaves the count at 1.
  // The answer 5 is accepted although the menu does not offer it.
  struct Case {
    std::vector<std::string> menu_answers;
    const char* label;
    int menus_shown;
  } cases[] = {
      {{""}, " SMALLER-THE-BETTER ", 1},
      {{"0", "6", "2"}, " LARGER-THE-BETTER ", 3},
      {{"x", "3"}, " NOMINAL-THE-BEST ", 1},
      {{"4"}, " MEAN (FOR ADJ FACTOR)", 1},
      {{"5"}, " CASE # 5 (NAME)", 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> answers = {"", "TEST.PAR", ""};
    // The menu answers go between the file names and the settings lines; if the menu took more or
    // fewer than listed, the remaining answers would reach the wrong questions.
    answers.insert(answers.end(), c.menu_answers.begin(), c.menu_answers.end());
    answers.insert(answers.end(), {"1,1,1,1,1", "0,0,0,0,0"});
    ScriptedRun run = RunScripted(TestFiles(), answers);
    std::vector<std::string> lines = run.console->Lines();
    std::string header = std::string("TAGUCHI METHOD. L8 EXPT..") + c.label +
                         "..QARV..10-23-95 14:05//TEST//";
    EXPECT_GE(Find(lines, header), 0) << c.label;
    // The title is printed once however many answers are refused; the menu is counted by its last
    // line instead.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " REQUEST FROM USER HIS CHOICE OF SNRATIO"),
              1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "     TYPE --> 4"), c.menus_shown)
        << c.label;
  }
}

TEST(RunSequenceTest, FatalStopEndsTheRunWithStatusOne) {
  std::string text = PlatingParameterFile();
  // The line ends on both sides make the match hit the line that holds only the factor count, not
  // a 5 within another item. The new text is just as long and sets 8, above the limit of 7.
  text.replace(text.find("\r\n5\r\n"), 5, "\r\n8\r\n");
  // No measurement file is supplied; the run stops on the factor count before it needs one,
  // otherwise the status would be 2.
  ScriptedRun run = RunScripted({{"TEST.PAR", text}}, TestAnswers());
  EXPECT_EQ(run.exit_status, 1);
  std::vector<std::string> lines = run.console->Lines();
  int at = Find(lines, "  NUMBER OF FACTORS = 5 TO 7  ARE  ALLOWED WITH THIS PROGRAM");
  ASSERT_GT(at, 0);
  // A size of at + 2 leaves room for exactly one line after the message.
  EXPECT_EQ(static_cast<int>(lines.size()), at + 2);  // the stop notice follows
  EXPECT_EQ(Find(lines, " YOUR OUTPUT FILES ARE :- "), -1);
  EXPECT_FALSE(run.files->Exists("TEST1.OUT"));
}

TEST(RunSequenceTest, OtherFailuresEndTheRunWithStatusTwo) {
  // Each answer list reaches just as far as the failure it is meant for. The two size limits are
  // exceeded by a single character, and in the last case the answers run out at the question for
  // the measurement file.
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    std::vector<std::string> answers;
    std::string last_line;
  } cases[] = {
      {"missing parameter file",
       {},
       {"", "NONE.PAR"},
       "l8static: cannot open the file NONE.PAR: No such file or directory"},
      {"missing measurement file",
       {{"TEST.PAR", PlatingParameterFile()}},
       {"", "TEST.PAR", ""},
       "l8static: cannot open the file TEST.DAT: No such file or directory"},
      {"measurement file beyond 64 MiB",
       {{"TEST.PAR", PlatingParameterFile()}, {"TEST.DAT", std::string(kMaxInputFile + 1, ' ')}},
       {"", "TEST.PAR", ""},
       "l8static: cannot open the file TEST.DAT: it is larger than 64 MiB"},
      {"typed line beyond 4096 characters",
       {},
       {std::string(kMaxTypedLine + 1, ' ')},
       "l8static: a typed line is longer than 4096 characters"},
      {"parameter file ends early",
       {{"TEST.PAR", "TITLE\r\n5\r\nA\r\n"}},
       {"", "TEST.PAR"},
       "l8static: TEST.PAR ended before the name of control factor 1"},
      {"measurement file ends before its units",
       {{"TEST.PAR", PlatingParameterFile()}, {"TEST.DAT", "\r\nNAME\r\n\r\n"}},
       {"", "TEST.PAR", ""},
       "l8static: TEST.DAT ended before the units of the quality characteristic"},
      {"input ends at a question", TestFiles(), {"", "TEST.PAR"}, kInputEnded},
  };
  for (const Case& c : cases) {
    ScriptedRun run = RunScripted(c.files, c.answers);
    EXPECT_EQ(run.exit_status, 2) << c.what;
    // The error line is an error line, not a line of the transcript.
    EXPECT_EQ(run.console->errors(), std::vector<std::string>{c.last_line}) << c.what;
    EXPECT_EQ(run.console->transcript().find(c.last_line), std::string::npos) << c.what;
  }
}

TEST(RunSequenceTest, ReportFileThatCannotBeCreatedIsNamed) {
  // The run is put together by hand because the refusal of TEST3.OUT has to be set on the file
  // system before the program starts.
  ScriptedRun run;
  run.console = std::make_unique<ScriptedConsole>(TestAnswers());
  run.files = std::make_unique<MemoryFileSystem>();
  for (const auto& [name, text] : TestFiles()) run.files->Add(name, text);
  run.files->FailOpen("TEST3.OUT");
  // An empty reading will do, since nothing checked here depends on the date or time.
  FixedClock clock(ClockReading{});
  EXPECT_EQ(RunProgram(*run.console, *run.files, clock), 2);
  EXPECT_EQ(run.console->errors(),
            std::vector<std::string>{
                "l8static: cannot create the report file TEST3.OUT: Permission denied"});
}

// A clock whose every reading is one minute after the one before.
class AdvancingClock : public Clock {
 public:
  ClockReading Now() override {
    ClockReading reading{};
    reading.month = 10;
    reading.day = 23;
    reading.year = 95;
    reading.hour = 14;
    // Hands out the present minute and then moves on, so the first reading is 14:05 and the second
    // 14:06.
    reading.minute = minute_++;
    return reading;
  }

 private:
  int minute_ = 5;
};

// The minute in the header shows which reading it came from: 14:05 would be the first one, taken
// before the dialogues, and 14:07 would mean an extra reading in between.
TEST(RunSequenceTest, HeaderTimeIsReadWhenTheReportsAreOpened) {
  AdvancingClock clock;
  ScriptedRun run = RunScripted(TestFiles(), TestAnswers(), clock);
  EXPECT_EQ(run.exit_status, 0);
  std::vector<std::string> lines = run.console->Lines();
  // The banner shows only the date, which is the same in every reading, so this line holds
  // whichever reading it uses.
  EXPECT_GE(Find(lines, "  THIS IS VERSION /RB7QMX4/ - RELEASE   OCT 1995    TODAY 10-23-95"), 0);
  EXPECT_GE(Find(lines, "TAGUCHI METHOD. L8 EXPT.. SMALLER-THE-BETTER ..QARV..10-23-95 14:06//TEST//"),
            0);
}

}  // namespace
}  // namespace l8
