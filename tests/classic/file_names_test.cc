// The file names of a batch run: the base name of any PARFILE name, and the
// path by which the run's folder reaches a path given from the start folder.
#include "classic/file_names.h"

#include <gtest/gtest.h>

namespace l8 {
namespace {

TEST(FileNamesTest, BatchBaseNameDropsTheLastExtensionOnly) {
  struct Case {
    const char* file;
    const char* base;
  } cases[] = {
      {"SPLD7.PAR", "SPLD7"},
      {"spld7.par", "spld7"},
      {"surface_roughness.txt", "surface_roughness"},
      {"archive.tar.gz", "archive.tar"},
      {"RESIST", "RESIST"},
      {".hidden", ".hidden"},  // a leading dot opens no extension
      {"x.", "x"},
      {"EXPERIMENT_ONE.PAR", "EXPERIMENT_ONE"},  // no 7-character cut
  };
  for (const Case& c : cases) EXPECT_EQ(BatchBaseName(c.file), c.base) << c.file;
}

TEST(FileNamesTest, PathsFromTheStartFolder) {
  struct Case {
    const char* path;
    const char* run_folder;
    const char* from_run_folder;
  } cases[] = {
      {"m/run2", "", "m/run2"},  // the run works in the start folder
      {"m/run2", "data", "/home/u/m/run2"},
      {"../run2", "/tmp", "/home/u/../run2"},
      {"/abs/run2", "data", "/abs/run2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PathFromStartFolder(c.path, c.run_folder, "/home/u"), c.from_run_folder) << c.path;
  }
  EXPECT_EQ(PathFromStartFolder("m", "data", "/"), "/m");
}

}  // namespace
}  // namespace l8
