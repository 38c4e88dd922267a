// The program is started through the shell so that a test writes its
// arguments as a user would type them.
#include "support/program_folder.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace l8 {

namespace fs = std::filesystem;

// Runs the program through one shell line and reads back what it printed, with Text and Write for
// the files around it. The paths stand in single quotes while the arguments stay bare, so the
// shell splits and expands them. Relative names in them resolve in folder_, and each run replaces
// out_ and err_.
int ProgramFolderTest::Program(const std::string& arguments) {
  const std::string out = (outputs_ / "out.txt").string();
  const std::string err = (outputs_ / "err.txt").string();
  const std::string line = "cd '" + folder_.string() + "' && '" + L8_BINARY + "' " + arguments +
                           " < /dev/null > '" + out + "' 2> '" + err + "'";
  const int status = std::system(line.c_str());
  auto slurp = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  out_ = slurp(out);
  err_ = slurp(err);
  // The value from system is a wait status, not the exit status itself, so it has to be unpacked.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ProgramFolderTest::Text(const std::string& name) const {
  std::ifstream in(folder_ / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ProgramFolderTest::Write(const std::string& name, const std::string& text) const {
  std::ofstream(folder_ / name, std::ios::binary) << text;
}

}  // namespace l8
