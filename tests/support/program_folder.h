// A fixture for tests of the real program as a process: a scratch folder
// it runs in, its standard output and standard error kept outside that
// folder (so that a test can count the files the program left there).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scratch_folder.h"

namespace l8 {

class ProgramFolderTest : public ::testing::Test {
 protected:
  // Runs `l8static ARGUMENTS` (shell words) in the folder with standard
  // input from /dev/null; returns the exit status (-1 when it did not exit)
  // and keeps both outputs in out_ and err_.
  int Program(const std::string& arguments);
  // The bytes of the folder's file `name` ("" when there is none).
  std::string Text(const std::string& name) const;
  // Writes `text` as the folder's file `name`.
  void Write(const std::string& name, const std::string& text) const;

 private:
  ScratchFolder scratch_{"l8program"};
  ScratchFolder outputs_{"l8outputs"};  // holds the two output files

 protected:
  const std::filesystem::path folder_ = scratch_.path();
  std::string out_, err_;
};

}  // namespace l8
