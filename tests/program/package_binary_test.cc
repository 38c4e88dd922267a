// The installation of the program: `cmake --install` with DESTDIR puts
// exactly the program, its manual pages, completions and documents in
// place, and the Debian package holds them under /usr, with the project's
// version, and its unpacked program runs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/scratch_folder.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

// Runs `command` through the shell; returns its standard output and sets
// `status` to its exit status.
std::string Shell(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 4096> buffer;
  std::size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    out.append(buffer.data(), read);
  const int ended = ::pclose(pipe);
  *status = WIFEXITED(ended) ? WEXITSTATUS(ended) : -1;
  return out;
}

// The files under `root`, as paths from it, the documents of docs/ and the
// examples left out (they are the folders' own files).
std::set<std::string> InstalledFiles(const fs::path& root) {
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string path = "/" + fs::relative(entry.path(), root).string();
    if (entry.is_directory() || path.find("/doc/l8static/docs/") != std::string::npos ||
        path.find("/doc/l8static/examples/") != std::string::npos) {
      continue;
    }
    files.insert(path);
  }
  return files;
}

std::set<std::string> FilesUnder(const std::string& prefix) {
  std::set<std::string> files;
  for (const char* file :
       {"/bin/l8static", "/share/man/man1/l8static.1", "/share/man/man1/l8static-arrays.1",
        "/share/man/man1/l8static-design.1", "/share/man/man1/l8static-analyse.1",
        "/share/man/man5/l8static-sheet.5", "/share/doc/l8static/README.md",
        "/share/bash-completion/completions/l8static", "/share/zsh/site-functions/_l8static"}) {
    files.insert(prefix + file);
  }
  return files;
}

TEST(InstallTest, InstallPutsExactlyTheProgramItsPagesCompletionsAndDocuments) {
  ScratchFolder root("l8install");
  int status = -1;
  Shell("DESTDIR=" + root.path().string() +
            " cmake --install " L8_BUILD_DIR " --prefix /usr/local >/dev/null",
        &status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(InstalledFiles(root.path()), FilesUnder("/usr/local"));
  EXPECT_TRUE(fs::exists(root / "usr/local/share/doc/l8static/docs/analyse.md"));
  EXPECT_TRUE(fs::exists(root / "usr/local/share/doc/l8static/examples/SPLD7.PAR"));
}

TEST(PackageTest, ThePackageHoldsTheInstalledFilesUnderUsrAndItsProgramRuns) {
  int status = -1;
  Shell(
      "command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null && command -v cpack "
      ">/dev/null",
      &status);
  if (status != 0)
    GTEST_SKIP()
        << "dpkg-deb, dpkg-shlibdeps (dpkg-dev) or cpack is missing: the package is not built";
  ScratchFolder scratch("l8package");
  const std::string folder = scratch.path().string();
  Shell("cd " + folder + " && cpack -G DEB --config " L8_BUILD_DIR "/CPackConfig.cmake -B " +
            folder + " >cpack.log 2>&1",
        &status);
  ASSERT_EQ(status, 0) << Shell("cat " + folder + "/cpack.log", &status);
  const std::string deb = Shell("ls " + folder + "/l8static_*.deb", &status);
  ASSERT_EQ(status, 0);
  const std::string package = deb.substr(0, deb.find('\n'));
  const std::string info = Shell("dpkg-deb --info " + package, &status);
  for (const char* field :
       {" Package: l8static\n", " Version: 1.0.0\n", " Maintainer: ", " Description: "}) {
    EXPECT_NE(info.find(field), std::string::npos) << field << " in\n" << info;
  }
  const std::string contents = Shell("dpkg-deb --contents " + package, &status);
  for (const std::string& file : FilesUnder("/usr")) {
    EXPECT_NE(contents.find(" ." + file + "\n"), std::string::npos) << file;
  }

  Shell("dpkg-deb -x " + package + " " + folder + "/root", &status);
  ASSERT_EQ(status, 0);
  const std::string program = folder + "/root/usr/bin/l8static";
  EXPECT_EQ(Shell(program + " --version", &status).rfind("l8static 1.0.0", 0), 0u);
  EXPECT_EQ(status, 0);
  // The bundled example run in batch, and a sheet analysed, by the unpacked
  // program.
  Shell("cp " + folder + "/root/usr/share/doc/l8static/examples/SPLD7.* " + folder + " && " +
            program + " -q " + folder + "/SPLD7.PAR",
        &status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::exists(scratch / "SPLD79.OUT"));
  std::ofstream(scratch / "l4.csv")
      << "run,order,Temp,Time,y1,y2\n1,3,150,10,4.5,4.7\n2,1,150,20,5.1,\n"
         "3,4,180,10,3.9,4.0\n4,2,180,20,6.2,6.1\n";
  const std::string summary = Shell(program + " analyse " + folder + "/l4.csv", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(summary.find("L4, 4 runs"), std::string::npos) << summary;
}

}  // namespace
}  // namespace l8
