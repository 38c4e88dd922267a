// A fixture for tests of the real program as a process: a scratch folder
// it runs in, its standard output and standard error kept outside that
// folder (so that a test can count the files the program left there).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace l8 {

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs `l8static ARGUMENTS` (shell words) in the folder with standard
  // input from /dev/null; returns the exit status (-1 when it did not exit)
  // and keeps both outputs in out_ and err_.
  int Program(const std::string& arguments);
  // The bytes of the folder's file `name` ("" when there is none).
  std::string Text(const std::string& name) const;
  // Writes `text` as the folder's file `name`.
  void Write(const std::string& name, const std::string& text) const;

  std::filesystem::path folder_;
  std::string out_, err_;

 private:
  std::filesystem::path outputs_;  // holds the two output files
};

}  // namespace l8
