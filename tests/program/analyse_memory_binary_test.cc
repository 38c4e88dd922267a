// The real program's analyse command when the memory runs out: started
// under a small address-space limit on a sheet too large for it, it ends
// with status 1 and its one line rather than an abort.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/program_folder.h"

namespace l8 {
namespace {

using AnalyseMemoryBinaryTest = ProgramFolderTest;

TEST_F(AnalyseMemoryBinaryTest, AnAllocationFailureEndsWithItsLine) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#else
  // An L9 of four factors with 600,000 readings a run: about 27 MB of
  // sheet and 43 MB of observations, held together while the sheet is
  // read, beyond a limit of 60 MB (the program starts in less than 20).
  constexpr int kResponses = 600000;
  std::string sheet = "A,B,C,D";
  for (int k = 1; k <= kResponses; ++k) sheet += ",y" + std::to_string(k);
  for (const char* levels : {"1,1,1,1", "1,2,2,2", "1,3,3,3", "2,1,2,3", "2,2,3,1", "2,3,1,2",
                             "3,1,3,2", "3,2,1,3", "3,3,2,1"}) {
    sheet += std::string("\n") + levels;
    for (int k = 1; k <= kResponses; ++k) sheet += ",1.5";
  }
  sheet += "\n";
  Write("big.csv", sheet);
  const std::string err = (folder_ / "err.txt").string();
  const std::string line = "cd '" + folder_.string() + "' && ulimit -v 60000 && '" +
                           L8_BINARY + "' analyse big.csv -q < /dev/null 2> '" + err + "'";
  const int status = std::system(line.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(Text("err.txt"), "l8static: not enough memory to analyse big.csv\n");
#endif
}

}  // namespace
}  // namespace l8
