// The real program's `arrays` command: the answer on standard output or
// standard error with its status, and no file touched, even with a file of
// the command's name in the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "support/program_folder.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

class ArraysBinaryTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Write("arrays", "a parameter file named like the command\n");
  }
  int Run(const std::string& arguments) { return Program(arguments); }
  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }
};

TEST_F(ArraysBinaryTest, AnswersAndTouchesNoFile) {
  ASSERT_EQ(Run("arrays"), 0) << err_;
  EXPECT_EQ(err_, "");
  EXPECT_NE(out_.find("\n  L16b     16  5 x 4 levels"), std::string::npos) << out_;

  ASSERT_EQ(Run("arrays L27 --json"), 0) << err_;
  const nlohmann::json document = nlohmann::json::parse(out_);
  EXPECT_EQ(document.at("arrays").at(0).at("name"), "L27");
  EXPECT_EQ(document["arrays"][0].at("interactions").size(), 78u);

  EXPECT_EQ(Run("arrays L7"), 2);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_.rfind("l8static: arrays: no array named 'L7' in the catalogue (", 0), 0u) << err_;
  EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;

  EXPECT_EQ(FilesInFolder(), 1u);  // the file named arrays alone
}

}  // namespace
}  // namespace l8
