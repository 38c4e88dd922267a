// The data phase of the measurement reader: counts, ideal value, the
// observations with their run log echo, the consistency check and the trace.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "measure/observation_table.h"
#include "base/output_stream.h"
#include "run/console_session.h"
#include "run/scripted_console.h"
#include "support/run_harness.h"
#include "support/lines_sink.h"

namespace l8 {
namespace {

// The reader over one measurement file text, past its header phase.
class DataPhaseTest : public ::testing::Test {
 protected:
  // The width 0 gives the log no line limit, so long log lines are never folded. `session_` and
  // `log_` take the addresses of `console_` and `log_sink_`, so those two must stay declared ahead
  // of them.
  DataPhaseTest() : session_(&console_), log_(&log_sink_, 0) {
    // The blanks around the name are part of the test: the expected lines below show it with its
    // padding, as in "   ROUGHNESS ( 1 , 1 )", and trimming it here would break them.
    table_.QCNAME = "  ROUGHNESS ";
    table_.QCUNITS = " MICRON     ";
  }

  // Reads counts and all eight runs of `data`; returns the first failure.
  Status ReadAll(const std::string& data, int sn_kind, bool trace = false) {
    // One cursor serves the counts and all runs, so each read goes on where the one before
    // stopped. The counts must come first, because they put the number of observations per run
    // into the table.
    ItemCursor file(data);
    L8_RETURN_IF_ERROR(ReadMeasurementCounts(file, sn_kind, trace, session_, &table_));
    // Runs are numbered from 1, in the log as well as in `YOBS`, where run r is `YOBS[r]`.
    for (int r = 1; r <= 8; ++r) {
      L8_RETURN_IF_ERROR(ReadMeasurementRun(file, r, trace, session_, log_, &table_));
    }
    return Status::Ok();
  }

