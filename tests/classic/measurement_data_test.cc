// The data phase of the measurement reader: counts, ideal value, the
// observations, the refused items, and the console lines it hands the run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "classic/measurement_data.h"
#include "classic/observation_log.h"
#include "support/lines_sink.h"

namespace l8 {
namespace {

// The reader over one measurement file text, past its header phase; the
// run log lines are written from what was read, as the run writes them.
class DataPhaseTest : public ::testing::Test {
 protected:
  DataPhaseTest() : log_(&log_sink_, 0) {
    // These tests skip the header phase, so its two results are set by hand as 12-character texts.
    // The blanks matter: the log puts one more in front of "  ROUGHNESS ", which gives the three
    // blanks that open the expected lines.
    table_.QCNAME = "  ROUGHNESS ";
    table_.QCUNITS = " MICRON     ";
  }

  // Reads counts and all eight runs of `data`, and what follows them, as
  // the run does; returns the first failure.
  Status ReadAll(const std::string& data, int sn_kind) {
    ItemCursor file(data, "R.DAT");
    // One tally spans the eight runs and the closing check, so a message can tie a line of the
    // file to the run it should have filled. A fresh one per run would lose that link.
    ValueLines lines;
    L8_RETURN_IF_ERROR(ReadMeasurementCounts(file, sn_kind, &table_, &lines_));
    for (int r = 1; r <= 8; ++r) {
      const Status read = ReadMeasurementRun(file, r, &table_, &lines);
      // Written before the status is acted on, so the values of a run that stopped halfway still
      // reach the log; the tests of early ends and of too large deviations look for them there.
      WriteObservationLines(table_, r, log_);
      L8_RETURN_IF_ERROR(read);
    }
    // Reached only after all eight runs were read, so a bad or missing observation is reported
    // ahead of any values left over.
    return CheckNoValuesLeft(file, table_, &lines);
  }

