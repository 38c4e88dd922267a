// The real program with its descriptors open on its own inputs: an output
// on "-", /dev/fd/N, /dev/stdin or /proc/self/fd/N, and standard output
// that the summary or the transcript goes to, are refused when they are
// open on the sheet, the confirmation sheet, the parameter file or the
// measurement file, before anything is written; a pipe, /dev/null or
// another file still takes them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/run_harness.h"
#include "support/scratch_folder.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

const char kSheet[] =
    "run,order,Temp,Time,y1\n1,1,150,short,2.5\n2,2,150,long,3.0\n3,3,175,short,2.0\n"
    "4,4,175,long,4.5\n";
const char kConfirmation[] = "Temp,Time,y1\n150,long,3.1\n";

class DescriptorGuardBinaryTest : public ::testing::Test {
 protected:
  // The inputs of both kinds of run, as they are before each command.
  std::map<std::string, std::string> Inputs() const {
    return {{"s.csv", kSheet},
            {"c.csv", kConfirmation},
            {"SPLD7.PAR", ExampleFile("SPLD7.PAR")},
            {"SPLD7.DAT", ExampleFile("SPLD7.DAT")}};
  }
  void PutInputs() const {
    for (const auto& [name, text] : Inputs()) std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  std::string Text(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Runs the shell line `command` in the folder, $L8 the program, with
  // standard input from /dev/null, standard output into a file outside the
  // folder and standard error kept in err_, unless the line redirects them
  // itself; returns the exit status.
  int Shell(const std::string& command) {
    const std::string err = (outputs_ / "err.txt").string();
    const std::string line = "L8='" + std::string(L8_BINARY) + "'; cd '" + folder_.string() +
                             "' && { " + command + "; } < /dev/null > '" +
                             (outputs_ / "out.txt").string() + "' 2> '" + err + "'";
    const int status = std::system(line.c_str());
    std::ifstream in(err, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    err_ = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  ScratchFolder scratch_{"l8descriptors"};
  ScratchFolder outputs_{"l8descriptors-out"};
  const fs::path folder_ = scratch_.path();
  std::string err_;
};

TEST_F(DescriptorGuardBinaryTest, OutputOpenOnAnInputIsRefusedBeforeAnythingIsWritten) {
  const struct {
    const char* command;
    const char* err;  // "" when the run ends well
    const char* made;  // a file the run writes, or ""
  } cases[] = {
      {"$L8 analyse s.csv --json - >> s.csv",
       "l8static: --json - (standard output) is the sheet s.csv\n", ""},
      {"exec 5<>s.csv; $L8 analyse s.csv -q --json /dev/fd/5",
       "l8static: --json /dev/fd/5 (descriptor 5) is the sheet s.csv\n", ""},
      {"$L8 analyse s.csv -q --json /dev/stdin 0<>s.csv",
       "l8static: --json /dev/stdin (descriptor 0) is the sheet s.csv\n", ""},
      {"$L8 analyse s.csv -q --confirm c.csv --html /proc/self/fd/1 >> c.csv",
       "l8static: --html /proc/self/fd/1 (standard output) is the confirmation sheet c.csv\n", ""},
      {"$L8 analyse s.csv >> s.csv", "l8static: standard output is the sheet s.csv\n", ""},
      {"$L8 SPLD7.PAR --json - >> SPLD7.DAT",
       "l8static: --json - (standard output) is the measurement file SPLD7.DAT\n", ""},
      {"$L8 SPLD7.PAR -q --effects-svg /dev/fd/5 5>> SPLD7.PAR",
       "l8static: --effects-svg /dev/fd/5 (descriptor 5) is the parameter file SPLD7.PAR\n", ""},
      // The transcript of a batch run is not begun.
      {"$L8 SPLD7.PAR >> SPLD7.DAT", "l8static: standard output is the measurement file SPLD7.DAT\n",
       ""},
      // A report is replaced by the run: not its transcript's to hold.
      {"$L8 SPLD7.PAR >> SPLD71.OUT", "l8static: standard output is the report file SPLD71.OUT\n",
       ""},
      // Nothing printed, nothing compared.
      {"$L8 analyse s.csv -q >> s.csv", "", ""},
      {"$L8 SPLD7.PAR -q >> SPLD7.DAT", "", "SPLD71.OUT"},
      // A pipe, /dev/null and a file that is no input are written as before.
      {"$L8 analyse s.csv | cat > summary.txt", "", "summary.txt"},
      {"$L8 analyse s.csv -q --json - > /dev/null", "", ""},
      {"$L8 analyse s.csv --json - > r.json", "", "r.json"},
      {"exec 5>r.json; $L8 analyse s.csv -q --json /dev/fd/5", "", "r.json"},
      {"$L8 SPLD7.PAR --json - | cat > r.json", "", "r.json"},
      {"$L8 SPLD7.PAR > transcript.txt", "", "transcript.txt"},
  };
  for (const auto& c : cases) {
    PutInputs();
    const bool refused = *c.err != '\0';
    EXPECT_EQ(Shell(c.command), refused ? 2 : 0) << c.command;
    EXPECT_EQ(err_, c.err) << c.command;
    for (const auto& [name, text] : Inputs()) EXPECT_EQ(Text(name), text) << name << ": " << c.command;
    if (refused) {
      EXPECT_FALSE(fs::exists(folder_ / "SPLD72.OUT")) << c.command;
    }
    if (*c.made != '\0') {
      EXPECT_NE(Text(c.made), "") << c.command;
    }
    scratch_.Clear();
  }
}

}  // namespace
}  // namespace l8
