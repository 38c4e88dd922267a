// `l8static design` from its command line to its sheet: the bytes, the
// shuffled order, the guard of a sheet that holds measurements, and the
// one-line refusals.
#include "cli/design_command.h"

#include <gtest/gtest.h>

#include <csignal>

#include "cli/command_line.h"
#include "doe/catalogue.h"
#include "doe/factor_letter.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_output_files.h"
#include "sheet/array_identity.h"
#include "sheet/csv_reader.h"
#include "sheet/csv_writer.h"
#include "sheet/sheet_reader.h"
#include "support/command_end.h"
#include "support/stop_at.h"

namespace l8 {
namespace {

// What one command line left behind. The status starts at -1, which no run ends with, so if the
// helper below returns early from a failed ASSERT, the caller's own status check fails too instead
// of passing on a default of 0.
struct DesignRun {
  int status = -1;
  std::string err;
  MemoryOutputFiles outputs;
};

// Reads `arguments` as the command line and runs the design over `files`.
void RunDesignLine(const std::vector<std::string>& arguments, MemoryFileSystem& files,
                   DesignRun* run) {
  // The results go out through `run` because ASSERT needs a void function. The caller also keeps
  // `run`, so it can set a stop on its outputs before this call and inspect them after it.
  const Result<CommandLine> read = ReadCommandLine(arguments);
  CommandEnd end;
  // A refused line and an answered one end here without reaching the design. EndOf turns either
  // into an exit status and texts, so tests need not care whether the reader or the design
  // refused.
  if (!read.ok() || read.value().answer) {
    end = EndOf(read);
  } else {
    // A line that reads well but is no design command would leave this optional empty, and the
    // next statement dereferences it.
    ASSERT_TRUE(read.value().design);
    // Existing files are read from one fake and new ones written to another. A sheet written by
    // the run is thus found in run->outputs, never in `files`.
    end = EndOf(RunDesign(*read.value().design, files, run->outputs));
    EXPECT_EQ(end.out, "");  // the sheet goes to the outputs
  }
  run->status = end.exit_status;
  run->err = end.err;
}

TEST(DesignCommandTest, TheSheetBytesOnStandardOutput) {
  // The fake file system stays empty: without -o there is no existing sheet to guard.
  MemoryFileSystem files;
  DesignRun run;
  RunDesignLine({"design", "l4", "--factor", "Speed, rpm = slow , fast", "--factor",
                 "Width=6\",8\"", "--repetitions", "2"},
                files, &run);
  ASSERT_EQ(run.status, 0) << run.err;
  // Factors get letters in the order given, so Speed is A and Width is B, and the number after
  // each is its column. The array name typed as "l4" is reported in the catalogue's spelling.
  EXPECT_EQ(run.err, "L4: A=1 B=2\n  runs: 4 distinct settings of 4\n");
  // Without -o the sheet is written once, under the name "-".
  EXPECT_EQ(run.outputs.writes(), std::vector<std::string>{"-"});
  // LF line ends; quotes only around a comma or a quote; names and levels
  // trimmed as the sheet reader trims them.
  EXPECT_EQ(run.outputs.Contents("-"),
            "run,order,\"Speed, rpm\",Width,y1,y2\n"
            "1,1,slow,\"6\"\"\",,\n"
            "2,2,slow,\"8\"\"\",,\n"
            "3,3,fast,\"6\"\"\",,\n"
            "4,4,fast,\"8\"\"\",,\n");
}

TEST(DesignCommandTest, ASeedGivesTheShuffledOrderAndAutoItsArray) {
  MemoryFileSystem files;
  DesignRun run;
  // Two-level factors A, B and C would fit the three columns of an L4, but A*B takes the third of
  // them. auto therefore goes on to the L8, where C can stand on column 4 and A*B keeps column 3.
  // The interaction may be typed as B*A.
  RunDesignLine({"design", "auto", "--factor", "A=a1,a2", "--factor", "B=b1,b2", "--factor",
                 "C=c1,c2", "--interaction", "B*A", "--randomize", "42", "-o", "plan.csv"},
                files, &run);
  ASSERT_EQ(run.status, 0) << run.err;
  // The plan goes to standard error even when the sheet goes to a file. Shuffling does not change
  // it, since it describes columns and not the order of the rows.
  EXPECT_EQ(run.err, "L8: A=1 B=2 C=4\n  runs: 8 distinct settings of 8\n");
  // std::mt19937_64(42) by Fisher-Yates gives the runs 8 1 6 2 3 5 4 7 (see
  // the run sheet's test); C on column 4 of the L8 is 1 2 1 2 1 2 1 2.
  EXPECT_EQ(run.outputs.Contents("plan.csv"),
            "run,order,A,B,C,y1\n"
            "8,1,a2,b2,c2,\n"
            "1,2,a1,b1,c1,\n"
            "6,3,a2,b1,c2,\n"
            "2,4,a1,b1,c2,\n"
            "3,5,a1,b2,c1,\n"
            "5,6,a2,b1,c1,\n"
            "4,7,a1,b2,c2,\n"
            "7,8,a2,b2,c1,\n");
}

// A sheet design wrote, once filled in, reads back as the same factors with
// the same level numbers, on the array and columns design chose.
TEST(DesignCommandTest, AFilledSheetReadsBackOnTheColumnsDesignChose) {
  using Args = std::vector<std::string>;
  // Three kinds of array: two levels with an interaction, two and three levels mixed, and four
  // levels. The --factor options directly follow the first two words of each plan, because the
  // last loop of this test finds them by position.
  const Args plans[] = {
      {"design", "L8", "--factor", "A=a1,a2", "--factor", "B=b1,b2", "--factor", "C=c1,c2",
       "--interaction", "A*B", "--randomize", "3"},
      {"design", "auto", "--factor", "Temp=150,175,200", "--factor", "Line=left,right",
       "--factor", "Glue=X,Y,Z", "--repetitions", "3", "--randomize", "99"},
      {"design", "L16b", "--factor", "Oven=o1,o2,o3,o4", "--factor", "Mix=m1,m2,m3,m4"},
  };
  for (const Args& plan : plans) {
    MemoryFileSystem files;
    DesignRun run;
    RunDesignLine(plan, files, &run);
    ASSERT_EQ(run.status, 0) << run.err;
    // Fill in every response cell.
    std::vector<CsvRecord> records = ReadCsv(run.outputs.Contents("-")).records;
    // Records are rebuilt as plain fields so that CsvText can quote them again; a cell cannot
    // simply be patched into the text.
    std::vector<std::vector<std::string>> filled;
    for (const CsvRecord& record : records) {
      std::vector<std::string> fields = record.fields;
      for (std::size_t c = 0; c < fields.size() && record.row > 1; ++c) {
        // Row 1 is the header, left alone by the row > 1 condition above. Factor names in these
        // plans start with a capital, so a small 'y' picks out the response columns. The row
        // number serves as the measured value and differs from row to row.
        if (records[0].fields[c][0] == 'y') fields[c] = std::to_string(record.row);
      }
      filled.push_back(fields);
    }
    const Result<ArrayExperiment> reading = ReadSheet(CsvText(filled), SheetOptions());
    ASSERT_TRUE(reading.ok()) << reading.status().message();
    // The sheet holds run, order, settings and responses but not the name of its array. The name
    // and the columns have to be recovered from the settings, also when the rows are shuffled.
    const std::optional<ArrayIdentity> identity = IdentifyArray(reading.value(), Catalogue());
    ASSERT_TRUE(identity);
    // Rebuilds the first line design wrote, such as "L8: A=1 B=2 C=4", so that the two can be
    // compared as text.
    std::string identified = identity->name + ":";
    for (std::size_t k = 0; k < identity->columns.size(); ++k) {
      identified +=
          " " + reading.value().factors[k].letter + "=" + std::to_string(identity->columns[k]);
    }
    // Only the text before the first newline is compared; the alias lines and the count of
    // distinct runs come after it.
    EXPECT_EQ(identified, run.err.substr(0, run.err.find('\n')));
    // The level texts in the order given: level numbers as design meant them.
    for (std::size_t k = 0; k < reading.value().factors.size(); ++k) {
      // Skips the command and the array, then takes every second argument: factor 0 is plan[3],
      // factor 1 is plan[5].
      const std::string& given = plan[2 + 2 * k + 1];
      std::string joined;
      for (const std::string& level : reading.value().factors[k].level_names) {
        joined += (joined.empty() ? "" : ",") + level;
      }
      // Joining the levels in the order the reader numbered them gives back the option's text only
      // if level 1 is still the first one listed. This catches a reader that numbers levels by
      // first appearance in a shuffled sheet.
      EXPECT_EQ(reading.value().factors[k].name + "=" + joined, given);
    }
  }
}

// Under the assignment line, the columns that mix a factor or an asked
// interaction with interactions not asked for, and the distinct runs.
TEST(DesignCommandTest, TheAliasesOfThePlanOnStandardError) {
  using Args = std::vector<std::string>;
  // Resin is A, Cure B, Primer C, Pressure D and Clean E; the expected lines below use these
  // letters. The two interactions asked for are the ones marked "(asked)".
  const Args five = {"--factor", "Resin=R1,R2",       "--factor", "Cure=120C,150C",
                     "--factor", "Primer=no,yes",     "--factor", "Pressure=low,high",
                     "--factor", "Clean=wipe,plasma", "--interaction", "A*B",
                     "--interaction", "A*C"};
  // `head` is taken by value, so the row's own copy grows and `five` can be used again for the
  // next row.
  auto with = [](Args head, const Args& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  // Builds factors F0, F1 and so on with the same levels; in the report they appear as A, B and so
  // on, by position.
  auto levels = [](int factors, const char* texts) {
    Args args;
    for (int k = 0; k < factors; ++k) {
      args.push_back("--factor");
      args.push_back("F" + std::to_string(k) + "=" + texts);
    }
    return args;
  };
  // On these two-level arrays the column of an interaction is the exclusive or of its factors'
  // column numbers. With A=1, B=2, C=4, D=6, E=7, A*B is on 3 and so is C*E (4 xor 7); D on 6
  // meets B*C (2 xor 4) and A*E (1 xor 7). With 1, 2, 4, 8, 15 the ten pairs fall on ten different
  // free columns, so no alias line is expected. L12 and L18 get a note in place of the lines.
  const struct {
    Args arguments;
    const char* err;
  } cases[] = {
      // By hand on the first columns: half the runs repeat the other half.
      // The factors on the unit columns (A, B, C) have no line of their
      // own: each word they are in shows on the line of D or E.
      {with({"design", "L16", "--columns", "1,2,4,6,7"}, five),
       "L16: A=1 B=2 C=4 D=6 E=7\n"
       "  column 3: A*B (asked) = C*E\n"
       "  column 5: A*C (asked) = B*E\n"
       "  column 6: D = A*E = B*C\n"
       "  column 7: E = A*D\n"
       "  runs: 8 distinct settings of 16\n"},
      {with({"design", "L16"}, five),
       "L16: A=1 B=2 C=4 D=8 E=15\n  runs: 16 distinct settings of 16\n"},
      {with({"design", "auto"}, five),
       "L8: A=1 B=2 C=4 D=7 E=6\n"
       "  column 3: A*B (asked) = C*D\n"
       "  column 5: A*C (asked) = B*D\n"
       "  column 6: E = A*D = B*C\n"
       "  column 7: D = A*E\n"
       "  runs: 8 distinct settings of 8\n"},
      // A column that holds nothing shows two interactions or more.
      {with({"design", "L8"}, levels(4, "a,b")),
       "L8: A=1 B=2 C=4 D=7\n"
       "  column 3: A*B = C*D\n"
       "  column 5: A*C = B*D\n"
       "  column 6: A*D = B*C\n"
       "  runs: 8 distinct settings of 8\n"},
      // On three levels an interaction is carried by two columns.
      {with({"design", "L9"}, levels(3, "a,b,c")),
       "L9: A=1 B=2 C=3\n"
       "  column 3: C = A*B\n"
       "  column 4: A*B = A*C = B*C\n"
       "  runs: 9 distinct settings of 9\n"},
      {with({"design", "L27", "--interaction", "A*B"}, levels(3, "a,b,c")),
       "L27: A=1 B=2 C=5\n  runs: 27 distinct settings of 27\n"},
      {with({"design", "L16b"}, levels(3, "a,b,c,d")),
       "L16b: A=1 B=2 C=3\n"
       "  column 1: A = B*C\n"
       "  column 2: B = A*C\n"
       "  column 3: C = A*B\n"
       "  column 4: A*B = A*C = B*C\n"
       "  column 5: A*B = A*C = B*C\n"
       "  runs: 16 distinct settings of 16\n"},
      {{"design", "L18", "--factor", "A=1,2", "--factor", "B=1,2,3", "--interaction", "A*B"},
       "L18: A=1 B=2\n"
       "  two-factor interactions on L18 are spread over other columns (see l8static arrays "
       "L18)\n"},
      {with({"design", "L12"}, levels(2, "a,b")),
       "L12: A=1 B=2\n"
       "  two-factor interactions on L12 are spread over other columns (see l8static arrays "
       "L12)\n"},
  };
  for (const auto& c : cases) {
    MemoryFileSystem files;
    DesignRun run;
    RunDesignLine(c.arguments, files, &run);
    // Confounding is reported, not refused: the status is 0 even where factors share a column with
    // interactions, and standard error carries the plan, not an error.
    EXPECT_EQ(run.status, 0) << c.err;
    EXPECT_EQ(run.err, c.err);
  }
}

// A stop signal that the outputs watch ends the column search: the stop's
// line and status, and no sheet.
TEST(DesignCommandTest, AStopDuringTheColumnSearchWritesNothing) {
  // Seven factors and all 21 of their pairs ask for 28 columns that must be kept apart, which
  // gives the search enough to do for a stop to arrive during it.
  std::vector<std::string> arguments = {"design", "L32", "-o", "plan.csv"};
  for (int k = 0; k < 7; ++k) {
    arguments.push_back("--factor");
    arguments.push_back(FactorLetter(k) + "=1,2");
    // Starting at k + 1 names each pair once and never a factor with itself; a repeated pair or
    // A*A would be refused before any search.
    for (int other = k + 1; other < 7; ++other) {
      arguments.push_back("--interaction");
      arguments.push_back(FactorLetter(k) + "*" + FactorLetter(other));
    }
  }
  MemoryFileSystem files;
  DesignRun run;
  // Raised at the first look.
  StopAt stop(1);
  // The stop is set on the outputs before the run, because they are the way it reaches the search.
  run.outputs.WatchStop(&stop);
  RunDesignLine(arguments, files, &run);
  // The usual shell convention for a process ended by a signal: 128 plus the signal's number, here
  // 128 + 15 = 143.
  EXPECT_EQ(run.status, 128 + SIGTERM);
  EXPECT_EQ(run.err, "l8static: stopped by SIGTERM\n");
  EXPECT_TRUE(run.outputs.writes().empty());
  // One look in all: after the stop is seen, the work ends without asking again.
  EXPECT_EQ(stop.checks(), 1);
}

// The existing sheet at -o is read looking at the stop (every row and
// every 64 KiB): a stop raised at any look ends the run, nothing written.
TEST(DesignCommandTest, AStopWhileTheExistingSheetIsReadWritesNothing) {
  // An empty run sheet with 3000 data rows, each with a blank y1. The guard finds no measurement
  // in it and would allow the replacement, so only the stop can keep the new sheet from being
  // written. The text is about 37 KB, less than 64 KiB, so the looks counted below come from the
  // rows.
  std::string existing = "run,order,A,y1\n";
  for (int r = 1; r <= 3000; ++r) existing += std::to_string(r) + "," + std::to_string(r) + ",a,\n";
  const std::vector<std::string> arguments = {"design", "L4", "--factor", "A=1,2", "-o", "s.csv"};
  // StopAt(0) never stops the run; it only counts the looks. This first run has no sheet at -o and
  // gives the number of looks the rest of the work takes.
  StopAt without(0);
  {
    MemoryFileSystem files;
    DesignRun run;
    run.outputs.WatchStop(&without);
    RunDesignLine(arguments, files, &run);
    ASSERT_EQ(run.status, 0) << run.err;
  }
  StopAt with(0);
  {
    MemoryFileSystem files;
    // The only difference from the run above, so the difference of the two counts belongs to
    // reading this sheet.
    files.Add("s.csv", existing);
    DesignRun run;
    run.outputs.WatchStop(&with);
    RunDesignLine(arguments, files, &run);
    ASSERT_EQ(run.status, 0) << run.err;
  }
  // At least one look per data row. An ASSERT, since the loop below takes its range from this
  // count and would prove little with a small one.
  ASSERT_GE(with.checks() - without.checks(), 3000);
  // Every 37th look is tried, which still gives at least 82 stops spread from the first look to
  // near the last. Past with.checks() no look would meet the stop, and the sheet would be written.
  for (int at = 1; at <= with.checks(); at += 37) {
    MemoryFileSystem files;
    files.Add("s.csv", existing);
    DesignRun run;
    // A new stop for each run, because it counts its looks from the start.
    StopAt stop(at);
    run.outputs.WatchStop(&stop);
    RunDesignLine(arguments, files, &run);
    EXPECT_EQ(run.status, 128 + SIGTERM) << at;
    EXPECT_EQ(run.err, "l8static: stopped by SIGTERM\n") << at;
    EXPECT_TRUE(run.outputs.writes().empty()) << at;
  }
}

TEST(DesignCommandTest, OnlyAnEmptyRunSheetIsReplacedUnlessForced) {
  // The y2 cell of the last row holds a single space and still counts as empty.
  const std::string kEmptySheet = "run,order,A,y1,y2\n1,1,a1,,\n2,2,a2, ,\n";
  // The value 3.5 is in the second data row. The header counts as row 1, so the refusal names row
  // 3.
  const std::string kMeasured = "run,order,A,y1,y2\n1,1,a1,,\n2,2,a2,,3.5\n";
  // The quote is never closed, so the text cannot be read as CSV. It then counts as a file of
  // unknown content and is kept.
  const std::string kBroken = "run,order,y1\n1,\"2\n";
  const std::string kKept =
      "l8static: -o s.csv exists and is not an empty run sheet; give --force to replace it\n";
  // A missing file and an empty one are different cases: with no file the sheet is written, while
  // a file of zero bytes is not a run sheet and is kept. The header must also have run and order
  // in that order. The pointers come from the strings above, which live until the test ends.
  struct GuardCase {
    const char* existing;  // null: no file
    bool force;
    // The file exists but cannot be opened. Without --force this is a refusal, since measurements
    // might be lost; with it the content no longer matters and the sheet is written.
    bool unreadable;
    const char* err;  // empty: the sheet is written
  } cases[] = {
      {nullptr, false, false, ""},
      {kEmptySheet.c_str(), false, false, ""},
      {"notes, not a sheet\n", false, false, kKept.c_str()},
      {"<!DOCTYPE html>\n<html><body>analysis</body></html>\n", false, false, kKept.c_str()},
      {"", false, false, kKept.c_str()},
      // A sheet of measurements in another layout is no run sheet either.
      {"A,B,y1\n1,1,\n", false, false, kKept.c_str()},
      {"order,run,A,y1\n1,1,a1,\n", false, false, kKept.c_str()},
      {kBroken.c_str(), false, false, kKept.c_str()},
      {kMeasured.c_str(), false, false,
       "l8static: -o s.csv: the sheet there holds measured values (row 3, y2); --force "
       "replaces it\n"},
      {kMeasured.c_str(), true, false, ""},
      {"notes, not a sheet\n", true, false, ""},
      {kEmptySheet.c_str(), false, true,
       "l8static: -o s.csv: cannot read the file there to tell whether it holds measured "
       "values (Permission denied); --force replaces it\n"},
      {kMeasured.c_str(), true, true, ""},
  };
  for (const GuardCase& c : cases) {
    MemoryFileSystem files;
    if (c.existing != nullptr) files.Add("s.csv", c.existing);
    // Applied after Add, so the file is there and fails on opening, which is not the same as being
    // absent.
    if (c.unreadable) files.FailOpen("s.csv");
    std::vector<std::string> arguments = {"design", "L4", "--factor", "A=a1,a2", "-o", "s.csv"};
    if (c.force) arguments.push_back("--force");
    DesignRun run;
    RunDesignLine(arguments, files, &run);
    if (std::string(c.err).empty()) {
      EXPECT_EQ(run.status, 0) << run.err;
      // The new sheet has one response column although the old ones had two: the file is replaced
      // as a whole, nothing is merged from it.
      EXPECT_EQ(run.outputs.Contents("s.csv"), "run,order,A,y1\n1,1,a1,\n2,2,a1,\n3,3,a2,\n4,4,a2,\n");
    } else {
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err, c.err);
      // The guard has to decide before the output is touched; a refusal after the first write
      // would already have destroyed the old sheet.
      EXPECT_TRUE(run.outputs.writes().empty());
    }
  }
}

TEST(DesignCommandTest, RefusalsAreOneLineWithStatusTwo) {
  using Args = std::vector<std::string>;
  // The three factors most rows share; they become A, B and C unless a row puts another factor
  // ahead of them.
  const Args three = {"--factor", "A=1,2", "--factor", "B=1,2", "--factor", "C=1,2"};
  // Order matters: `head` goes before the three factors and `tail` after them. A factor given in
  // `head`, as in the L4 row with D=1,2, therefore comes first.
  auto with = [&three](Args head, Args tail = {}) {
    head.insert(head.end(), three.begin(), three.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  // Some rows sit right at a limit. The largest seed is 2^64 - 1, so 18446744073709551616 is one
  // too many. Columns 1,2,3 with A*B fail because A on 1 and B on 2 put their interaction on 3,
  // where C stands. Text that is not valid UTF-8 is not repeated in the message, unlike the other
  // refused factors.
  struct RefusalCase {
    Args arguments;
    const char* line;
  } cases[] = {
      {with({"design", "L8"}, {"--interaction", "A*B", "--columns", "1,2,3"}),
       "--columns 1,2,3: A*B would be confounded with factor C (column 3)"},
      {with({"design", "L8"}, {"--columns", "1,2"}), "--columns 1,2: 3 factors need 3 columns, not 2"},
      {with({"design", "L8"}, {"--columns", "1,2,9"}),
       "--columns 1,2,9: L8 has no column 9 (its columns are 1 to 7)"},
      {with({"design", "L8"}, {"--columns", "1,2,2"}), "--columns 1,2,2: column 2 is given to both B and C"},
      {with({"design", "L8"}, {"--columns", "1,x,3"}),
       "--columns 1,x,3: give one column number per factor, separated by commas"},
      {{"design", "L18", "--factor", "A=1,2,3", "--columns", "1"},
       "--columns 1: column 1 of L18 has 2 levels, factor A has 3"},
      {with({"design", "auto"}, {"--columns", "1,2,3"}),
       "--columns 1,2,3: auto chooses the columns itself; name the array to give them"},
      {with({"design", "L4"}, {"--interaction", "A*B"}),
       "no column assignment on L4 works: with A=1 B=2, factor C finds no column (A*B would be "
       "confounded with factor C (column 3))"},
      {with({"design", "L4", "--factor", "D=1,2"}), "L4 has 3 columns of 2 levels, too few for 4 factors of 2 levels"},
      {{"design", "auto", "--factor", "A=1,2,3,4,5"},
       "auto: no array of the catalogue has a column assignment for 1 factor"},
      {{"design", "auto", "--factor", "A=1,2", "--factor", "B=1,2,3", "--factor", "C=1,2", "--interaction", "A*B",
        "--interaction", "B*C"},
       "auto: no array of the catalogue has a column assignment for 3 factors and 2 interactions"},
      {with({"design", "L7"}),
       "unknown array L7: give L4, L8, L9, L12, L16, L16b, L18, L27, L32, L36, or auto"},
      {{"design", "L8"}, "design needs at least one --factor"},
      {{"design", "L8", "--factor", "Temp"}, "--factor \"Temp\": give NAME=LEVEL1,LEVEL2[,...]"},
      {{"design", "L8", "--factor", "T\xff=1,2"}, "--factor: the text is not valid UTF-8"},
      {{"design", "L8", "--factor", " =1,2"}, "--factor \" =1,2\": the factor name is empty"},
      {{"design", "L8", "--factor", "Run=1,2"},
       "--factor \"Run=1,2\": Run is a column the sheet keeps for itself, not a factor name"},
      {{"design", "L8", "--factor", "Y2=1,2"}, "--factor \"Y2=1,2\": Y2 names a response column, not a factor"},
      // A bare y and y_1 head responses too, as the sheet reader reads them.
      {{"design", "L8", "--factor", "y=1,2"}, "--factor \"y=1,2\": y names a response column, not a factor"},
      {{"design", "L8", "--factor", "y_1=1,2"}, "--factor \"y_1=1,2\": y_1 names a response column, not a factor"},
      {{"design", "L8", "--factor", "A=1"}, "--factor \"A=1\": a factor needs at least two levels"},
      {{"design", "L8", "--factor", "A=1,,2"}, "--factor \"A=1,,2\": level 2 is empty"},
      {{"design", "L8", "--factor", "A=1,2,1"}, "--factor \"A=1,2,1\": level 1 is given twice"},
      {{"design", "L8", "--factor", "A=1,2", "--factor", "A=3,4"},
       "--factor \"A=3,4\": factor A is given twice"},
      {with({"design", "L8"}, {"--interaction", "A*D"}),
       "--interaction A*D: there is no factor D (the factors are A to C)"},
      {with({"design", "L8"}, {"--interaction", "AB"}),
       "--interaction AB: give two factor letters joined by *, as A*B"},
      {with({"design", "L8"}, {"--interaction", "b*b"}),
       "--interaction b*b: an interaction needs two different factors"},
      {with({"design", "L8"}, {"--interaction", "A*B", "--interaction", "B*A"}),
       "--interaction B*A: A*B is given twice"},
      {with({"design", "L8"}, {"--repetitions", "0"}), "--repetitions 0: a whole number from 1 to 1000"},
      {with({"design", "L8"}, {"--randomize", "-1"}),
       "--randomize -1: the seed is a whole number from 0 to 18446744073709551615"},
      {with({"design", "L8"}, {"--randomize", "18446744073709551616"}),
       "--randomize 18446744073709551616: the seed is a whole number from 0 to "
       "18446744073709551615"},
      {with({"design", "L8"}, {"-o", ""}), "-o needs a value"},
      {with({"design"}), "design: give the ARRAY (a catalogue name, or auto)"},
      {with({"design", "L8"}, {"--columns", "1,2,4", "--columns", "1,2,4"}),
       "--columns is given twice"},
  };
  for (const RefusalCase& c : cases) {
    MemoryFileSystem files;
    DesignRun run;
    RunDesignLine(c.arguments, files, &run);
    EXPECT_EQ(run.status, 2) << c.line;
    // The whole of standard error is compared, so a design refusal is exactly one line, without
    // the help hint that classic usage errors carry.
    EXPECT_EQ(run.err, std::string("l8static: ") + c.line + "\n");
    EXPECT_TRUE(run.outputs.writes().empty()) << c.line;
  }
}

TEST(DesignCommandTest, OnlyAFirstArgumentDesignIsTheCommand) {
  // The design command has its own help, answered although no array or factor is given. Like the
  // classic help it ends with status 0 and goes to standard output.
  const CommandEnd help = EndOf(ReadCommandLine({"design", "--help"}));
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_NE(help.out.find("--randomize SEED"), std::string::npos);
  EXPECT_NE(EndOf(ReadCommandLine({"--help"})).out.find("l8static design ARRAY"),
            std::string::npos);
  // A parameter file named design is given with its folder.
  const Result<CommandLine> read_classic = ReadCommandLine({"./design"});
  ASSERT_TRUE(read_classic.ok() && !read_classic.value().answer);
  const CommandLine& classic = read_classic.value();
  // The word counts as the command only when it is the exact first argument; with "./" in front it
  // is read as a PARFILE and gives batch answers.
  EXPECT_FALSE(classic.design);
  ASSERT_TRUE(classic.options.batch);
  EXPECT_EQ(classic.options.batch->parameter_path, "./design");
  const Result<CommandLine> read_design =
      ReadCommandLine({"design", "L9", "--factor", "A=1,2,3", "--interaction", "A*B", "--force"});
  // Reading succeeds although A*B names a factor that was not given. The reader only stores the
  // text; the letters are checked later, when the design is run.
  ASSERT_TRUE(read_design.ok() && read_design.value().design);
  const CommandLine& design = read_design.value();
  EXPECT_EQ(design.design->array, "L9");
  EXPECT_EQ(design.design->interactions, std::vector<std::string>{"A*B"});
  EXPECT_TRUE(design.design->force);
  // No -o leaves the output unset, which sends the sheet to standard output, and no --randomize
  // leaves the seed unset, which keeps the rows in the array's own order. Unset has to differ from
  // a seed of 0, since 0 is a valid seed.
  EXPECT_FALSE(design.design->output);
  EXPECT_FALSE(design.design->seed);
}

}  // namespace
}  // namespace l8
