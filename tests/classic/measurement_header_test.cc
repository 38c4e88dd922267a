// Header phase of the measurement file: centred name and padded units.
#include <gtest/gtest.h>

#include "classic/measurement_header.h"

namespace l8 {
namespace {

// Reads the first two items of a measurement file as name and units, and checks the 12-character
// fields made from them, the whole texts kept beside them, and the stops when the file ends too
// soon. Blank lines before either item are skipped, and a comma separates items as a line end
// does.
TEST(MeasurementHeaderTest, NameIsCentredAndUnitsPadded) {
  struct Case {
    const char* file;
    const char* name;
    const char* units;
  } cases[] = {
      {"ROUGHNESS\r\nMICRON\r\n", "  ROUGHNESS ", " MICRON     "},
      {"X\r\nMM\r\n", "      X     ", " MM         "},
      {"ABC\r\nMM\r\n", "    ABC     ", " MM         "},
      {"ABCDE\r\nMM\r\n", "    ABCDE   ", " MM         "},
      {"ABCDEFG\r\nMM\r\n", "  ABCDEFG   ", " MM         "},
      {"ABCDEFGHI\r\nMM\r\n", "  ABCDEFGHI ", " MM         "},
      {"ABCDEFGHIJK\r\nMM\r\n", "ABCDEFGHIJK ", " MM         "},
      {"ABCDEFGHIJKLMNO\r\nMM\r\n", "ABCDEFGHIJKL", " MM         "},
      {"\r\n\r\n  THICKNESS\r\n\r\nMICROMETRES PER HOUR\r\n", "  THICKNESS ", " MICROMETRES"},
      {"WEAR,MG\r\n", "    WEAR    ", " MG         "},
  };
  for (const Case& c : cases) {
    ItemCursor file(c.file);
    ObservationTable table;
    ASSERT_TRUE(ReadMeasurementHeader(file, &table).ok()) << c.file;
    // The left margin is half the free width, with halves going to the even number: one letter
    // leaves 11, so 5.5 becomes 6, while three leave 9, so 4.5 becomes 4. Longer names lose their
    // end.
    EXPECT_EQ(table.QCNAME, c.name) << c.file;
    // Units get one blank in front, which leaves 11 characters for the text.
    EXPECT_EQ(table.QCUNITS, c.units) << c.file;
  }
}

TEST(MeasurementHeaderTest, NameAndUnitsAreAlsoKeptWhole) {
  ItemCursor file("\r\n  SURFACE ROUGHNESS RA\r\nMICROMETRES PER HOUR\r\n");
  ObservationTable table;
  ASSERT_TRUE(ReadMeasurementHeader(file, &table).ok());
  EXPECT_EQ(table.QCNAME, "SURFACE ROUG");
  EXPECT_EQ(table.QCNAME_WHOLE, "SURFACE ROUGHNESS RA");
  EXPECT_EQ(table.QCUNITS_WHOLE, "MICROMETRES PER HOUR");
}

TEST(MeasurementHeaderTest, FileEndingEarlyNamesWhatWasBeingRead) {
  struct Case {
    const char* file;
    const char* line;
  } cases[] = {
      {"", "W.DAT ended before the name of the quality characteristic"},
      {"\r\n\r\n", "W.DAT ended before the name of the quality characteristic"},
      {"\r\nNAME\r\n\r\n", "W.DAT ended before the units of the quality characteristic"},
  };
  for (const Case& c : cases) {
    // The cursor's name opens the expected messages.
    ItemCursor file(c.file, "W.DAT");
    ObservationTable table;
    Status status = ReadMeasurementHeader(file, &table);
    EXPECT_EQ(status.exit_status(), 2) << c.line;
    EXPECT_EQ(status.lines(), std::vector<std::string>{c.line});
  }
}

}  // namespace
}  // namespace l8
