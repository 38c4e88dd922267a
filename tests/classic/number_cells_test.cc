// RESULTCELL and OBSCELL against the table of worked cells.
#include "classic/number_cells.h"

#include <gtest/gtest.h>

#include <limits>

namespace l8 {
namespace {

// Pairs a number with the exact text of its fixed-width table cell, blanks included. Two tests run
// such pairs through RESULTCELL and OBSCELL, and a third gives both functions infinities and NaN.
struct CellCase {
  float x;
  const char* cell;
};

TEST(NumberCellsTest, ResultCell) {
  // Four decimals are rounded first and the cell is cut afterwards: 0.1234567 becomes .1235, but
  // 12.34567 becomes 12.3457 and then loses its end to fit six characters, leaving 12.34.
  const CellCase cases[] = {
      {0.0f, " 0    "},        {0.05f, " .05  "},      {0.1f, " .1   "},
      {0.0123456f, " .0123"},   {-0.003f, "-.003 "},    {0.1234567f, " .1235"},
      {1.99996f, " 2    "},     {12.34567f, " 12.34"},  {-12.34567f, "-12.34"},
      {1234.5678f, " 1234."},   {123456.7f, " 12345"},  {1500000.0f, " 1.5E+06"},
      {2000000.0f, " 2  E+06"}, {25000000.0f, " 25 E+06"}, {-3500000.0f, "-3.5E+06"},
  };
  for (const CellCase& c : cases) {
    EXPECT_EQ(RESULTCELL(c.x), c.cell) << "x = " << c.x;
  }
}

TEST(NumberCellsTest, ObservationCell) {
  const CellCase cases[] = {
      {0.0f, "0      "},          {-45.6f, "-45.6   "},     {1.5f, " 1.5    "},
      {12.34567f, " 12.3457"},     {9876.54321f, " 9876.54"}, {123456.7f, " 123456."},
      {1234567.0f, " 123"},        {250000000.0f, " 2.5"},    {0.5f, " .5     "},
      {0.123456789f, " .123456"},  {-0.25f, "-.25    "},     {0.0001234f, " .000123"},
      {0.00005f, " 4999E-8"},      {0.0000001234567f, " 1.2E-07"},
      {0.0000005f, " .000005"},
  };
  for (const CellCase& c : cases) {
    EXPECT_EQ(OBSCELL(c.x), c.cell) << "x = " << c.x;
  }
}

TEST(NumberCellsTest, ValuesThatAreNotFiniteKeepTheCellWidth) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The word follows the sign place and is padded to six characters here and to eight for OBSCELL,
  // so table columns stay aligned.
  EXPECT_EQ(RESULTCELL(inf), " INF  ");
  EXPECT_EQ(RESULTCELL(-inf), "-INF  ");
  EXPECT_EQ(RESULTCELL(nan), " NAN  ");
  EXPECT_EQ(OBSCELL(inf), " INF    ");
  EXPECT_EQ(OBSCELL(-inf), "-INF    ");
  EXPECT_EQ(OBSCELL(nan), " NAN    ");
}

}  // namespace
}  // namespace l8
