// Table 4.3, the experimenter's log: the worked rows, the six header forms,
// the noise-condition rows and their numbering, and columns shared by a
// control factor and a noise factor.
#include "classic/experimenter_log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "classic/experiment_design.h"
#include "classic/factor_tables.h"
#include "classic/l8_array.h"
#include "classic/output_stream.h"
#include "support/lines_sink.h"

namespace l8 {
namespace {

// Brings a text to exactly the given width by cutting or filling with blanks, as the cells of the
// design are stored: for width 6, "LOW" gets three blanks and a longer name loses its end.
std::string Pad(const std::string& text, std::size_t width) {
  std::string padded = text.substr(0, width);
  padded.resize(width, ' ');
  return padded;
}

// Column (from 1) of every '|' of a line.
std::vector<int> Bars(const std::string& line) {
  std::vector<int> bars;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The index counts from 0 and the columns of the report from 1.
    if (line[i] == '|') bars.push_back(static_cast<int>(i) + 1);
  }
  return bars;
}

// The last value belongs to the range only if the steps land on it: Range(12, 140, 16) gives the
// nine values 12, 28, ... 140.
std::vector<int> Range(int first, int last, int step) {
  std::vector<int> values;
  for (int v = first; v <= last; v += step) values.push_back(v);
  return values;
}

// Text of `length` characters from column `column` (from 1).
std::string At(const std::string& line, int column, int length) {
  // A line shorter than column + length gives a shorter text, and one that ends before the column
  // makes substr throw, so a line that is too short does not pass unnoticed.
  return line.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
}

// Entry 0 is a filler that lets the column number be the index. The names differ from column to
// column, so a cell printed in the wrong place shows up.
const char* const kLevel1[8] = {"", "LOW", "SLOW", "COLD", "SMALL", "DRY", "SHORT", "THIN"};
const char* const kLevel2[8] = {"", "HIGH", "FAST", "HOT", "LARGE", "WET", "LONG", "THICK"};

// F control factors A, B, ... with the level names above.
ExperimentDesign ControlDesign(int factors) {
  // Fills the design directly, without the parameter reader, so the log can be tested alone.
  ExperimentDesign d;
  d.TITLE = "LOG TEST";
  d.NFACT = factors;
  d.CHAR1 = "0";
  // One condition is the neutral start: AddNoise multiplies this by the levels of each factor it
  // adds.
  d.NOISECOMB = 1;
  for (int c = 1; c <= factors; ++c) {
    // Columns count from 1, so column 1 gives 'A' and column 7 gives 'G'.
    d.FACTCHAR[c] = std::string(1, static_cast<char>('A' + c - 1));
    d.FACTNAME[c] = Pad("  FACTOR " + d.FACTCHAR[c], 12);
    d.NLEVELS[c] = 2;
    d.LEVNAME[c][1] = Pad(kLevel1[c], 6);
    d.LEVNAME[c][2] = Pad(kLevel2[c], 6);
  }
  return d;
}

// Declares one more noise factor the way the parameter reader places it: a
// column beyond the control factors becomes the next free one.
void AddNoise(ExperimentDesign* d, const std::string& name, int column,
              const std::vector<std::string>& levels) {
  // The first noise factor turns the design into one with noise. The level counts start at 1 so
  // that noise factors never added count as one level; entry 0 is not used.
  if (d->NNOISE == 0) {
    d->CHAR1 = "NOISE";
    d->NOISELEVELS = {0, 1, 1, 1};
  }
  const int j = ++d->NNOISE;
  d->NOISENAME[j] = Pad(name, 12);
  // Set back on every call, so the last noise factor alone decides: if it shares a control column,
  // the log shows only the control columns, even when an earlier factor was placed beyond them.
  d->LOGCOLS = static_cast<int16_t>(d->NFACT);
  if (column > d->NFACT) {
    int placed = 0;
    // Only noise factors beyond the control columns take up a place. With five control factors and
    // two placed before, the third goes to 5 + 2 + 1 = 8.
    for (int n = 1; n < j; ++n) placed += d->NOISECOL[n] > d->NFACT ? 1 : 0;
    column = d->NFACT + placed + 1;
    d->LOGCOLS = static_cast<int16_t>(column);
    d->FACTCHAR[column] = std::to_string(column % 10);
    d->FACTNAME[column] = d->NOISENAME[j];
  }
  // From here on the column is the one given, not the one asked for; the level names below are
  // filed under it.
  d->NOISECOL[j] = static_cast<int16_t>(column);
  d->NOISELEVELS[j] = static_cast<int16_t>(levels.size());
  // The conditions are all combinations of the noise levels: 3, 2 and 2 levels make 12.
  d->NOISECOMB = static_cast<int16_t>(d->NOISECOMB * levels.size());
  for (std::size_t k = 0; k < levels.size(); ++k) {
    d->NOISELEVNAME[column][k + 1] = Pad(levels[k], 6);
  }
  // Ten or more conditions need two digits behind the run number.
  d->NOISEMULT = d->NOISECOMB > 9 ? 100 : 10;
}

L8Array ArrayFor(const ExperimentDesign& d) {
  L8Array array;
  BuildCodedArray(d, &array);
  return array;
}

// Each call has a sink of its own, so row 0 is the first line of this run. With noise there is one
// row per condition, followed by a separator and a border, and after some runs a spacer.
std::vector<std::string> Rows(const ExperimentDesign& d, int run) {
  const L8Array array = ArrayFor(d);
  LinesSink sink;
  OutputStream out(&sink, 0);
  WriteLogRows(d, array, run, out);
  return sink.lines();
}

std::vector<std::string> Header(const ExperimentDesign& d) {
  LinesSink sink;
  OutputStream out(&sink, 0);
  WriteLogHeader(d, out);
  return sink.lines();
}

TEST(ExperimenterLogTest, WorkedRows) {
  // Without noise a run is a single row, and the cells have no bars between them.
  EXPECT_EQ(Rows(ControlDesign(5), 1)[0],
            "    |  1     LOW         SLOW        COLD        SMALL       DRY         |");
  ExperimentDesign d = ControlDesign(7);
  AddNoise(&d, "OPERATOR", 8, {"NEW", "OLD"});
  const std::vector<std::string> rows = Rows(d, 1);
  // Two conditions, the separator and the border; run 1 has no spacer.
  ASSERT_EQ(rows.size(), 4u);
  // The row number is 1 * 10 + 1 = 11. A blank follows the last bar.
  EXPECT_EQ(rows[0],
            "    |  11  |  LOW          |   SLOW        |   COLD        |   SMALL       |   DRY"
            "         |   SHORT       |   THIN        |   NEW         | ");
  EXPECT_EQ(rows[1].substr(0, 12), "    |  12  |");
  // The second condition changes only the noise cell, whose text starts at 16 * 8 = 128.
  EXPECT_EQ(At(rows[1], 128, 13), "OLD         |");
  EXPECT_EQ(rows[2],
            "    |      |               |               |               |               |      "
            "         |               |               |               |");
  // The border ends at column 124, the bar after the seventh control factor, although the rows run
  // on to the noise column: 5 + 118 + 1 = 124.
  EXPECT_EQ(rows[3], std::string("    |") + std::string(118, '-') + "|");
}

TEST(ExperimenterLogTest, HeaderForms) {
  // For F control factors the width is 12F + 14 without noise and 16F + 12 with it, and the Expt
  // line then runs 48 columns further. Five factors give 74, 92 and 140.
  struct Case {
    int factors;
    bool noise;
    int width;      // W without noise, V (the noise border) with noise
    int last_bar;   // last bar of the Expt line: W, or E with noise
  };
  const Case cases[] = {{5, false, 74, 74},  {6, false, 86, 86},  {7, false, 98, 98},
                        {5, true, 92, 140},  {6, true, 108, 156}, {7, true, 124, 172}};
  for (const Case& c : cases) {
    ExperimentDesign d = ControlDesign(c.factors);
    // Column 8 lies beyond the control factors in every case, so the noise factor lands in column
    // F + 1.
    if (c.noise) AddNoise(&d, "OPERATOR", 8, {"NEW", "OLD"});
    const std::vector<std::string> h = Header(d);
    // The 6 taken off are the four blanks of the margin and the two bars.
    const std::string border = "    |" + std::string(c.width - 6, '-') + "|";
    const std::string frame = "    |" + std::string(c.width - 6, ' ') + "|";
    std::ostringstream name;
    name << c.factors << (c.noise ? " with noise" : " without noise");
    SCOPED_TRACE(name.str());
    ASSERT_EQ(h.size(), 7u);
    if (!c.noise) {
      EXPECT_EQ(h[0], "    .              TABLE 4.3 EXPERIMENTER'S LOG");
      // Seven factors without noise are the one form with a blank frame in place of the upper
      // border.
      EXPECT_EQ(h[1], c.factors == 7 ? frame : border);
      EXPECT_EQ(h[2], "    |Expt" + std::string(c.width - 10, ' ') + "|");
      EXPECT_EQ(h[3].size(), static_cast<std::size_t>(c.width));
      EXPECT_EQ(h[3].substr(0, 11), "    | No.  ");
      for (int col = 1; col <= c.factors; ++col) {
        // The name cells of 12 characters touch each other from column 12 on: factor 1 takes 12 to
        // 23, factor 5 takes 60 to 71.
        EXPECT_EQ(At(h[3], 12 * col, 12), d.FACTNAME[col]) << "column " << col;
      }
      EXPECT_EQ(h[4], frame);
      EXPECT_EQ(h[5], border);
      EXPECT_EQ(h[6], frame);
    } else {
      // The title takes 47 columns, so the filling puts the bracket at column V, right above the
      // end of the border. MEASUREMENTS in the next line is moved out in the same way.
      EXPECT_EQ(h[0], "    .              TABLE 4.3 EXPERIMENTER'S LOG" +
                          std::string(c.width - 48, ' ') + "( NOISE CAPTURING )");
      EXPECT_EQ(h[1], "    ." + std::string(c.width - 6, ' ') + "  MEASUREMENTS");
      EXPECT_EQ(h[2], border);
      EXPECT_EQ(h[3], "    |Expt" + std::string(c.last_bar - 10, ' ') + "|");
      std::vector<int> bars = {5};
      // The bars go on to the end of the Expt line, past the columns that have a factor.
      for (int b : Range(12, c.last_bar, 16)) bars.push_back(b);
      EXPECT_EQ(Bars(h[4]), bars);
      // The first three names start two columns after their bar (14 after 12), the later ones
      // three (63 after 60), so one formula does not fit them all. Entry 0 is not used.
      const int starts[11] = {0, 14, 30, 46, 63, 79, 95, 111, 127, 143, 159};
      for (int col = 1; col <= c.factors; ++col) {
        EXPECT_EQ(At(h[4], starts[col], 12), d.FACTNAME[col]) << "column " << col;
      }
      // The noise factor, placed in the column after the control factors.
      EXPECT_EQ(At(h[4], starts[c.factors + 1], 12), "OPERATOR    ");
      EXPECT_EQ(h[5], border);
      EXPECT_EQ(h[6], "    |" + std::string(c.last_bar - 6, ' ') + "|");
    }
  }
}

TEST(ExperimenterLogTest, RowsWithoutNoiseAndClosing) {
  for (int factors = 5; factors <= 7; ++factors) {
    const int width = 12 * factors + 14;
    ExperimentDesign d = ControlDesign(factors);
    const L8Array array = ArrayFor(d);
    LinesSink sink;
    OutputStream out(&sink, 0);
    for (int r = 1; r <= 8; ++r) WriteLogRows(d, array, r, out);
    WriteLogClosing(d, out);
    const std::string frame = "    |" + std::string(width - 6, ' ') + "|";
    ASSERT_EQ(sink.lines().size(), 12u) << factors;
    EXPECT_EQ(sink.lines()[4], frame);  // after run 4
    EXPECT_EQ(sink.lines()[9], frame);  // after run 8
    EXPECT_EQ(sink.lines()[10], "    |" + std::string(width - 6, '-') + "|");
    EXPECT_EQ(sink.lines()[11], " ");
    // Run 8 at levels 2, 2, 1, 2, 1, 1, 2.
    const std::string& run8 = sink.lines()[8];
    EXPECT_EQ(run8.substr(0, 9), "    |  8 ");
    const char* const run8_names[8] = {"", "HIGH", "FAST", "COLD", "LARGE", "DRY", "SHORT", "THICK"};
    for (int c = 1; c <= factors; ++c) {
      // The name starts two columns into the cell, which puts it under the header name with its
      // two leading blanks.
      EXPECT_EQ(At(run8, 12 * c + 2, 6), Pad(run8_names[c], 6)) << factors << " column " << c;
    }
    // Only the outer bars, at the margin and at the full width, belong to a row without noise.
    EXPECT_EQ(Bars(run8), (std::vector<int>{5, width})) << factors;
  }
}

TEST(ExperimenterLogTest, NoiseConditionNumbering) {
  struct Case {
    int factors;
    std::vector<std::vector<std::string>> noise;  // level names per noise factor
    int run;
    std::vector<std::string> numbers;             // first 12 characters of each row
  };
  // A row number is run * NOISEMULT + condition. Nine conditions are the most that still fit the
  // factor 10, so run 3 ends with 39; with twelve the factor is 100, and run 1 goes from 101 to
  // 112.
  const Case cases[] = {
      {5, {{"N1", "N2", "N3"}, {"M1", "M2", "M3"}}, 3,
       {"    |  31  |", "    |  32  |", "    |  33  |", "    |  34  |", "    |  35  |",
        "    |  36  |", "    |  37  |", "    |  38  |", "    |  39  |"}},
      {5, {{"N1", "N2", "N3"}, {"M1", "M2"}, {"P1", "P2"}}, 1,
       {"    |  101 |", "    |  102 |", "    |  103 |", "    |  104 |", "    |  105 |",
        "    |  106 |", "    |  107 |", "    |  108 |", "    |  109 |", "    |  110 |",
        "    |  111 |", "    |  112 |"}},
      {6, {{"N1", "N2", "N3"}, {"M1", "M2"}, {"P1", "P2"}}, 2,
       {"    |  201 |", "    |  202 |", "    |  203 |", "    |  204 |", "    |  205 |",
        "    |  206 |", "    |  207 |", "    |  208 |", "    |  209 |", "    |  210 |",
        "    |  211 |", "    |  212 |"}},
  };
  for (const Case& c : cases) {
    ExperimentDesign d = ControlDesign(c.factors);
    for (std::size_t n = 0; n < c.noise.size(); ++n) {
      // Each factor asks for column 9, beyond the control factors, and so gets the next free one.
      AddNoise(&d, "NOISE " + std::to_string(n + 1), 9, c.noise[n]);
    }
    const std::vector<std::string> rows = Rows(d, c.run);
    // The separator and the border follow the numbered rows; the runs chosen here have no spacer.
    ASSERT_EQ(rows.size(), c.numbers.size() + 2) << c.factors << " run " << c.run;
    for (std::size_t i = 0; i < c.numbers.size(); ++i) {
      EXPECT_EQ(rows[i].substr(0, 12), c.numbers[i]) << rows[i];
    }
  }
}

TEST(ExperimenterLogTest, NoiseCellsCountTheThirdFactorFastest) {
  // Five control factors and noise factors of 3, 2 and 2 levels in columns 6,
  // 7 and 8: the noise level names alone, at the cells' TAB columns.
  ExperimentDesign d = ControlDesign(5);
  AddNoise(&d, "HUMIDITY", 6, {"H1", "H2", "H3"});
  AddNoise(&d, "OPERATOR", 9, {"DAY", "NIGHT"});
  AddNoise(&d, "BATCH", 6, {"OLD", "NEW"});
  ASSERT_EQ(d.LOGCOLS, 8);
  const std::vector<std::string> rows = Rows(d, 4);
  // Twelve conditions, separator, border and the spacer that run 4 brings.
  ASSERT_EQ(rows.size(), 15u);
  // The first factor changes every four rows, the second every two and the third every row. Row 6,
  // counted from 0, is thus H2, NIGHT, OLD.
  const char* const expected[12][3] = {
      {"H1", "DAY", "OLD"}, {"H1", "DAY", "NEW"}, {"H1", "NIGHT", "OLD"}, {"H1", "NIGHT", "NEW"},
      {"H2", "DAY", "OLD"}, {"H2", "DAY", "NEW"}, {"H2", "NIGHT", "OLD"}, {"H2", "NIGHT", "NEW"},
      {"H3", "DAY", "OLD"}, {"H3", "DAY", "NEW"}, {"H3", "NIGHT", "OLD"}, {"H3", "NIGHT", "NEW"}};
  for (int i = 0; i < 12; ++i) {
    const std::string& row = rows[i];
    EXPECT_EQ(Bars(row), (std::vector<int>{5, 12, 28, 44, 60, 76, 92, 108, 124, 140})) << row;
    // The last bar is at column 140 and one blank follows it.
    EXPECT_EQ(row.size(), 141u) << row;
    EXPECT_EQ(At(row, 15, 6), "LOW   ") << row;  // run 4: column 1 at level 1
    // Apart from column 1, which starts at 15, the text of column c starts at 16c: 96, 112 and 128
    // here. Comparing 12 characters also makes sure that nothing stands after the name of six.
    EXPECT_EQ(At(row, 96, 12), Pad(expected[i][0], 12)) << row;
    EXPECT_EQ(At(row, 112, 12), Pad(expected[i][1], 12)) << row;
    EXPECT_EQ(At(row, 128, 12), Pad(expected[i][2], 12)) << row;
  }
  std::vector<int> separator_bars = {5};
  for (int b : Range(12, 140, 16)) separator_bars.push_back(b);
  EXPECT_EQ(Bars(rows[12]), separator_bars);
  // The border depends on the control factors alone: 5 + 86 + 1 = 92 = 16 * 5 + 12, however many
  // noise columns follow.
  EXPECT_EQ(rows[13], "    |" + std::string(86, '-') + "|");
  // The spacer after runs 4 and 8: always the eight bars up to column 124.
  EXPECT_EQ(rows[14], "    |      |               |               |               |               |   "
                      "            |               |               |");
  EXPECT_EQ(Rows(d, 3).size(), 14u);  // no spacer after run 3
}

TEST(ExperimenterLogTest, NoiseFactorSharingAControlColumn) {
  struct Case {
    const char* what;
    int factors;
    int column;     // noise factor column (shares a control factor's)
    int text_at;    // where the cell text starts
    int bar_at;     // the cell's closing bar
    std::string text;  // run 1, first condition
  };
  // In a shared cell the control level takes the first six characters and the noise level the next
  // six. The closing bar of column c is at 16c + 12, so at 60 for column 3.
  const Case cases[] = {
      {"column 6 of seven", 7, 6, 96, 108, "SHORT NEW   "},
      {"column 7 of seven", 7, 7, 112, 124, "THIN  NEW   "},
      {"column 1 of five", 5, 1, 15, 28, "LOW   NEW   "},
      {"column 3 of five", 5, 3, 48, 60, "COLD  NEW   "},
      {"column 5 of six", 6, 5, 80, 92, "DRY   NEW   "},
  };
  for (const Case& c : cases) {
    ExperimentDesign d = ControlDesign(c.factors);
    AddNoise(&d, "OPERATOR", c.column, {"NEW", "OLD"});
    // Makes sure that the factor really shares a column; a placed one would have added to the log.
    ASSERT_EQ(d.LOGCOLS, c.factors) << c.what;
    const std::vector<std::string> rows = Rows(d, 1);
    ASSERT_EQ(rows.size(), 4u) << c.what;
    const std::string& row = rows[0];
    EXPECT_EQ(At(row, c.text_at, 12), c.text) << c.what << ": " << row;
    EXPECT_EQ(row[static_cast<std::size_t>(c.bar_at - 1)], '|') << c.what << ": " << row;
    std::vector<int> bars = {5};
    // The row ends with the bar of the last control factor, as no noise column is added.
    for (int b : Range(12, 16 * c.factors + 12, 16)) bars.push_back(b);
    EXPECT_EQ(Bars(row), bars) << c.what << ": " << row;
    // The next condition changes the noise half of the cell and leaves the control level alone.
    EXPECT_EQ(At(rows[1], c.text_at, 12), c.text.substr(0, 6) + "OLD   ") << c.what;
  }
}

TEST(ExperimenterLogTest, LastNoiseFactorSharingHidesEarlierPlacedColumns) {
  // A noise factor placed in column 6, then one sharing column 2: LOGCOLS is
  // 5, so column 6 is not shown, while the rows still run over all the
  // conditions.
  ExperimentDesign d = ControlDesign(5);
  AddNoise(&d, "OPERATOR", 8, {"DAY", "NIGHT"});
  AddNoise(&d, "HUMIDITY", 2, {"DRY", "WET"});
  ASSERT_EQ(d.LOGCOLS, 5);
  const std::vector<std::string> rows = Rows(d, 1);
  // Two times two conditions with the separator and the border.
  ASSERT_EQ(rows.size(), 6u);
  // Condition 4 is NIGHT and WET, but only WET is shown. Condition 2, DAY and WET, has the same
  // cells, so the two rows differ only in their numbers, 12 and 14.
  EXPECT_EQ(rows[3],
            "    |  14  |  LOW          |   SLOW  WET   |   COLD        |   SMALL       |   DRY"
            "         | ");
  EXPECT_EQ(Bars(rows[4]), (std::vector<int>{5, 12, 28, 44, 60, 76, 92}));
}

TEST(ExperimenterLogTest, ClosingWithNoise) {
  ExperimentDesign d = ControlDesign(6);
  AddNoise(&d, "OPERATOR", 8, {"DAY", "NIGHT"});
  LinesSink sink;
  OutputStream out(&sink, 0);
  WriteLogClosing(d, out);
  // With noise the closing draws no border, since WriteLogRows has already put one under each run;
  // only the line with one blank is left.
  EXPECT_EQ(sink.lines(), (std::vector<std::string>{" "}));
}

}  // namespace
}  // namespace l8
