// The real program with its answers on a pipe and no terminal: the
// transcript reads like the screen and the report files land in the folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/sample_files.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

class BinaryPipeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("l8pipe_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write("TEST.PAR", PlatingParameterFile());
    Write("TEST.DAT", RoughnessMeasurementFile());
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Runs the program in the folder with `answers` on standard input;
  // returns its exit status and fills *transcript with standard output.
  int Run(const std::string& answers, std::string* transcript) {
    Write("answers.txt", answers);
    std::string command = "cd '" + dir_.string() + "' && '" + L8_BINARY +
                          "' < answers.txt 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    char buf[4096];
    std::size_t n;
    transcript->clear();
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) transcript->append(buf, n);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
};

TEST_F(BinaryPipeTest, PipedAnswersRunToTheListing) {
  std::string transcript;
  int status = Run("\nTEST.PAR\n\n1\n1,1,1,1,1\n0,0,0,0,0\n", &transcript);
  EXPECT_EQ(status, 0) << transcript;
  // Each answer is echoed after its prompt, and no terminal codes appear.
  EXPECT_NE(transcript.find("\n? TEST.PAR\n"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("\n? 1\n"), std::string::npos);
  EXPECT_EQ(transcript.find('\x1b'), std::string::npos);
  EXPECT_NE(transcript.find(" YOUR OUTPUT FILES ARE :- "), std::string::npos);
  for (int n = 1; n <= 9; ++n) {
    std::string name = "TEST" + std::to_string(n) + ".OUT";
    ASSERT_TRUE(fs::exists(dir_ / name)) << name;
    std::string text = Read(name);
    if (n == 8) {
      EXPECT_EQ(text.find("TAGUCHI"), std::string::npos);
      continue;
    }
    std::string header = "\r\nTAGUCHI METHOD. L8 EXPT.. SMALLER-THE-BETTER ..QARV..";
    EXPECT_EQ(text.substr(0, header.size()), header) << name;
    std::size_t after_time = text.find("//TEST//\r\n\r\nPLATING THICKNESS STUDY\r\n\r\n");
    EXPECT_EQ(after_time, header.size() + 8 + 1 + 5) << name;
  }
}

TEST_F(BinaryPipeTest, EndOfInputAtAQuestionEndsWithStatusTwo) {
  std::string transcript;
  EXPECT_EQ(Run("\nTEST.PAR\n", &transcript), 2);
  EXPECT_NE(transcript.find("the input ended while an answer was awaited"), std::string::npos)
      << transcript;
}

}  // namespace
}  // namespace l8
