// Whether the data of the observation table contradict the chosen
// characteristic.
#include "classic/observation_table.h"

#include <gtest/gtest.h>

namespace l8 {
namespace {

TEST(ConsistencyTest, IdealValueStrictlyInsideTheMeasuredRangeIsInconsistent) {
  struct Case {
    int sn_kind;
    float yideal, ymin, ymax;
    bool inconsistent;
  };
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
    EXPECT_EQ(DataInconsistent(table, c.sn_kind), c.inconsistent)
        << "characteristic " << c.sn_kind << ", YIDEAL " << c.yideal << ", range " << c.ymin
        << " to " << c.ymax;
  }
}

}  // namespace
}  // namespace l8
