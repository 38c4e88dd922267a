// The run log's observation echo and extremes line.
#include "classic/observation_log.h"

#include <gtest/gtest.h>

#include "support/lines_sink.h"

namespace l8 {
namespace {

// Fills a table by hand and checks the log text written from it, without reading a file.
TEST(ObservationLogTest, OneLinePerValueReadAndTheExtremesLine) {
  ObservationTable table;
  table.QCNAME = "  ROUGHNESS ";
  // Slot 0 gets no line, so three lines come out for run 2; run 1 has an empty vector and adds
  // nothing.
  table.YMEASURED[2] = {0.0f, 1.2f, -0.5f, 12.0f};
  table.YMAX = 12.0f;
  table.YMIN = -0.5f;
  table.YIDEAL = 0.0f;
  LinesSink sink;
  OutputStream log(&sink, 0);
  WriteObservationLines(table, 1, log);  // nothing read for run 1
  WriteObservationLines(table, 2, log);
  WriteExtremesLine(table, log);
  EXPECT_EQ(sink.Lines(), (std::vector<std::string>{
                              "   ROUGHNESS ( 2 , 1 )= 1.2 ",
                              "   ROUGHNESS ( 2 , 2 )=-.5 ",
                              "   ROUGHNESS ( 2 , 3 )= 12 ",
                              " YMAX =  12  , YMIN = -.5   AND  YIDEAL =  0 "}));
}

}  // namespace
}  // namespace l8
