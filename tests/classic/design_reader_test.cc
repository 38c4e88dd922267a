// The parameter-file reader: fields, placement of noise factors, every
// fatal stop, the refused keyword and the trace echo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/design_reader.h"

namespace l8 {
namespace {

// A parameter file, one item per line, lines ended by CR LF.
std::string File(const std::vector<std::string>& items) {
  // Every item, the last one included, gets its own line end, so an empty item still makes a line
  // that the reader takes as an empty field. An empty list gives an empty text, which ends before
  // the title.
  std::string text;
  for (const std::string& item : items) text += item + "\r\n";
  return text;
}

// The tests change items by index, so the order matters: the title is item 0, the count item 1,
// and the five items of factor k start at 2 + 5(k - 1). The name of factor 2 is therefore item 2 +
// 5 + 1 = 8. The 27 items stop short of the noise keyword, which each test adds.
std::vector<std::string> FiveFactors() {
  return {"PLATING THICKNESS STUDY", "5",
          "A", "BATH TEMP", "2", "LOW", "HIGH",
          "B", "CURRENT", "2", "10A", "15A",
          "C", "TIME", "2", "5MIN", "8MIN",
          "D", "PH", "2", "4.5", "5.0",
          "E", "AGITATION", "2", "OFF", "ON"};
}

// The base list comes in by value, so appending to it leaves the caller's list as it was.
std::vector<std::string> With(std::vector<std::string> items,
                              const std::vector<std::string>& more) {
  items.insert(items.end(), more.begin(), more.end());
  return items;
}

// What one reading left behind, with the shown lines flattened to plain strings so that a test can
// compare them with literals.
struct Read {
  Status status;
  // Tells a refused noise keyword from a good reading, since the status is ok in both cases.
  bool ask_again = false;
  ExperimentDesign design;
  std::vector<std::string> echo;     // the echo lines as plain text
  std::vector<std::string> refusal;
};

// The name is the one that the messages of the reader begin with, hence the "T.PAR" in the
// expected texts.
Read ReadFile(const std::string& text, const std::string& name = "T.PAR") {
  ItemCursor file(text, name);
  DesignReading reading;
  Read read;
  read.status = ReadDesign(file, &reading);
  // The results are copied whatever the status says, because some tests look at the echo that a
  // failed reading left.
  read.ask_again = reading.ask_again;
  read.design = reading.design;
  for (const ShownLine& line : reading.echo) read.echo.push_back(line.Plain());
  for (const ShownLine& line : reading.refusal) read.refusal.push_back(line.Plain());
  return read;
}

TEST(DesignReaderTest, WorkedExample) {
  // The keyword "NOISE" is followed by the number of noise factors, then for each one its name,
  // column, number of levels and level names.
  Read r = ReadFile(File(With(FiveFactors(), {"NOISE", "1", "OPERATOR", "6", "2", "DAY", "NIGHT"})));
  ASSERT_TRUE(r.status.ok());
  const ExperimentDesign& d = r.design;
  EXPECT_EQ(d.TITLE, "PLATING THICKNESS STUDY");
  EXPECT_EQ(d.NFACT, 5);
  // Joining the five symbols checks them, and their order, in one comparison.
  EXPECT_EQ(d.FACTCHAR[1] + d.FACTCHAR[2] + d.FACTCHAR[3] + d.FACTCHAR[4] + d.FACTCHAR[5],
            "ABCDE");
  // A noise factor placed beyond the control factors takes the digit of its column as its symbol.
  EXPECT_EQ(d.FACTCHAR[6], "6");
  // The name of a control factor is stored in 12 characters that begin with two blanks; the name
  // of a noise factor below fills its 12 without them. Level names take 6.
  EXPECT_EQ(d.FACTNAME[1], "  BATH TEMP ");
  EXPECT_EQ(d.LEVNAME[1][1], "LOW   ");
  EXPECT_EQ(d.NNOISE, 1);
  EXPECT_EQ(d.NOISECOL[1], 6);
  EXPECT_EQ(d.FACTNAME[6], "OPERATOR    ");
  EXPECT_EQ(d.NOISELEVNAME[6][1], "DAY   ");
  EXPECT_EQ(d.NOISELEVNAME[6][2], "NIGHT ");
  // Noise factors that are not there count as one level, so the product still gives the number of
  // conditions: 2 * 1 * 1 = 2.
  EXPECT_EQ(d.NOISELEVELS[1], 2);
  EXPECT_EQ(d.NOISELEVELS[2], 1);
  EXPECT_EQ(d.NOISELEVELS[3], 1);
  EXPECT_EQ(d.NOISECOMB, 2);
  // The log numbers a row as run * NOISEMULT + condition, so 10 is enough while the conditions
  // have one digit: run 1, condition 2 is row 12.
  EXPECT_EQ(d.NOISEMULT, 10);
  EXPECT_EQ(d.LOGCOLS, 6);
  // Column 7 has neither a control nor a noise factor, so its symbol and name stay empty.
  EXPECT_EQ(d.FACTCHAR[7], "");
  EXPECT_EQ(d.FACTNAME[7], "");
  EXPECT_TRUE(r.refusal.empty());
  EXPECT_FALSE(r.ask_again);
}

TEST(DesignReaderTest, TextFieldRules) {
  std::vector<std::string> items = FiveFactors();
  items[2] = "";                      // symbol of factor 1
  items[3] = "TEMPERATURE OF BATH";  // name of factor 1
  // Items 5 and 6 are the two level names of factor 1, one too long for its cell and one too
  // short.
  items[5] = "MEDIUM-LOW";
  items[6] = "LO";
  items[8] = "";  // name of factor 2
  Read r = ReadFile(File(With(items, {"0"})));
  ASSERT_TRUE(r.status.ok());
  // An empty symbol does not stay blank: it becomes the first letter of the word that replaces an
  // empty name.
  EXPECT_EQ(r.design.FACTCHAR[1], "e");
  // The two leading blanks count towards the 12 characters, so only the first ten letters of the
  // name are left.
  EXPECT_EQ(r.design.FACTNAME[1], "  TEMPERATUR");
  EXPECT_EQ(r.design.LEVNAME[1][1], "MEDIUM");
  EXPECT_EQ(r.design.LEVNAME[1][2], "LO    ");
  EXPECT_EQ(r.design.FACTNAME[2], "  empty     ");
  // The keyword "0" stands for a study without noise factors and needs no items after it.
  EXPECT_EQ(r.design.NNOISE, 0);
}

// Beside the cells of the reports the reader keeps every name whole, for
// the results document.
TEST(DesignReaderTest, NamesAreAlsoKeptWhole) {
  std::vector<std::string> items = FiveFactors();
  items[3] = "TEMPERATURE OF BATH";
  items[5] = "MEDIUM-LOW";
  items[8] = "";
  Read r = ReadFile(File(With(items, {"NOISE", "1", "OPERATOR ON THE SHIFT", "9", "2",
                                      "DAYTIME", "NIGHT"})));
  ASSERT_TRUE(r.status.ok());
  const ExperimentDesign& d = r.design;
  // The whole names have neither the leading blanks nor the cut at 12 or 6 characters.
  EXPECT_EQ(d.FACTNAME_WHOLE[1], "TEMPERATURE OF BATH");
  EXPECT_EQ(d.LEVNAME_WHOLE[1][1], "MEDIUM-LOW");
  EXPECT_EQ(d.LEVNAME_WHOLE[1][2], "HIGH");
  // The word for an empty name is put in here too, without the padding of the cell.
  EXPECT_EQ(d.FACTNAME_WHOLE[2], "empty");
  EXPECT_EQ(d.NOISENAME_WHOLE[1], "OPERATOR ON THE SHIFT");
  EXPECT_EQ(d.NOISENAME[1], "OPERATOR ON ");
  // Noise level names are filed under the column where the factor was placed, here 6 although the
  // file asks for 9, while the noise names above go by the number of the noise factor.
  EXPECT_EQ(d.NOISELEVNAME_WHOLE[6][1], "DAYTIME");
  EXPECT_EQ(d.NOISELEVNAME[6][1], "DAYTIM");
}

TEST(DesignReaderTest, NoisePlacement) {
  {  // columns 9 and 6 asked for with five factors: placed in 6 and 7
    Read r = ReadFile(File(With(FiveFactors(), {"NOISE", "2", "SHIFT", "9", "2", "DAY", "NIGHT",
                                                "HUMIDITY", "6", "3", "LOW", "MID", "HIGH"})));
    ASSERT_TRUE(r.status.ok());
    // Any column beyond the control factors means the next free one. SHIFT asks for 9 and gets 5 +
    // 0 + 1 = 6; HUMIDITY asks for 6, which is now taken, and gets 5 + 1 + 1 = 7.
    EXPECT_EQ(r.design.NOISECOL[1], 6);
    EXPECT_EQ(r.design.NOISECOL[2], 7);
    EXPECT_EQ(r.design.FACTCHAR[6], "6");
    EXPECT_EQ(r.design.FACTCHAR[7], "7");
    EXPECT_EQ(r.design.LOGCOLS, 7);
    EXPECT_EQ(r.design.NOISECOMB, 6);
    // The third level of HUMIDITY is found under column 7, not under the 6 written in the file.
    EXPECT_EQ(r.design.NOISELEVNAME[7][3], "HIGH  ");
  }
  {  // seven factors, three noise factors all asking for column 8
    std::vector<std::string> items = {"SEVEN", "7"};
    for (char f = 'A'; f <= 'G'; ++f) {
      items = With(items, {std::string(1, f), "F", "2", "L1", "L2"});
    }
    items = With(items, {"NOISE", "3", "N1", "8", "3", "a", "b", "c", "N2", "8", "3", "a", "b",
                         "c", "N3", "8", "2", "a", "b"});
    Read r = ReadFile(File(items));
    ASSERT_TRUE(r.status.ok());
    EXPECT_EQ(r.design.NOISECOL[1], 8);
    EXPECT_EQ(r.design.NOISECOL[2], 9);
    EXPECT_EQ(r.design.NOISECOL[3], 10);
    // The symbol is the last digit of the column, so that it stays one character: column 10 shows
    // as "0".
    EXPECT_EQ(r.design.FACTCHAR[8] + r.design.FACTCHAR[9] + r.design.FACTCHAR[10], "890");
    EXPECT_EQ(r.design.NOISECOMB, 18);
    // With 3 * 3 * 2 = 18 conditions the condition needs two digits, so the runs are counted in
    // hundreds.
    EXPECT_EQ(r.design.NOISEMULT, 100);
  }
  {  // a noise factor sharing control column 3 changes no symbol or name
    Read r = ReadFile(File(With(FiveFactors(), {"NOISE", "1", "OPERATOR", "3", "3", "X", "Y",
                                                "Z"})));
    ASSERT_TRUE(r.status.ok());
    EXPECT_EQ(r.design.NOISECOL[1], 3);
    EXPECT_EQ(r.design.FACTCHAR[3], "C");
    EXPECT_EQ(r.design.FACTNAME[3], "  TIME      ");
    // A shared column adds none to the log, so the count stays at the five control factors.
    EXPECT_EQ(r.design.LOGCOLS, 5);
    EXPECT_EQ(r.design.NOISEMULT, 10);
  }
}

TEST(DesignReaderTest, FatalStops) {
  const std::vector<std::string> kFactorCount = {
      "  NUMBER OF FACTORS = 5 TO 7  ARE  ALLOWED WITH THIS PROGRAM"};
  const std::vector<std::string> kNoiseCount = {
      "      NUMBER OF NOISE FACTORS limited TO 1 for 7 control factors", "  and",
      "      NUMBER OF NOISE FACTORS limited TO 2 only for control factors < 7",
      "  PLEASE CORRECT IN .PAR INPUT FILE"};
  const std::vector<std::string> kColumn = {
      " NOISE FACTORS ASSIGNMENT  IS  LIMITED TO COLUMNS 1 TO 9 only ",
      " Please CORRECT IT IN THE .PAR FILE"};
  const std::vector<std::string> kLevels = {" NUMBER OF NOISE LEVELS MAY NOT BE MORE THAN 3",
                                            " PLEASE CORRECT IT IN THE .PAR INPUT FILE"};
  // Only the count is replaced; the items of five factors still follow, so the file cannot stop
  // the reading by being too short.
  auto with_count = [](const std::string& count) {
    std::vector<std::string> items = FiveFactors();
    items[1] = count;
    return With(items, {"0"});
  };
  auto noise = [](const std::vector<std::string>& more) {
    return With(FiveFactors(), With({"NOISE"}, more));
  };
  // One file that must stop the reading, with the lines to show and the reason in words. The cases
  // cover both ends of each range, and "FIVE" shows that text in place of the count is read as 0.
  struct Case {
    const char* what;
    std::vector<std::string> items;
    std::vector<std::string> lines;  // empty: a stop of our own wording
    const char* reason;              // in words, for standard error
  } cases[] = {
      {"4 factors", with_count("4"), kFactorCount,
       "T.PAR: the number of control factors is 4, but 5 to 7 are allowed"},
      {"8 factors", with_count("8"), kFactorCount,
       "T.PAR: the number of control factors is 8, but 5 to 7 are allowed"},
      {"5.5 factors", with_count("5.5"), kFactorCount,
       "T.PAR: the number of control factors is 5.5, but 5 to 7 are allowed"},
      {"text for the count", with_count("FIVE"), kFactorCount,
       "T.PAR: the number of control factors is 0, but 5 to 7 are allowed"},
      {"4 noise factors", noise({"4"}), kNoiseCount,
       "T.PAR: 4 noise factors are too many for 5 control factors"},
      {"column 0", noise({"1", "N", "0", "2", "A", "B"}), kColumn,
       "T.PAR: the column of noise factor 1 is 0, not a column of the array"},
      {"4 noise levels", noise({"1", "N", "6", "4", "A", "B", "C", "D"}), kLevels,
       "T.PAR: noise factor 1 has 4 levels, but at most 3 are allowed"},
      {"negative noise count", noise({"-1"}), {},
       "T.PAR: the number of noise factors is -1, below 0"},
      {"0 noise levels", noise({"1", "N", "6", "0"}), {},
       "T.PAR: noise factor 1 has 0 levels, but it needs at least 1"},
  };
  for (const Case& c : cases) {
    Read r = ReadFile(File(c.items));
    // Status 1 is for values that were read but are not allowed; a file that ends early gives 2.
    EXPECT_EQ(r.status.exit_status(), 1) << c.what;
    if (!c.lines.empty()) {
      EXPECT_EQ(r.status.lines(), c.lines) << c.what;
    }
    // Cases without expected lines must still show something, whatever its wording.
    EXPECT_FALSE(r.status.lines().empty()) << c.what;
    EXPECT_EQ(r.status.reason(), c.reason) << c.what;
  }
  // Seven control factors pass with three noise factors, whatever the message says.
  std::vector<std::string> seven = {"SEVEN", "7"};
  // With one level each, these noise factors also show that 1 is the lowest number of levels
  // accepted.
  for (char f = 'A'; f <= 'G'; ++f) seven = With(seven, {std::string(1, f), "F", "2", "1", "2"});
  EXPECT_TRUE(ReadFile(File(With(seven, {"NOISE", "3", "N", "8", "1", "a", "N", "8", "1", "a",
                                         "N", "8", "1", "a"}))).status.ok());
  // A control factor with three levels is refused right after its count.
  std::vector<std::string> three = FiveFactors();
  // Item 4 is the number of levels of control factor 1.
  three[4] = "3";
  Read r = ReadFile(File(three));
  EXPECT_EQ(r.status.exit_status(), 1);
  EXPECT_EQ(r.status.reason(), "T.PAR: control factor 1 has 3 levels, but only 2 are allowed");
}

TEST(DesignReaderTest, RefusedKeywordAsksAgain) {
  // The keyword must match in case as well: "Noise" is not "NOISE". This is no fatal stop, so the
  // status stays ok and ask_again tells the caller to ask for another file.
  Read r = ReadFile(File(With(FiveFactors(), {"Noise", "1"})));
  ASSERT_TRUE(r.status.ok());
  EXPECT_TRUE(r.ask_again);
  // The keyword ends at column 15; the zone separator moves on to column 29.
  EXPECT_EQ(r.refusal, (std::vector<std::string>{" CHAR1$  =Noise" + std::string(13, ' ') +
                                                     " PROCESS$ =",
                                                 " PARAMETER FILE HAVING MORE DATA ???"}));
}

TEST(DesignReaderTest, EachReadingStartsFromAFreshDesign) {
  std::vector<std::string> seven = {"SEVEN", "7"};
  for (char f = 'A'; f <= 'G'; ++f) seven = With(seven, {std::string(1, f), "F", "2", "1", "2"});
  // The keyword comes after the factors, so this reading has already stored seven of them when it
  // is refused.
  ItemCursor refused(File(With(seven, {"X"})));
  DesignReading reading;
  ASSERT_TRUE(ReadDesign(refused, &reading).ok());
  ASSERT_TRUE(reading.ask_again);
  ItemCursor five(File(With(FiveFactors(), {"0"})));
  // The same DesignReading is passed again on purpose: ReadDesign has to clear what the first call
  // left in it, or columns 6 and 7 would keep the factors of the larger study.
  ASSERT_TRUE(ReadDesign(five, &reading).ok());
  EXPECT_FALSE(reading.ask_again);
  EXPECT_TRUE(reading.refusal.empty());
  EXPECT_EQ(reading.design.FACTCHAR[6], "");
  EXPECT_EQ(reading.design.FACTCHAR[7], "");
  EXPECT_EQ(reading.design.LEVNAME[7][1], "");
  EXPECT_EQ(reading.design.NLEVELS[6], 0);
  // The echo starts afresh too: title and count, then five lines for each of five factors, 27 in
  // all.
  EXPECT_EQ(reading.echo.size(), 2u + 5u * 5u);
}

TEST(DesignReaderTest, FileEndingEarlyNamesTheItem) {
  const std::vector<std::string> noise = With(
      FiveFactors(), {"NOISE", "2", "SHIFT", "9", "2", "DAY", "NIGHT", "HUMIDITY", "6", "3"});
  // With n items left the reader has items 0 to n - 1, so the message must name item n. For n = 14
  // that is the number of levels of factor 3, whose items start at 2 + 5 * 2 = 12.
  struct Case {
    std::size_t items;  // items of `noise` left in the file
    const char* line;
  } cases[] = {
      {0, "T.PAR ended before the title"},
      {1, "T.PAR ended before the number of control factors"},
      {2, "T.PAR ended before the symbol of control factor 1"},
      {8, "T.PAR ended before the name of control factor 2"},
      {14, "T.PAR ended before the number of levels of control factor 3"},
      {16, "T.PAR ended before the name of level 2 of control factor 3"},
      {27, "T.PAR ended before the noise keyword"},
      {28, "T.PAR ended before the number of noise factors"},
      {29, "T.PAR ended before the name of noise factor 1"},
      {30, "T.PAR ended before the column of noise factor 1"},
      {31, "T.PAR ended before the number of levels of noise factor 1"},
      {33, "T.PAR ended before the name of level 2 of noise factor 1"},
      {37, "T.PAR ended before the name of level 1 of noise factor 2"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> items(noise.begin(), noise.begin() + c.items);
    Read r = ReadFile(File(items));
    EXPECT_EQ(r.status.exit_status(), 2) << c.items;
    EXPECT_EQ(r.status.lines(), std::vector<std::string>{c.line}) << c.items;
  }
  // A number too large to be taken in stops with status 2, unlike the 4 noise factors above, which
  // are read and then refused with 1. The message quotes the text as it stands in the file.
  Read overflow = ReadFile(File(With(FiveFactors(), {"NOISE", "70000"})), "SPLD7.PAR");
  EXPECT_EQ(overflow.status.exit_status(), 2);
  EXPECT_EQ(overflow.status.lines(),
            std::vector<std::string>{
                "SPLD7.PAR: the number of noise factors is out of range: \"70000\""});
}

TEST(DesignReaderTest, EchoShowsEveryItemAsStored) {
  Read r = ReadFile(File(With(FiveFactors(), {"NOISE", "1", "OPERATOR", "9", "2", "DAY",
                                              "NIGHT"})));
  ASSERT_TRUE(r.status.ok());
  // Stops the test here if lines are missing, because the indexes and the end() - 6 below need at
  // least six.
  ASSERT_GE(r.echo.size(), 6u);
  EXPECT_EQ(r.echo[0], "PLATING THICKNESS STUDY");
  // Numbers are shown with a blank in front, and the label starts at column 20 whatever the width
  // of the value.
  EXPECT_EQ(r.echo[1], " 5                 !NUMBER OF CONTROL FACTORS");
  EXPECT_EQ(r.echo[2], "A                  ! CHARACTER REPRESENTING CONTROL FACTOR  1 ");
  EXPECT_EQ(r.echo[3], "  BATH TEMP        ! NAME OF CONTROL FACTOR  1 ");
  EXPECT_EQ(r.echo[4], " 2                 ! NUMBER OF LEVELS OF CONTROL FACTOR  1 ");
  EXPECT_EQ(r.echo[5], "LOW                ! NAME OF LEVEL  1  OF CONTROL FACTOR  1 ");
  const std::vector<std::string> tail(r.echo.end() - 6, r.echo.end());
  // The column line repeats the 9 of the file, while the level lines name the factor by 6, the
  // column it was placed in.
  EXPECT_EQ(tail, (std::vector<std::string>{
                      " 1                 ! NUMBER OF NOISE FACTORS ",
                      "OPERATOR           ! NAME OF NOISE FACTOR  1 ",
                      " 9                 ! COLUMN NUMBER ASSIGNED TO NOISE FACTOR  1 ",
                      " 2                 ! NUMBER OF LEVELS OF NOISE FACTOR  1 ",
                      "DAY                ! NAME OF NOISE LEVEL  1  OF NOISE FACTOR  6 ",
                      "NIGHT              ! NAME OF NOISE LEVEL  2  OF NOISE FACTOR  6 "}));
  // The title, the count, five items per factor, then the noise items (the
  // keyword has no echo).
  EXPECT_EQ(r.echo.size(), 33u);

  // An empty symbol is echoed before it becomes "e"; a noise name that
  // reaches past column 19 ends the line before the label's TAB.
  std::vector<std::string> items = FiveFactors();
  items[2] = "";
  const std::string name = "OPERATOR ON THE NIGHT SHIFT";
  Read wide = ReadFile(File(With(items, {"NOISE", "1", name, "6", "1", "X"})));
  ASSERT_TRUE(wide.status.ok());
  EXPECT_EQ(wide.echo[2], std::string(19, ' ') + "! CHARACTER REPRESENTING CONTROL FACTOR  1 ");
  EXPECT_EQ(wide.design.FACTCHAR[1], "e");
  EXPECT_EQ(wide.echo[28], name + "\n" + std::string(19, ' ') + "! NAME OF NOISE FACTOR  1 ");
  // A fatal stop keeps the echo of the items read before it.
  std::vector<std::string> three = FiveFactors();
  three[4] = "3";
  Read stopped = ReadFile(File(three));
  EXPECT_EQ(stopped.status.exit_status(), 1);
  // The number of levels that caused the stop is not echoed itself.
  EXPECT_EQ(stopped.echo.size(), 4u);  // title, count, symbol and name of factor 1
}

}  // namespace
}  // namespace l8
