// Whether a sheet holds measurements: any cell under a response header
// that is not blank.
#include "sheet/sheet_measurements.h"

#include <gtest/gtest.h>

namespace l8 {
namespace {

TEST(SheetMeasurementsTest, TheFirstMeasuredCellUnderAResponseHeader) {
  struct MeasuredCase {
    const char* text;
    const char* where;  // empty: no measurement
  } cases[] = {
      {"run,order,A,y1,y2\n1,1,a,,\n2,2,b,  ,\n", ""},
      {"run,order,A,y1,y2\n1,1,a,,\n2,2,b,,0\n", "row 3, y2"},
      // Only response columns count; a short row has no cells there.
      {"run,notes,y1\n1,filled in,\n2\n", ""},
      {"A, Y3 \n1,4.5\n", "row 2, Y3"},
      // A bare y heads a response, as the sheet reader reads it; y1a a factor.
      {"A,y,y1a,y2\n1,4.5,6,\n", "row 2, y"},
      {"A,y1a,y2\n1,6,\n", ""},
      {"", ""},
  };
  for (const MeasuredCase& c : cases) {
    std::string where;
    const bool measured = HoldsMeasuredValue(ReadCsv(c.text).records, &where);
    EXPECT_EQ(measured, std::string(c.where) != "") << c.text;
    EXPECT_EQ(where, c.where) << c.text;
  }
}

}  // namespace
}  // namespace l8
