// The real program's `arrays` command: the answer on standard output or
// standard error with its status, and no file touched, even with a file of
// the command's name in the folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

namespace l8 {
namespace {

namespace fs = std::filesystem;

class ArraysBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/l8arrays.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    std::ofstream(folder_ / "arrays") << "a parameter file named like the command\n";
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Runs the program in the folder with `arguments` (shell words), standard
  // input from /dev/null; returns the status, and fills out_ and err_.
  int Run(const std::string& arguments) {
    const std::string out =
        (fs::temp_directory_path() / ("l8arrays_out_" + std::to_string(::getpid()))).string();
    const std::string err = out + "_err";
    const std::string command = "cd '" + folder_.string() + "' && '" + L8_BINARY + "' " +
                                arguments + " < /dev/null > '" + out + "' 2> '" + err + "'";
    const int status = std::system(command.c_str());
    out_ = Slurp(out);
    err_ = Slurp(err);
    fs::remove(out);
    fs::remove(err);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
  std::string out_, err_;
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
