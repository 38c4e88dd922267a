// Writing the page and the plot: atomically, each only when asked for, an
// earlier file left in place when the writing fails.
#include "run/page_outputs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "run/atomic_file.h"
#include "support/results_fixture.h"
#include "support/xml_check.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

class PageOutputsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/l8page.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_;
};

TEST_F(PageOutputsTest, WritesThePageAndThePlotReplacingEarlierFiles) {
  std::ofstream(Path("page.html")) << "earlier";
  const nlohmann::json doc = ResultsFixture("spld7");
  ASSERT_TRUE(WritePageOutputs(doc, Path("page.html"), Path("plot.svg")).ok());
  EXPECT_EQ(Read(Path("page.html")).rfind("<!DOCTYPE html>", 0), 0u);
  const std::string svg = Read(Path("plot.svg"));
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg id=\"effects-plot\"", 0), 0u);
  EXPECT_EQ(XmlProblem(svg), "");
  EXPECT_EQ(Entries(), 2u);  // no temporary file left behind
  EXPECT_EQ(fs::status(Path("plot.svg")).permissions() & fs::perms::owner_read, fs::perms::owner_read);
}

TEST_F(PageOutputsTest, OnlyTheOutputsAskedForAreWritten) {
  ASSERT_TRUE(WritePageOutputs(ResultsFixture("spld7"), "", Path("plot.svg")).ok());
  EXPECT_EQ(Entries(), 1u);
  ASSERT_TRUE(WritePageOutputs(ResultsFixture("spld7"), "", "").ok());
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(PageOutputsTest, AFailedWriteNamesTheFileAndLeavesWhatWasThere) {
  fs::create_directory(Path("taken"));
  Status s = WritePageOutputs(ResultsFixture("spld7"), Path("taken"), "");
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.exit_status(), 2);
  EXPECT_EQ(s.lines(), std::vector<std::string>{"l8static: cannot write the report page " +
                                                Path("taken") + ": Is a directory"});
  EXPECT_TRUE(fs::is_directory(Path("taken")));
  EXPECT_EQ(Entries(), 1u);  // the temporary file is gone

  s = WriteFileAtomically(Path("missing/plot.svg"), "x", "main-effects plot");
  EXPECT_EQ(s.lines(), std::vector<std::string>{"l8static: cannot write the main-effects plot " +
                                                Path("missing/plot.svg") +
                                                ": No such file or directory"});
}

}  // namespace
}  // namespace l8
