// Sheets as people type them in a spreadsheet, each analysed from the
// command line to its one-line refusal or to the part of the summary it
// shows: separators found or given, decimal commas, named responses,
// missing cells, a level typed in another case, a notes column, cells no
// message may echo whole, levels typed for --predict, and the option
// library's refusals in the program's words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/analyse_command.h"
#include "cli/command_line.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_output_files.h"
#include "support/command_end.h"

namespace l8 {
namespace {

// `analyse s.csv ARGS...` on `sheet`, from the command line to its end.
CommandEnd AnalyseSheet(const std::string& sheet, std::vector<std::string> arguments,
                        MemoryOutputFiles* outputs) {
  arguments.insert(arguments.begin(), {"analyse", "s.csv"});
  const Result<CommandLine> read = ReadCommandLine(arguments);
  if (!read.ok() || !read.value().analyse) return EndOf(read);
  MemoryFileSystem inputs;
  inputs.Add("s.csv", sheet);
  return EndOf(RunAnalyse(*read.value().analyse, inputs, *outputs, "1.0.0"));
}

// The L4's first two columns: Temp and Time, two readings a run.
std::string L4(const std::string& header, const std::string& rows) { return header + rows; }

// The L8 on columns 1, 2, 4 and 7, the Coolant of row 7 typed `coolant`.
std::string CoolantL8(const std::string& coolant) {
  return "Speed,Feed,Depth,Coolant,y1\n"
         "low,fine,thin,dry,4.1\n" "low,fine,thick,wet,4.5\n" "low,coarse,thin,wet,5.2\n"
         "low,coarse,thick,dry,5.0\n" "high,fine,thin,wet,6.1\n" "high,fine,thick," + coolant +
         ",6.4\n" "high,coarse,thin,dry,7.0\n" "high,coarse,thick,wet,7.3\n";
}

// Pressure at the level texts 2, 3 and 4 crossed with Speed: 9 runs.
std::string PressureSheet() {
  std::string sheet = "Pressure,Speed,y1\n";
  const char* speeds[] = {"lo", "mid", "hi"};
  for (int p = 2; p <= 4; ++p) {
    for (int s = 0; s < 3; ++s) {
      sheet += std::to_string(p) + "," + speeds[s] + "," + std::to_string(p * 3 + s * s) + ".5\n";
    }
  }
  return sheet;
}

TEST(AnalyseSheetsTest, EachSheetGivesItsLineOrItsResult) {
  const std::string semicolons =
      "Temp;Time;y1;y2\n150;10;4,5;4,7\n150;20;5,1;5\n180;10;3,9;4\n180;20;6,2;6,1\n";
  const std::string nul = std::string("Temp,Time,y1\n150,10,4\n150,20,\"5") + '\0' +
                          "x\"\n180,10,3\n180,20,6\n";
  const std::string forty(40, 'a');
  const struct Case {
    std::string name;
    std::string sheet;
    std::vector<std::string> arguments;
    int status;
    std::string shown;  // the one line on standard error, or a line of the summary
  } cases[] = {
      {"semicolon export with decimal commas", semicolons, {}, 0,
       "Analysis of s.csv: L4, 4 runs, S/N smaller, pooling percent (semicolon-separated)\n"},
      {"sep= line and byte-order mark", "\xEF\xBB\xBFsep=;\r\n" + semicolons, {}, 0,
       "Analysis of s.csv: L4, 4 runs, S/N smaller, pooling percent (semicolon-separated)\n"},
      {"tab sheet", "Temp\tTime\ty1\n150\t10\t4,5\n150\t20\t5,1\n180\t10\t3,9\n180\t20\t6,2\n", {},
       0, "Analysis of s.csv: L4, 4 runs, S/N smaller, pooling percent (tab-separated)\n"},
      {"comma forced on a semicolon sheet", semicolons, {"--delimiter", ","}, 1,
       "l8static: s.csv: row 1: the header \"Temp;Time;y1;y2\" is separated by semicolons; the "
       "sheet must be comma-separated\n"},
      {"decimal comma in a comma sheet",
       L4("Temp,Time,y1,y2\n", "150,10,4.5,4.7\n150,20,5.1,5\n180,10,3.9,4\n180,20,6.2,\"1,5\"\n"),
       {}, 1,
       "l8static: s.csv: row 5: \"1,5\" in y2 has a decimal comma; save the sheet with semicolons "
       "between cells, or use a point\n"},
      {"named responses", L4("Temp,Time,Ra 1,ra_2\n", "150,10,4.5,4.7\n150,20,5.1,5\n"
                                                      "180,10,3.9,4\n180,20,6.2,6.1\n"),
       {"--response", "Ra"}, 0,
       "Analysis of s.csv: L4, 4 runs, S/N smaller, pooling percent\n"},
      {"no response column of that name",
       L4("Temp,Time,Ra 1,Ra_2\n", "150,10,4.5,4.7\n150,20,5.1,5\n180,10,3.9,4\n180,20,6.2,6.1\n"),
       {}, 1,
       "l8static: s.csv: the sheet has no response column: none is headed y, y1, y 1, y_1, ...; "
       "its headers are \"Temp\", \"Time\", \"Ra 1\", \"Ra_2\"\n"},
      {"two responses with one number",
       L4("Temp,Time,y1,Y01\n", "150,10,4.5,4.7\n150,20,5.1,5\n180,10,3.9,4\n180,20,6.2,6.1\n"),
       {}, 1,
       "l8static: s.csv: column 4: the response \"Y01\" has the number of \"y1\" in column 3; each "
       "response needs its own number\n"},
      {"run as the response name", semicolons, {"--response", "run"}, 2,
       "l8static: --response run: run and order head the sheet's own columns, not responses\n"},
      {"missing cells",
       L4("Temp,Time,y1,y2\n", "150,10,4.5,4.7\n150,20,5.1,\n180,10,,4\n180,20,6.2,6.1\n"), {}, 0,
       "missing: run 2 y2, run 3 y1\n"},
      {"a level typed in another case", CoolantL8("Dry"), {}, 1,
       "l8static: s.csv: factors A (\"Speed\") and D (\"Coolant\") are not orthogonal: A = "
       "\"low\" and D = \"dry\" occur together in 2 runs instead of 3/2; factor D (\"Coolant\"): "
       "level \"Dry\" is in row 7 only, while \"dry\" is in 3 rows; did you mean \"dry\"?\n"},
      {"a notes column",
       L4("Temp,Time,Notes,y1\n", "150,10,first,4\n150,20,second,5\n180,10,third,3\n"
                                  "180,20,fourth,6\n"),
       {}, 1,
       "l8static: s.csv: factors A (\"Temp\") and C (\"Notes\") are not orthogonal: A = \"150\" "
       "and C = \"first\" occur together in 1 run instead of 1/2; if \"Notes\" is a notes "
       "column, give --ignore Notes\n"},
      {"a NUL in a cell", nul, {}, 1, "l8static: s.csv: row 3: \"5\\0x\" in y1 is not a number\n"},
      {"a long cell",
       L4("Temp,Time,y1\n", "150,10,4\n150,20," + std::string(10'000'000, 'a') + "\n180,10,3\n"
                            "180,20,6\n"),
       {}, 1, "l8static: s.csv: row 3: \"" + forty + "\xE2\x80\xA6\" in y1 is not a number\n"},
      {"a number that is no level text", PressureSheet(), {"--predict", "Pressure=1"}, 2,
       "l8static: --predict Pressure=1: the levels of Pressure are 2, 3, 4; give one of them, or "
       "#1 for the first\n"},
      {"a level text that reads as a number", PressureSheet(), {"--predict", "Pressure=2"}, 0,
       "Prediction: A1 (Pressure = 2)"},
      {"the K-th level", PressureSheet(), {"--predict", "Pressure=#3"}, 0,
       "Prediction: A3 (Pressure = 4)"},
      {"a name with a line end", PressureSheet(), {"--predict", "Pres\nsure=2"}, 2,
       "l8static: --predict Pres\\nsure=2: the sheet has no factor Pres\\nsure\n"},
      {"an empty option value", semicolons, {"--pool", ""}, 2, "l8static: --pool needs a value\n"},
      {"a repeated option", semicolons, {"--sn", "larger", "--sn", "smaller"}, 2,
       "l8static: --sn is given twice\n"},
      {"an option of no command", semicolons, {"--bogus"}, 2,
       "l8static: --bogus is not an option of analyse\n"},
      {"a second sheet", semicolons, {"t.csv"}, 2,
       "l8static: t.csv is an argument too many for analyse\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryOutputFiles outputs;
    const CommandEnd end = AnalyseSheet(c.sheet, c.arguments, &outputs);
    EXPECT_EQ(end.exit_status, c.status) << end.err;
    if (c.status == 0) {
      EXPECT_EQ(end.err, "");
      EXPECT_NE(end.out.find(c.shown), std::string::npos) << end.out;
    } else {
      EXPECT_EQ(end.err, c.shown);
    }
  }
}

}  // namespace
}  // namespace l8