  ScriptedConsole console_;
  ConsoleSession session_;
  LinesSink log_sink_;
  OutputStream log_;
  ObservationTable table_;
};

// Eight runs of the same values after the counts line.
std::string EightRuns(const std::string& counts, const std::string& run_values) {
  // `counts` may hold line ends of its own, so a test can spread the counts over several lines
  // before the runs.
  std::string text = counts + "\r\n";
  for (int r = 0; r < 8; ++r) text += run_values + "\r\n";
  return text;
}

// The largest value, 2.1, stands in run 2 and the smallest, 0.9, in run 3, so the extremes must be
// gathered across runs.
const char kRoughness[] =
    "3, 0\r\n1.2, 1.4, 1.3\r\n2.1, 1.9, 2.0\r\n0.9, 1.1, 1.0\r\n1.6, 1.5, 1.7\r\n"
    "1.8, 2.0, 1.9\r\n1.1, 1.0, 1.2\r\n1.4, 1.6, 1.5\r\n1.3, 1.2, 1.4\r\n";

TEST_F(DataPhaseTest, RoughnessExample) {
  ASSERT_TRUE(ReadAll(kRoughness, 1).ok());
  // The check adds the YMAX line to both the console and the log. The ideal value 0 lies below the
  // smallest value 0.9, so the data pass.
  ASSERT_TRUE(CheckConsistency(table_, 1, session_, log_).ok());

  EXPECT_EQ(console_.Lines(),
            (std::vector<std::string>{
                " NUMBER OF OBSERVATIONS PER EXPT = 3   YIDEAL   ROUGHNESS  = 0 ",
                " YMAX =  2.1  , YMIN =  .9   AND  YIDEAL =  0 "}));
  const std::vector<std::string> log = log_sink_.Lines();
  // Each run logs its 3 observations and a blank line, 8 * 4 = 32, and the consistency check adds
  // one more.
  ASSERT_EQ(log.size(), 8u * 4u + 1u);
  EXPECT_EQ(log[0], "   ROUGHNESS ( 1 , 1 )= 1.2 ");
  EXPECT_EQ(log[1], "   ROUGHNESS ( 1 , 2 )= 1.4 ");
  EXPECT_EQ(log[2], "   ROUGHNESS ( 1 , 3 )= 1.3 ");
  EXPECT_EQ(log[3], " ");
  // Run 8 starts at index 7 * 4 = 28, so its third observation is at 30.
  EXPECT_EQ(log[30], "   ROUGHNESS ( 8 , 3 )= 1.4 ");
  EXPECT_EQ(log[31], " ");
  EXPECT_EQ(log[32], " YMAX =  2.1  , YMIN =  .9   AND  YIDEAL =  0 ");

  EXPECT_EQ(table_.NOBS, 3.0f);
  EXPECT_EQ(table_.YMAX, 2.1f);
  EXPECT_EQ(table_.YMIN, 0.9f);
  // Observation j is at index j; index 0 is a placeholder that stays 0.
  EXPECT_EQ(table_.YOBS[2], (std::vector<float>{0.0f, 2.1f, 1.9f, 2.0f}));
  EXPECT_TRUE(console_.waits().empty());
}

TEST_F(DataPhaseTest, ZeroCountsAreSkippedAndTheNextFieldIsTheIdealValue) {
  // The items run on over line ends: both zeros are passed over, 3 becomes the count and 5 the
  // ideal value.
  ASSERT_TRUE(ReadAll(EightRuns("0\r\n0, 3\r\n5", "1, 2, 3"), 4).ok());
  EXPECT_EQ(table_.NOBS, 3.0f);
  // `YIDEALIN` keeps the value as read even for a characteristic where `YIDEAL` is cleared.
  EXPECT_EQ(table_.YIDEALIN, 5.0f);
  EXPECT_EQ(table_.YOBS[8], (std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f}));
}

TEST_F(DataPhaseTest, IdealValueIsInForceForSmallerTheBetterOnly) {
  struct Case {
    int sn_kind;
    const char* data;
    float yideal;
    std::vector<float> stored;  // run 1
  };
  // With an ideal value in force, the deviation from it is stored, 10 - 9.5 = 0.5; otherwise the
  // reading itself is. The deviations are written as float subtractions because 10.0f - 9.8f is
  // not exactly 0.2f, and the comparison is exact.
  const Case cases[] = {
      {1, "3, 0", 0.0f, {0.0f, 1.2f, 1.4f, 1.3f}},
      {1, "3, 10", 10.0f, {0.0f, 10.0f - 9.5f, 10.0f - 9.8f, 10.0f - 9.9f}},
      {2, "3, 5", 0.0f, {0.0f, 1.2f, 1.4f, 1.3f}},
      {3, "3, 5", 0.0f, {0.0f, 1.2f, 1.4f, 1.3f}},
      {4, "3, 5", 0.0f, {0.0f, 1.2f, 1.4f, 1.3f}},
      {5, "3, 5", 0.0f, {0.0f, 1.2f, 1.4f, 1.3f}},
  };
  for (const Case& c : cases) {
    // A fresh table and console for each case keep an earlier ideal value or summary line from
    // reaching the next one.
    ObservationTable table;
    table.QCNAME = "  ROUGHNESS ";
    ScriptedConsole console;
    ConsoleSession session(&console);
    const std::string values = c.yideal == 10.0f ? "9.5, 9.8, 9.9" : "1.2, 1.4, 1.3";
    ItemCursor file(EightRuns(c.data, values));
    ASSERT_TRUE(ReadMeasurementCounts(file, c.sn_kind, false, session, &table).ok());
    ASSERT_TRUE(ReadMeasurementRun(file, 1, false, session, log_, &table).ok());
    std::ostringstream name;
    name << "characteristic " << c.sn_kind << ", counts " << c.data;
    EXPECT_EQ(table.YIDEAL, c.yideal) << name.str();
    EXPECT_EQ(table.YOBS[1], c.stored) << name.str();
    // The summary line shows the ideal value as read, also when cleared.
    const std::string shown = std::string(c.data).substr(3);
    // `shown` is what follows the three characters "3, ", so "3, 10" gives "10". A case with a
    // longer count would need another offset.
    EXPECT_EQ(console.Lines().at(0),
              " NUMBER OF OBSERVATIONS PER EXPT = 3   YIDEAL   ROUGHNESS  = " + shown + " ")
        << name.str();
  }
}

TEST_F(DataPhaseTest, CountThatIsNotAWholeNumberFromOneIsRefused) {
  // In the last entry the zero is skipped and the -1 after it is refused. 0.5 is neither skipped
  // as a zero nor rounded to 1.
  const char* counts[] = {"-3, 0", "2.5, 0", "0.5, 0", "0, -1, 0"};
  for (const char* c : counts) {
    ObservationTable table;
    ScriptedConsole console;
    ConsoleSession session(&console);
    ItemCursor file(EightRuns(c, "1, 2, 3"));
    const Status status = ReadMeasurementCounts(file, 1, false, session, &table);
    EXPECT_EQ(status.exit_status(), 1) << c;
    ASSERT_EQ(status.lines().size(), 2u) << c;
    EXPECT_EQ(status.lines()[1], "  IT MUST BE A WHOLE NUMBER FROM 1 UP") << c;
    EXPECT_TRUE(console.Lines().empty()) << c;  // no summary line
  }
  ItemCursor file("-3, 0\r\n");
  const Status status = ReadMeasurementCounts(file, 1, false, session_, &table_);
  // The minus sign takes the place of the blank that stands before a positive number, hence "=-3"
  // here but "= 3" in the summary line.
  EXPECT_EQ(status.lines()[0], "  INVALID NUMBER OF OBSERVATIONS PER EXPT =-3 ");
}

TEST_F(DataPhaseTest, TwelveObservationsPerRunAreAllKept) {
  ASSERT_TRUE(ReadAll(EightRuns("12, 0", "1,2,3,4,5,6,7,8,9,10,11,12"), 1).ok());
  for (int r = 1; r <= 8; ++r) {
    // Twelve observations and the unused index 0 make 13 elements.
    ASSERT_EQ(table_.YOBS[r].size(), 13u) << "run " << r;
    EXPECT_EQ(table_.YOBS[r][12], 12.0f) << "run " << r;
  }
  const std::vector<std::string> log = log_sink_.Lines();
  // Twelve observations and a blank line for each run; the consistency check is not called here,
  // so no YMAX line follows.
  ASSERT_EQ(log.size(), 8u * 13u);
  EXPECT_EQ(log[11], "   ROUGHNESS ( 1 , 12 )= 12 ");
}

TEST_F(DataPhaseTest, FileEndingEarlyEndsTheRunWithTheReaderError) {
  // Run 2 has only two of its three values, so the read of the third meets the end of the file.
  const Status status = ReadAll("3, 0\r\n1, 2, 3\r\n4, 5\r\n", 1);
  EXPECT_EQ(status.exit_status(), 2);
  EXPECT_EQ(status.lines(), std::vector<std::string>{"Input past end of file"});
}

TEST_F(DataPhaseTest, DeviationBeyondSinglePrecisionIsAnError) {
  // Both numbers fit in single precision, whose limit is about 3.4E38, but their difference of
  // 6E38 does not. Characteristic 1 is needed, since the others clear the ideal value and no
  // deviation would be formed.
  const Status status = ReadAll(EightRuns("1, 3E38", "-3E38"), 1);
  EXPECT_EQ(status.exit_status(), 2);
  EXPECT_EQ(status.lines(), std::vector<std::string>{
                                "Overflow in run 1, observation 1: its deviation from YIDEAL "
                                "is out of range"});
}

TEST(ConsistencyCheckTest, IdealValueStrictlyInsideTheMeasuredRangeStopsTheRun) {
  struct Case {
    int sn_kind;
    float yideal, ymin, ymax;
    bool stops;
  };
  // The run stops only when YMIN < YIDEAL < YMAX, with both comparisons strict. An ideal value of
  // 0 therefore stops data of mixed sign, except for characteristic 3.
  const Case cases[] = {
      {1, 10.0f, 9.5f, 9.9f, false},  // ideal above every value
      {1, 1.5f, 0.9f, 2.1f, true},    // data on both sides of the ideal value
      {1, 2.1f, 0.9f, 2.1f, false},   // ideal equal to YMAX
      {1, 0.9f, 0.9f, 2.1f, false},   // ideal equal to YMIN
      {3, 0.0f, -2.0f, 2.0f, false},  // nominal-the-best is never checked
      {4, 0.0f, -2.0f, 2.0f, true},
      {2, 0.0f, -2.0f, 2.0f, true},
      {5, 0.0f, 0.0f, 2.0f, false},
  };
  for (const Case& c : cases) {
    ObservationTable table;
    table.YIDEAL = c.yideal;
    table.YMIN = c.ymin;
    table.YMAX = c.ymax;
    ScriptedConsole console;
    ConsoleSession session(&console);
    LinesSink sink;
    OutputStream log(&sink, 0);
    const Status status = CheckConsistency(table, c.sn_kind, session, log);
    std::ostringstream name;
    name << "characteristic " << c.sn_kind << ", YIDEAL " << c.yideal << ", range " << c.ymin
         << " to " << c.ymax;
    if (c.stops) {
      EXPECT_EQ(status.exit_status(), 1) << name.str();
      // The warning has already gone to the console, so the status carries only the exit code and
      // no text to show again.
      EXPECT_TRUE(status.lines().empty()) << name.str();
      ASSERT_EQ(console.Lines().size(), 3u) << name.str();
      EXPECT_EQ(console.Lines()[0], "  WARNING -- DATA INCONSISTENT -- ABORTING ");
      EXPECT_EQ(console.Lines()[1], "  PROBABLY YOU HAVE GIVEN THE WRONG CHOICE OF S/N");
      EXPECT_EQ(console.waits(), std::vector<int>{0}) << name.str();
      // A stopped run leaves the log untouched, the extremes line included.
      EXPECT_TRUE(sink.Lines().empty()) << name.str();
    } else {
      EXPECT_TRUE(status.ok()) << name.str();
      ASSERT_EQ(console.Lines().size(), 1u) << name.str();
      // Consistent data give one line, the same on the console and in the log.
      EXPECT_EQ(sink.Lines(), console.Lines()) << name.str();
      EXPECT_TRUE(console.waits().empty()) << name.str();
    }
  }
}

TEST(ConsistencyCheckTest, InconsistentDataShowTheExtremesLine) {
  ObservationTable table;
  table.YIDEAL = 1.5f;
  table.YMIN = 0.9f;
  table.YMAX = 2.1f;
  ScriptedConsole console;
  ConsoleSession session(&console);
  LinesSink sink;
  OutputStream log(&sink, 0);
  EXPECT_FALSE(CheckConsistency(table, 1, session, log).ok());
  EXPECT_EQ(console.Lines().at(2), " YMAX =  2.1  , YMIN =  .9   AND  YIDEAL =  1.5 ");
}

TEST_F(DataPhaseTest, TraceEchoesTheFileOnTheConsole) {
  TraceDataFileBegins("SURFACE FINISH STUDY", session_);
  const std::string data = "3, 0\r\n1.2, 1.4, 1.3\r\n2.1, 1.9, 2.0\r\n";
  ItemCursor file(data);
  ASSERT_TRUE(ReadMeasurementCounts(file, 1, true, session_, &table_).ok());
  // The echo of a run does not end its console line, so both runs are expected on one line below.
  ASSERT_TRUE(ReadMeasurementRun(file, 1, true, session_, log_, &table_).ok());
  ASSERT_TRUE(ReadMeasurementRun(file, 2, true, session_, log_, &table_).ok());
  TraceDataFileOver(session_);

  // With the trace on, the echoed counts stand where the NUMBER OF OBSERVATIONS line would
  // otherwise be.
  EXPECT_EQ(console_.Lines(),
            (std::vector<std::string>{
                "SURFACE FINISH STUDY",
                "",
                " DATA FILE BEGINS",
                " ================",
                "",
                " 3  , 0      " + std::string(6, ' ') +
                    "'NUMBER OF VALUES FOR EACH EXPT and IDEAL VALUE, if any",
                "  ROUGHNESS  =  1.2  1.4  1.3   ROUGHNESS  =  2.1  1.9  2 ",
                " DATA FILE OVER",
                " ==============",
                "",
            }));
  EXPECT_EQ(console_.waits(), (std::vector<int>{1, 10}));
  // The run log is the same with the trace on.
  EXPECT_EQ(log_sink_.Lines().at(0), "   ROUGHNESS ( 1 , 1 )= 1.2 ");
  // Two runs of three observations and a blank line each, 2 * 4 = 8.
  EXPECT_EQ(log_sink_.Lines().size(), 8u);
}

}  // namespace
}  // namespace l8