  // Must stay declared before log_, which is built on its address: members are built in this order
  // and destroyed in reverse, so the sink outlives the stream.
  LinesSink log_sink_;
  OutputStream log_;
  // Shared by each ReadAll of one test, so a later call reads into what the earlier one left.
  // Loops that call the readers directly make a table per case instead.
  ObservationTable table_;
  CountsLines lines_;
};

// Eight runs of the same values after the counts line.
std::string EightRuns(const std::string& counts, const std::string& run_values) {
  // The counts text may hold line breaks of its own, as in "0\r\n0, 3\r\n5"; the first run then
  // starts on a later line than the second.
  std::string text = counts + "\r\n";
  for (int r = 0; r < 8; ++r) text += run_values + "\r\n";
  return text;
}

const char kRoughness[] =
    "3, 0\r\n1.2, 1.4, 1.3\r\n2.1, 1.9, 2.0\r\n0.9, 1.1, 1.0\r\n1.6, 1.5, 1.7\r\n"
    "1.8, 2.0, 1.9\r\n1.1, 1.0, 1.2\r\n1.4, 1.6, 1.5\r\n1.3, 1.2, 1.4\r\n";

TEST_F(DataPhaseTest, RoughnessExample) {
  ASSERT_TRUE(ReadAll(kRoughness, 1).ok());
  EXPECT_EQ(lines_.summary.Plain(),
            " NUMBER OF OBSERVATIONS PER EXPT = 3   YIDEAL   ROUGHNESS  = 0 ");
  EXPECT_EQ(lines_.echo.Plain(), " 3  , 0      " + std::string(6, ' ') +
                                     "'NUMBER OF VALUES FOR EACH EXPT and IDEAL VALUE, if any");
  const std::vector<std::string> log = log_sink_.Lines();
  // Lines follow run order, then value order: value j of run r is at 3 * (r - 1) + j - 1, so run
  // 8, value 3 is log[23].
  ASSERT_EQ(log.size(), 8u * 3u);
  EXPECT_EQ(log[0], "   ROUGHNESS ( 1 , 1 )= 1.2 ");
  EXPECT_EQ(log[1], "   ROUGHNESS ( 1 , 2 )= 1.4 ");
  EXPECT_EQ(log[2], "   ROUGHNESS ( 1 , 3 )= 1.3 ");
  EXPECT_EQ(log[23], "   ROUGHNESS ( 8 , 3 )= 1.4 ");
  // ReadAll doesn't write the extremes, so the line is asked for here and is the last one in the
  // sink.
  WriteExtremesLine(table_, log_);
  EXPECT_EQ(log_sink_.Lines().back(), " YMAX =  2.1  , YMIN =  .9   AND  YIDEAL =  0 ");

  EXPECT_EQ(table_.NOBS, 3.0f);
  EXPECT_EQ(table_.YMAX, 2.1f);
  EXPECT_EQ(table_.YMIN, 0.9f);
  // Slot 0 is a 0 that holds no observation, so values count from 1 and three of them make a
  // vector of four. With an ideal value of 0 the stored values equal the measured ones.
  EXPECT_EQ(table_.YOBS[2], (std::vector<float>{0.0f, 2.1f, 1.9f, 2.0f}));
  EXPECT_EQ(table_.YMEASURED[2], (std::vector<float>{0.0f, 2.1f, 1.9f, 2.0f}));
}

TEST_F(DataPhaseTest, ZeroCountsAreSkippedAndTheNextFieldIsTheIdealValue) {
  // The items come as 0, 0, 3, 5: both zeros are passed over, 3 becomes the count and 5 the ideal
  // value. YIDEALIN keeps that 5 although characteristic 4 doesn't put it in force.
  ASSERT_TRUE(ReadAll(EightRuns("0\r\n0, 3\r\n5", "1, 2, 3"), 4).ok());
  EXPECT_EQ(table_.NOBS, 3.0f);
  EXPECT_EQ(table_.YIDEALIN, 5.0f);
  EXPECT_EQ(table_.YOBS[8], (std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f}));
  // Text in the counts reads as 0 (so it is skipped before NOBS).
  ASSERT_TRUE(ReadAll(EightRuns("none, 3, ideal", "1, 2, 3"), 1).ok());
  EXPECT_EQ(table_.NOBS, 3.0f);
  EXPECT_EQ(table_.YIDEALIN, 0.0f);
}

TEST_F(DataPhaseTest, IdealValueIsInForceForSmallerTheBetterOnly) {
  struct Case {
    int sn_kind;
    const char* data;
    // The value in force after the counts are read, not the one in the file: characteristics 2 to
    // 5 turn the file's 5 into 0.
    float yideal;
    std::vector<float> stored;  // run 1
  };
  // With an ideal value in force, YOBS holds the distance from it: 9.5 against 10 is stored as
  // 0.5. The expected values are written as subtractions because the comparison is exact, and
  // 10.0f - 9.8f is not the same float as 0.2f.
  const Case cases[] = {
      {1, "3, 0", 0.0f, {0.0f, 1.2f, 1.4f, 1.3f}},
      {1, "3, 10", 10.0f, {0.0f, 10.0f - 9.5f, 10.0f - 9.8f, 10.0f - 9.9f}},
      {2, "3, 5", 0.0f, {0.0f, 1.2f, 1.4f, 1.3f}},
      {3, "3, 5", 0.0f, {0.0f, 1.2f, 1.4f, 1.3f}},
      {4, "3, 5", 0.0f, {0.0f, 1.2f, 1.4f, 1.3f}},
      {5, "3, 5", 0.0f, {0.0f, 1.2f, 1.4f, 1.3f}},
  };
  for (const Case& c : cases) {
    ObservationTable table;
    table.QCNAME = "  ROUGHNESS ";
    // Only the case with 10 in force gets values just below it; comparing floats with == is sound
    // here since 10 is exact.
    const std::string values = c.yideal == 10.0f ? "9.5, 9.8, 9.9" : "1.2, 1.4, 1.3";
    ItemCursor file(EightRuns(c.data, values));
    CountsLines lines;
    ASSERT_TRUE(ReadMeasurementCounts(file, c.sn_kind, &table, &lines).ok());
    ASSERT_TRUE(ReadMeasurementRun(file, 1, &table).ok());
    std::ostringstream name;
    name << "characteristic " << c.sn_kind << ", counts " << c.data;
    EXPECT_EQ(table.YIDEAL, c.yideal) << name.str();
    EXPECT_EQ(table.YOBS[1], c.stored) << name.str();
    // The summary line shows the ideal value as read, also when cleared.
    const std::string shown = std::string(c.data).substr(3);
    EXPECT_EQ(lines.summary.Plain(),
              " NUMBER OF OBSERVATIONS PER EXPT = 3   YIDEAL   ROUGHNESS  = " + shown + " ")
        << name.str();
  }
}

TEST_F(DataPhaseTest, CountThatIsNotAWholeNumberFromOneIsRefused) {
  // 0.5 is refused, not rounded to 0 and skipped. In the last text the 0 is skipped first, so -1
  // is the item taken as the count.
  const char* counts[] = {"-3, 0", "2.5, 0", "0.5, 0", "0, -1, 0"};
  for (const char* c : counts) {
    ObservationTable table;
    ItemCursor file(EightRuns(c, "1, 2, 3"));
    CountsLines lines;
    const Status status = ReadMeasurementCounts(file, 1, &table, &lines);
    EXPECT_EQ(status.exit_status(), 1) << c;
    ASSERT_EQ(status.lines().size(), 2u) << c;
    EXPECT_EQ(status.lines()[1], "  IT MUST BE A WHOLE NUMBER FROM 1 UP") << c;
  }
  ItemCursor file("-3, 0\r\n");
  // The minus sign takes the place a blank has before a positive number, hence "=-3 " with nothing
  // between.
  const Status status = ReadMeasurementCounts(file, 1, &table_, &lines_);
  EXPECT_EQ(status.lines()[0], "  INVALID NUMBER OF OBSERVATIONS PER EXPT =-3 ");
}

TEST_F(DataPhaseTest, TwelveObservationsPerRunAreAllKept) {
  ASSERT_TRUE(ReadAll(EightRuns("12, 0", "1,2,3,4,5,6,7,8,9,10,11,12"), 1).ok());
  for (int r = 1; r <= 8; ++r) {
    // Twelve observations and the unused slot 0.
    ASSERT_EQ(table_.YOBS[r].size(), 13u) << "run " << r;
    EXPECT_EQ(table_.YOBS[r][12], 12.0f) << "run " << r;
  }
  const std::vector<std::string> log = log_sink_.Lines();
  ASSERT_EQ(log.size(), 8u * 12u);
  EXPECT_EQ(log[11], "   ROUGHNESS ( 1 , 12 )= 12 ");
}

TEST_F(DataPhaseTest, ObservationThatIsNotANumberIsRefused) {
  struct Case {
    const char* run3;  // the third run's line; runs 1 and 2 hold "1.1, 1.2"
    const char* line;  // the first line of the stop
    // Checked against YMEASURED, whose size is one more because slot 0 is there even when the
    // first item is refused.
    std::size_t kept;  // values of run 3 read before the stop
  } cases[] = {
      {"1.1, 1.O6", "  OBSERVATION 2 OF EXPERIMENT 3 IS NOT A NUMBER: \"1.O6\"", 1},
      {"abc, 1.2", "  OBSERVATION 1 OF EXPERIMENT 3 IS NOT A NUMBER: \"abc\"", 0},
      {"1.2,,1.3", "  OBSERVATION 2 OF EXPERIMENT 3 IS NOT A NUMBER: \"\"", 1},
      {"", "  OBSERVATION 1 OF EXPERIMENT 3 IS NOT A NUMBER: \"\"", 0},
      {"1.1, 2.5mm", "  OBSERVATION 2 OF EXPERIMENT 3 IS NOT A NUMBER: \"2.5mm\"", 1},
      {"1.1, -", "  OBSERVATION 2 OF EXPERIMENT 3 IS NOT A NUMBER: \"-\"", 1},
      {"1.1, \"1.5x\"", "  OBSERVATION 2 OF EXPERIMENT 3 IS NOT A NUMBER: \"1.5x\"", 1},
      {"1.1, 1,5", "", 2},  // a decimal comma makes two numbers: no stop here
  };
  for (const Case& c : cases) {
    ObservationTable table;
    // Three runs are enough, as each call reads one run and goes no further.
    ItemCursor file("2, 0\r\n1.1, 1.2\r\n1.1, 1.2\r\n" + std::string(c.run3) + "\r\n");
    CountsLines lines;
    ASSERT_TRUE(ReadMeasurementCounts(file, 1, &table, &lines).ok());
    ASSERT_TRUE(ReadMeasurementRun(file, 1, &table).ok());
    ASSERT_TRUE(ReadMeasurementRun(file, 2, &table).ok());
    const Status status = ReadMeasurementRun(file, 3, &table);
    EXPECT_EQ(table.YMEASURED[3].size(), c.kept + 1) << c.run3;
    // An empty expected line marks the case that must pass. "1.1, 1,5" gives the run 1.1 and 1;
    // the 5 stays unread, and the check for leftovers isn't called in this test.
    if (*c.line == '\0') {
      EXPECT_TRUE(status.ok()) << c.run3;
      continue;
    }
    EXPECT_EQ(status.exit_status(), 1) << c.run3;
    EXPECT_EQ(status.lines(), (std::vector<std::string>{
                                  c.line, "  PLEASE CORRECT IT IN THE .DAT INPUT FILE"}))
        << c.run3;
  }
  // Numbers in the forms the number rule allows are taken.
  ObservationTable table;
  // Covers a plus sign, a missing digit before or after the point, a blank before the comma,
  // exponents with E and with a small d, and a quoted number: 2E1 is 20 and 3d-1 is 0.3.
  ItemCursor file("6, 0\r\n+1.5, -.5 , 2E1, 3d-1,\"4\", 7.\r\n");
  ASSERT_TRUE(ReadMeasurementCounts(file, 3, &table, &lines_).ok());
  ASSERT_TRUE(ReadMeasurementRun(file, 1, &table).ok());
  EXPECT_EQ(table.YMEASURED[1], (std::vector<float>{0.0f, 1.5f, -0.5f, 20.0f, 0.3f, 4.0f, 7.0f}));
}

TEST_F(DataPhaseTest, FileEndingEarlyNamesWhatWasBeingRead) {
  struct Case {
    const char* data;
    const char* line;
  } cases[] = {
      {"", "R.DAT ended before the number of observations per experiment"},
      {"0, 0\r\n", "R.DAT ended before the number of observations per experiment"},
      {"3\r\n", "R.DAT ended before the ideal value"},
      {"3, 0\r\n1, 2, 3\r\n4, 5\r\n", "R.DAT ended before observation 3 of experiment 2"},
      {"2, 0\r\n1, 2\r\n1, 2\r\n1, 2\r\n1, 2\r\n1, 2\r\n2\r\n",
       "R.DAT ended before observation 2 of experiment 6"},
      // One run a line but for one short line: that line is to blame.
      {"2, 0\r\n1, 2\r\n1, 2\r\n1\r\n1, 2\r\n1, 2\r\n1, 2\r\n1, 2\r\n1, 2\r\n",
       "R.DAT line 4 holds 1 value, but experiment 3 takes 2"},
      {"2, 0\r\n1, 2\r\n1, 2\r\n1, 2\r\n1, 2\r\n1, 2\r\n1, 2\r\n1, 2\r\n1\r\n",
       "R.DAT line 9 holds 1 value, but experiment 8 takes 2"},
      // Two short lines: no one line to blame.
      {"2, 0\r\n1\r\n1\r\n1, 2\r\n1, 2\r\n1, 2\r\n1, 2\r\n1, 2\r\n1, 2\r\n",
       "R.DAT ended before observation 1 of experiment 8"},
  };
  // Values flow on across line ends, so a short line shows only at the end of the file. One short
  // line among full ones leaves 15 of 16 values and is named itself; two leave 14, which fill
  // seven runs, and the message falls back to observation 1 of experiment 8.
  for (const Case& c : cases) {
    const Status status = ReadAll(c.data, 1);
    // Status 2 marks data that ran out; an item that was read but refused as a count or as no
    // number gives 1.
    EXPECT_EQ(status.exit_status(), 2) << c.data;
    EXPECT_EQ(status.lines(), std::vector<std::string>{c.line}) << c.data;
  }
  // The run log keeps the values read before the end.
  ASSERT_FALSE(ReadAll("3, 0\r\n1, 2, 3\r\n4, 5\r\n", 1).ok());
  EXPECT_EQ(log_sink_.Lines().back(), "   ROUGHNESS ( 2 , 2 )= 5 ");
}

TEST_F(DataPhaseTest, ValuesLeftAfterTheLastRunAreAFatalStop) {
  const std::string kCorrect = "  PLEASE CORRECT IT IN THE .DAT INPUT FILE";
  std::string one_line = "3, 0";
  std::string one_a_line = "3, 0\n";
  // The same 24 values in two layouts: one_line has them behind the counts on a single line,
  // one_a_line has one on each line with a bare "\n" as its end.
  for (int v = 1; v <= 24; ++v) {
    one_line += ", " + std::to_string(v);
    one_a_line += std::to_string(v) + "\n";
  }
  std::string extra_on_run_1 = kRoughness;
  extra_on_run_1.replace(extra_on_run_1.find("1.3\r\n"), 3, "1.3, 1.35");
  struct Case {
    const char* what;
    std::string data;
    std::vector<std::string> lines;  // empty: read as before, no stop
    // The same stop as one sentence that starts with the file name; where a single line is to
    // blame, it names that line and not the count of leftovers.
    std::string reason;
  } cases[] = {
      {"one run a line", kRoughness, {}, ""},
      {"all on one line", one_line, {}, ""},
      {"one value a line", one_a_line, {}, ""},
      {"empty items and texts after the data",
       std::string(kRoughness) + "\r\n,,\r\nEND OF DATA\r\n\"total 24\"\r\n", {}, ""},
      {"a value too many on the line of run 1", extra_on_run_1,
       {"  1 VALUE IS LEFT AFTER OBSERVATION 3 OF EXPERIMENT 8",
        "  LINE 2 HOLDS 4 VALUES, BUT EXPERIMENT 1 TAKES 3", kCorrect},
       "R.DAT line 2 holds 4 values, but experiment 1 takes 3"},
      {"values among texts after the data, any size, quoted or not",
       std::string(kRoughness) + "TOTAL, \"24\", 1E99 \r\n",
       {"  2 VALUES ARE LEFT AFTER OBSERVATION 3 OF EXPERIMENT 8", kCorrect},
       "R.DAT: 2 values are left after observation 3 of experiment 8"},
      {"a value too many on one line of all", one_line + ", 25",
       {"  1 VALUE IS LEFT AFTER OBSERVATION 3 OF EXPERIMENT 8", kCorrect},
       "R.DAT: 1 value is left after observation 3 of experiment 8"},
  };
  for (const Case& c : cases) {
    const Status status = ReadAll(c.data, 1);
    EXPECT_EQ(status.exit_status(), c.lines.empty() ? 0 : 1) << c.what;
    EXPECT_EQ(status.lines(), c.lines) << c.what;
    EXPECT_EQ(status.reason(), c.reason) << c.what;
  }
  // An observation that is no number still stops at its own place; the
  // refused count too; each with its reason.
  const Status text = ReadAll(EightRuns("3, 0", "1, 2, x"), 1);
  EXPECT_EQ(text.lines().front(), "  OBSERVATION 3 OF EXPERIMENT 1 IS NOT A NUMBER: \"x\"");
  EXPECT_EQ(text.reason(), "R.DAT: observation 3 of experiment 1 is not a number: \"x\"");
  EXPECT_EQ(ReadAll(EightRuns("2.5, 0", "1"), 1).reason(),
            "R.DAT: the number of observations per experiment is 2.5, not a whole number from "
            "1 up");
}

TEST_F(DataPhaseTest, ValuesBeyondSinglePrecisionAreErrors) {
  // The largest float is about 3.4E+38, so 1E39 can't be stored. This stop has status 2, unlike
  // text that is no number.
  const Status too_large = ReadAll(EightRuns("1, 0", "1E39"), 1);
  EXPECT_EQ(too_large.exit_status(), 2);
  EXPECT_EQ(too_large.lines(),
            std::vector<std::string>{"R.DAT: observation 1 of experiment 1 is out of range: "
                                     "\"1E39\""});
  const Status count = ReadAll(EightRuns("1E40, 0", "1"), 1);
  EXPECT_EQ(count.lines(), std::vector<std::string>{
                               "R.DAT: the number of observations per experiment is out of "
                               "range: \"1E40\""});
  // Both numbers fit a float, but their distance, 3E38 - (-3E38) = 6E38, does not.
  const Status deviation = ReadAll(EightRuns("1, 3E38", "-3E38"), 1);
  EXPECT_EQ(deviation.exit_status(), 2);
  EXPECT_EQ(deviation.lines(),
            std::vector<std::string>{
                "R.DAT: observation 1 of experiment 1 is too far from the ideal value"});
  // The value is in the run log, as read.
  EXPECT_EQ(log_sink_.Lines().back(), "   ROUGHNESS ( 1 , 1 )=-3E+38 ");
}

}  // namespace
}  // namespace l8
