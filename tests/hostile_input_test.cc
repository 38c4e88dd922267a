// Input files that are wrong in every way a file can be: each ends with the
// fatal stop for it or one clear message and a non-zero status, never a crash
// or a hang; well-formed variants of line ends give the same reports.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/run_harness.h"

namespace l8 {
namespace {

// Feeds damaged copies of the SPLD7 example to scripted runs and checks how each one ends. RunWith
// plays the same answers every time, so only the contents of the two files differ between cases.
// The damage tests share ExpectCleanEnd, which accepts a status from 0 to 2 and, for a status
// other than 0, wants a last console line that is not empty. The last test instead compares the
// nine reports of harmless variants with those of an untouched run.
const std::vector<std::string> kAnswers = {"", "H.PAR", "", "1", "1,1,1,1,1", "0,0,0,0,0"};

ScriptedRun RunWith(const std::string& par, const std::string& dat) {
  return RunScripted({{"H.PAR", par}, {"H.DAT", dat}}, kAnswers);
}

// A run that does not end normally ends with one clear last line.
void ExpectCleanEnd(const ScriptedRun& run, const std::string& what) {
  EXPECT_TRUE(run.exit_status >= 0 && run.exit_status <= 2) << what;
  if (run.exit_status != 0) {
    std::vector<std::string> lines = run.console->Lines();
    // back() on an empty vector is undefined, so this check has to leave the helper; it does not
    // end the test that called it.
    ASSERT_FALSE(lines.empty()) << what;
    EXPECT_FALSE(lines.back().empty()) << what;
  }
}

// Changes the first occurrence only. A text that is not found fails the test, since the case would
// otherwise run on undamaged input; the check is the non-fatal kind because a fatal one cannot be
// used in a function that returns a value.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string WithoutCarriageReturns(std::string text) {
  std::string out;
  for (char c : text) {
    if (c != '\r') out.push_back(c);
  }
  return out;
}

TEST(HostileInputTest, TruncatedAnywhere) {
  const std::string par = ExampleFile("SPLD7.PAR");
  const std::string dat = ExampleFile("SPLD7.DAT");
  for (std::size_t n = 0; n < par.size(); ++n) {
    ScriptedRun run = RunWith(par.substr(0, n), dat);
    ExpectCleanEnd(run, "parameter file cut at " + std::to_string(n));
    // Only a cut in the final line end leaves every item in place.
    if (n + 2 < par.size()) {
      // For a file of 100 bytes, cuts at 0 to 97 must fail, while cuts at 98 and 99 may end either
      // way.
      EXPECT_NE(run.exit_status, 0) << n;
    }
  }
  for (std::size_t n = 0; n < dat.size(); ++n) {
    ScriptedRun run = RunWith(par, dat.substr(0, n));
    // Status 0 is accepted at any cut here: a cut inside the last number, such as 1.57 to 1.5,
    // still leaves a number.
    ExpectCleanEnd(run, "measurement file cut at " + std::to_string(n));
  }
}

TEST(HostileInputTest, WrongContents) {
  const std::string par = ExampleFile("SPLD7.PAR");
  const std::string dat = ExampleFile("SPLD7.DAT");
  // Text where a number belongs ends with status 1, the other cases with 2. The sizes pick the
  // message: 70000 is above the 16-bit limit of 32767, and 1E40 is above the single precision
  // limit of about 3.4E38, so both are out of range; 1E30 fits, is taken as the count, and the run
  // fails only when the measurements run out.
  struct Case {
    const char* what;
    std::string par;
    std::string dat;
    int exit_status;
    std::string last_line;  // empty: any clear line
  } cases[] = {
      {"empty parameter file", "", dat, 2, "H.PAR ended before the title"},
      {"empty measurement file", par, "", 2,
       "H.DAT ended before the name of the quality characteristic"},
      {"text for the factor count", Replace(par, "\r\n5\r\n", "\r\nFIVE\r\n"), dat, 1, ""},
      {"16-bit overflow of a level count", Replace(par, "\r\n2\r\n", "\r\n70000\r\n"), dat, 2,
       "H.PAR: the number of levels of control factor 1 is out of range: \"70000\""},
      {"huge observation count", par, Replace(dat, "3, 0", "1E30, 0"), 2,
       "H.DAT ended before observation 25 of experiment 1"},
      {"count beyond single precision", par, Replace(dat, "3, 0", "1E40, 0"), 2,
       "H.DAT: the number of observations per experiment is out of range: \"1E40\""},
      {"huge observations", par, Replace(dat, "1.57, 1.53", "1E30, 1E30"), 2, ""},
      {"text for an observation", par, Replace(dat, "1.57", "ABC"), 1, ""},
  };
  for (const Case& c : cases) {
    ScriptedRun run = RunWith(c.par, c.dat);
    EXPECT_EQ(run.exit_status, c.exit_status) << c.what;
    ExpectCleanEnd(run, c.what);
    if (!c.last_line.empty()) {
      EXPECT_EQ(run.console->Lines().back(), c.last_line) << c.what;
    }
  }
}

TEST(HostileInputTest, BinaryGarbageAndLongLines) {
  // The fixed seed gives the same 200 inputs on every run, so a failure can be repeated. Lengths
  // go from 1 to 600; empty files have their own cases in WrongContents.
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) {
    std::string garbage(1 + random() % 600, '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    ExpectCleanEnd(RunWith(garbage, ExampleFile("SPLD7.DAT")), "garbage parameter file");
    ExpectCleanEnd(RunWith(ExampleFile("SPLD7.PAR"), garbage), "garbage measurement file");
  }
  // A title of 100 000 characters is carried whole into every report header.
  const std::string title(100000, 'T');
  std::string par = ExampleFile("SPLD7.PAR");
  // Swaps the first line for the long title and keeps its line end. The file must contain CR LF,
  // or substr would throw on the npos that find returns.
  par = title + par.substr(par.find("\r\n"));
  ScriptedRun run = RunWith(par, ExampleFile("SPLD7.DAT"));
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(ReportLines(*run.files, "H1.OUT")[3], title);
}

TEST(HostileInputTest, LineEndsAndAMissingFinalLineEndGiveTheSameReports) {
  const std::string par = ExampleFile("SPLD7.PAR");
  const std::string dat = ExampleFile("SPLD7.DAT");
  ScriptedRun reference = RunWith(par, dat);
  // Two failed runs could leave equal reports, so the comparison means something only when the
  // reference ended well.
  ASSERT_EQ(reference.exit_status, 0);
  // The second variant cuts two characters off each file, which relies on both ending in CR LF.
  struct Variant {
    const char* what;
    std::string par;
    std::string dat;
  } variants[] = {
      {"LF alone", WithoutCarriageReturns(par), WithoutCarriageReturns(dat)},
      {"no final line end", par.substr(0, par.size() - 2), dat.substr(0, dat.size() - 2)},
  };
  for (const Variant& v : variants) {
    ScriptedRun run = RunWith(v.par, v.dat);
    EXPECT_EQ(run.exit_status, 0) << v.what;
    for (int n = 1; n <= 9; ++n) {
      const std::string name = "H" + std::to_string(n) + ".OUT";
      EXPECT_EQ(run.files->Contents(name), reference.files->Contents(name)) << v.what << " " << name;
    }
  }
}

}  // namespace
}  // namespace l8
