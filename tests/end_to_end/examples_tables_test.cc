// Every bundled example run end to end: report files 1, 2 and 3 (Tables 4.1,
// 4.2 and 4.3) are complete and well formed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_harness.h"

namespace l8 {
namespace {

struct TablesExample {
  const char* base;
  const char* menu;            // S/N characteristic typed at the menu
  const char* label;           // its label in the run header
  const char* title;
  int factors;                 // NFACT
  int noise;                   // NNOISE
  int conditions;              // noise conditions per run (1 without noise)
  const char* first_factor;    // Table 4.1 row of factor A
  const char* last_noise;      // Table 4.1 row of the last noise factor, or ""
  const char* symbols;         // Table 4.2 symbol line
  const char* first_log_row;   // Table 4.3 first row of run 1
  const char* last_log_row;    // Table 4.3 last row of run 8
  const char* settings;        // nominal settings typed after the replay
  const char* stop;            // the zeros that end the settings dialogue
};

const TablesExample kTablesExamples[] = {
    {"WELDSP", "1", " SMALLER-THE-BETTER ", "MIG WELD SPATTER ON BRACKET SEAMS", 7, 1, 2,
     "    | A.   WIRE FEED       6M/MIN     8M/MIN             |",
     "    | NZ-8 WIRE SPOOL     SPOOL1     SPOOL2              |",
     "    |  No.         A   B   C   D   E   F   G       |",
     "    |  11  |  6M/MIN       |   22V         |   AR-CO2      |   12MM        |   0DEG      "
     "  |   30CM/M      |   12L/M       |   SPOOL1      | ",
     "    |  82  |  8M/MIN       |   26V         |   AR-CO2      |   18MM        |   0DEG      "
     "  |   30CM/M      |   18L/M       |   SPOOL2      | ",
     "1,1,1,1,1,1,1", "0,0,0,0,0,0,0"},
    {"FILLWT", "1", " SMALLER-THE-BETTER ", "COFFEE JAR NET FILL WEIGHT GIVEAWAY", 6, 3, 12,
     "    | A.   AUGER SPD       600RPM     900RPM             |",
     "    | NZ-9 HUMIDITY       DRY        HUMID               |",
     "    |  No.         A   B   C   D   E   F   7       |",
     "    |  101 |  600RPM       |   LOW         |   OFF         |   EARLY       |   20MM      "
     "  |   SLOW        |   LOT-A       |   DAY         |   DRY         | ",
     "    |  812 |  900RPM       |   HIGH        |   OFF         |   LATE        |   20MM      "
     "  |   SLOW        |   LOT-C       |   NIGHT       |   HUMID       | ",
     "1,1,1,1,1,1", "0,0,0,0,0,0"},
    {"PEELST", "2", " LARGER-THE-BETTER ", "PEEL STRENGTH OF LABEL ADHESIVE", 5, 0, 1,
     "    | A.   COAT WT         18GSM      22GSM              |", "",
     "    |  No.         A   B   C   D   E               |",
     "    |  1     18GSM       60C         1S          2BAR        NONE        |",
     "    |  8     22GSM       80C         1S          4BAR        NONE        |",
     "1,1,1,1,1", "0,0,0,0,0"},
    {"RESIST", "3", " NOMINAL-THE-BEST ", "THICK FILM RESISTOR VALUE CONSISTENCY", 6, 1, 3,
     "    | A.   PRINT SPD       SLOW       FAST               |",
     "    | NZ-7 BOARD POS      EDGE       CENTRE     CORNER   |",
     "    |  No.         A   B   C   D   E   F   7       |",
     "    |  11  |  SLOW         |   60SH        |   0.5MM       |   125C        |   850C      "
     "  |   SLOW        |   EDGE        | ",
     "    |  83  |  FAST         |   70SH        |   0.5MM       |   150C        |   850C      "
     "  |   SLOW        |   CORNER      | ",
     "1,1,1,1,1,1", "0,0,0,0,0,0"},
};

std::string ReportName(const TablesExample& e, int n) {
  return std::string(e.base) + std::to_string(n) + ".OUT";
}

// The five-line header block at the top of report files 1 to 7 and 9.
void ExpectHeaderBlock(const TablesExample& e, const std::vector<std::string>& lines, int n) {
  ASSERT_GE(lines.size(), 5u) << ReportName(e, n);
  const std::string header = std::string("TAGUCHI METHOD. L8 EXPT..") + e.label +
                             "..QARV..10-23-95 14:05//" + e.base + "//";
  const std::vector<std::string> block = {"", header, "", e.title, ""};
  for (std::size_t i = 0; i < block.size(); ++i) {
    EXPECT_EQ(Visible(lines[i]), Visible(block[i])) << ReportName(e, n) << " line " << i + 1;
  }
}

// Lines from index `from` on.
std::vector<std::string> From(const std::vector<std::string>& lines, std::size_t from) {
  if (from >= lines.size()) return {};
  return std::vector<std::string>(lines.begin() + static_cast<long>(from), lines.end());
}

void CheckTable41(const TablesExample& e, const std::vector<std::string>& file) {
  const std::vector<std::string> t = From(file, 5);
  const std::size_t rows = 8 + e.factors + 2 + (e.noise > 0 ? 4 + e.noise + 2 : 0) + 1;
  ASSERT_EQ(t.size(), rows) << ReportName(e, 1);
  EXPECT_EQ(t[0], "         TABLE 4.1 CONTROL FACTORS AND THEIR LEVELS       ");
  EXPECT_EQ(t[8], e.first_factor);
  for (int k = 0; k < e.factors; ++k) {
    const std::string& row = t[8 + static_cast<std::size_t>(k)];
    EXPECT_EQ(row.substr(0, 8), std::string("    | ") + static_cast<char>('A' + k) + ".");
    EXPECT_EQ(row.size(), 58u) << row;
    EXPECT_EQ(row.back(), '|') << row;
  }
  if (e.noise > 0) {
    EXPECT_EQ(t[t.size() - 4], e.last_noise);
  }
  EXPECT_EQ(t[t.size() - 2], "    |----------------------------------------------------|");
  EXPECT_EQ(t.back(), "");
}

void CheckTable42(const TablesExample& e, const std::vector<std::string>& file) {
  const std::vector<std::string> t = From(file, 5);
  ASSERT_GE(t.size(), 9u) << ReportName(e, 2);
  EXPECT_EQ(t[6], e.symbols);
  ASSERT_EQ(t.size(), 9u + 8u + 3u) << ReportName(e, 2);
  EXPECT_EQ(t[9], "    |  1           1   1   1   1   1   1   1       |");
  EXPECT_EQ(t[16], "    |  8           2   2   1   2   1   1   2       |");
  EXPECT_EQ(t[17], "    |                                              |");
  EXPECT_EQ(t[18], "    |----------------------------------------------|");
  EXPECT_EQ(t[19], " ");
}

void CheckTable43(const TablesExample& e, const std::vector<std::string>& file) {
  const std::vector<std::string> t = From(file, 5);
  ASSERT_GE(t.size(), 7u) << ReportName(e, 3);
  EXPECT_EQ(t[0].substr(0, 47), "    .              TABLE 4.3 EXPERIMENTER'S LOG");
  // Without noise: eight rows, a frame line after runs 4 and 8, the closing
  // border and a blank line. With noise: per run its conditions, the
  // separator and the border, a spacer after runs 4 and 8, then one blank line.
  const std::size_t body_lines =
      e.noise == 0 ? 8 + 2 + 2 : 8 * (static_cast<std::size_t>(e.conditions) + 2) + 2 + 1;
  ASSERT_EQ(t.size(), 7 + body_lines) << ReportName(e, 3);
  EXPECT_EQ(Visible(t[7]), Visible(e.first_log_row));
  const std::size_t last = e.noise == 0 ? t.size() - 4 : t.size() - 5;
  EXPECT_EQ(Visible(t[last]), Visible(e.last_log_row));
  EXPECT_EQ(t.back(), " ");
}

TEST(ExamplesTablesTest, ReportFilesOneToThreeOfEveryExample) {
  for (const TablesExample& e : kTablesExamples) {
    SCOPED_TRACE(e.base);
    const std::string par = std::string(e.base) + ".PAR";
    const std::string dat = std::string(e.base) + ".DAT";
    ScriptedRun run = RunScripted({{par, ExampleFile(par)}, {dat, ExampleFile(dat)}},
                                  {"", par, "", e.menu, e.settings, e.stop});
    EXPECT_EQ(run.exit_status, 0);
    std::vector<std::string> files[4];
    for (int n = 1; n <= 3; ++n) {
      files[n] = ReportLines(*run.files, ReportName(e, n));
      ExpectHeaderBlock(e, files[n], n);
    }
    // The table rows come from the data phase, run by run; the run log then
    // holds the observation echo. A run without it fails here and in the
    // tables' rows.
    bool echoed = false;
    for (const std::string& line : ReportLines(*run.files, ReportName(e, 7))) {
      if (line.find(")=") != std::string::npos) echoed = true;
    }
    EXPECT_TRUE(echoed) << ReportName(e, 7) << " holds no observation echo of the data phase";
    CheckTable41(e, files[1]);
    CheckTable42(e, files[2]);
    CheckTable43(e, files[3]);
  }
}

}  // namespace
}  // namespace l8
