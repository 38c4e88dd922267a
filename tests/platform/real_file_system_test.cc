// The real file system: a report from an earlier run is replaced whole, a
// report with a second hard link is written in place but never through a
// symbolic link, only a regular file passes the check before the reports, a
// file without a write bit is never replaced, only regular files are read,
// the lock of a run keeps a second one out, and every failure comes with the
// system's reason.
#include "platform/real_file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scratch_folder.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

// Each test gets a scratch folder of its own. Put and Get go through the standard streams and not
// through RealFileSystem, so what a test finds on disk does not rest on the code it tests.
class RealFileSystemTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // The temporary stream closes at the end of the statement, so the whole text is in the file
  // before the next line runs.
  static void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // A file that cannot be opened gives an empty string, the same as an empty file, so the tests
  // compare with text that is not empty.
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // False means either that the open was refused or that Close failed. A failed Append has to show
  // up in the result of Close, which is the only one looked at.
  static bool Write(const std::string& path, const std::string& text) {
    RealFileSystem files;
    std::unique_ptr<WritableFile> file = files.OpenForWrite(path);
    if (!file) return false;
    file->Append(text);
    return file->Close();
  }

  // Must stay above dir_: members are initialised in the order they are declared, and dir_ takes
  // its value from scratch_.
  ScratchFolder scratch_{"l8fs"};
  const fs::path dir_ = scratch_.path();
};

TEST_F(RealFileSystemTest, EarlierReportIsReplacedWhole) {
  // The old text is far longer than the 5 bytes that follow, so a write that did not cut the file
  // would leave a tail of x for Get to find.
  Put(Path("OLD1.OUT"), std::string(5000, 'x'));
  ASSERT_TRUE(Write(Path("OLD1.OUT"), "new\r\n"));
  EXPECT_EQ(Get(Path("OLD1.OUT")), "new\r\n");
  ASSERT_TRUE(Write(Path("NEW1.OUT"), "first\r\n"));
  EXPECT_EQ(Get(Path("NEW1.OUT")), "first\r\n");

  RealFileSystem files;
  // Starts out filled to show that a read replaces the string: one that appended would give
  // "keptnew\r\n".
  std::string contents = "kept";
  EXPECT_TRUE(files.ReadFile(Path("OLD1.OUT"), &contents));
  EXPECT_EQ(contents, "new\r\n");
  EXPECT_FALSE(files.ReadFile(Path("NONE.OUT"), &contents));
}

TEST_F(RealFileSystemTest, HardLinkedReportIsWrittenInPlaceSymbolicLinkNever) {
  Put(Path("TARGET"), "old old old");
  fs::create_symlink(Path("TARGET"), Path("SYM1.OUT"));
  RealFileSystem files;
  std::string reason;
  EXPECT_EQ(files.OpenForWrite(Path("SYM1.OUT"), &reason), nullptr);
  EXPECT_EQ(reason, "Too many levels of symbolic links");
  // The link must still be a link and its target unchanged, which rules out both replacing the
  // link and writing through it.
  EXPECT_TRUE(fs::is_symlink(Path("SYM1.OUT")));
  EXPECT_EQ(Get(Path("TARGET")), "old old old");

  Put(Path("HARD1.OUT"), "old old old");
  fs::create_hard_link(Path("HARD1.OUT"), Path("OTHER"));
  ASSERT_TRUE(Write(Path("HARD1.OUT"), "via hard link"));
  // Reading by the other name proves that the file itself was kept. A new file renamed over
  // HARD1.OUT would leave "old old old" here.
  EXPECT_EQ(Get(Path("OTHER")), "via hard link");
}

TEST_F(RealFileSystemTest, ReportInAMissingFolderCannotBeCreated) {
  RealFileSystem files;
  std::string reason;
  EXPECT_EQ(files.OpenForWrite(Path("NOFOLDER/X1.OUT"), &reason), nullptr);
  EXPECT_EQ(reason, "No such file or directory");
  EXPECT_FALSE(files.CanWrite(Path("NOFOLDER/X1.OUT"), &reason));
  EXPECT_EQ(reason, "No such file or directory");
  EXPECT_TRUE(files.CanWrite(Path("NEW1.OUT"), &reason));
  EXPECT_FALSE(fs::exists(Path("NEW1.OUT"))) << "a check creates nothing";
}

TEST_F(RealFileSystemTest, FileWithoutAWriteBitIsNeverReplaced) {
  // The tests may run as the superuser, whom the system lets write anything.
  Put(Path("RO1.OUT"), "earlier");
  // The mode becomes 0404, with no write bit for anyone. The superuser could open such a file for
  // writing, so the refusal has to come from the mode bits and not from a trial open.
  fs::permissions(Path("RO1.OUT"), fs::perms::owner_read | fs::perms::others_read);
  RealFileSystem files;
  std::string reason;
  EXPECT_FALSE(files.CanWrite(Path("RO1.OUT"), &reason));
  EXPECT_EQ(reason, "Permission denied");
  // Cleared so that the same words below can only come from OpenForWrite.
  reason.clear();
  EXPECT_EQ(files.OpenForWrite(Path("RO1.OUT"), &reason), nullptr);
  EXPECT_EQ(reason, "Permission denied");
  EXPECT_EQ(Get(Path("RO1.OUT")), "earlier");
  EXPECT_FALSE(files.CanWrite(dir_.string(), &reason));
  EXPECT_EQ(reason, "Is a directory");
}

TEST_F(RealFileSystemTest, ReportNameThatIsNoRegularFileFailsTheCheck) {
  Put(Path("TARGET"), "the parameter file");
  fs::create_symlink(Path("TARGET"), Path("SYM1.OUT"));
  // With one link to a file, one to nothing and one to a folder, the same reason for all three
  // shows that the link itself is examined and not what it points to.
  fs::create_symlink(Path("NONE"), Path("DANGLING1.OUT"));
  fs::create_symlink(dir_, Path("FOLDER1.OUT"));
  ASSERT_EQ(::mkfifo(Path("FIFO1.OUT").c_str(), 0644), 0);
  // The result is kept, not asserted, so that without the needed rights only the row for NULL1.OUT
  // is left out and the others still run.
  const bool device = ::mknod(Path("NULL1.OUT").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  struct Case {
    const char* name;
    const char* reason;
  } cases[] = {
      {"SYM1.OUT", "it is a symbolic link, not a regular file"},
      {"DANGLING1.OUT", "it is a symbolic link, not a regular file"},
      {"FOLDER1.OUT", "it is a symbolic link, not a regular file"},
      {"FIFO1.OUT", "it is a FIFO, not a regular file"},
      {"NULL1.OUT", "it is a device, not a regular file"},
  };
  RealFileSystem files(dir_.string());
  for (const Case& c : cases) {
    if (std::string(c.name) == "NULL1.OUT" && !device) continue;  // mknod needs the superuser
    std::string reason;
    EXPECT_FALSE(files.CanWrite(c.name, &reason)) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
  }
  EXPECT_EQ(Get(Path("TARGET")), "the parameter file");
}

TEST_F(RealFileSystemTest, LockIsHeldUntilReleasedAndItsFileStays) {
  RealFileSystem files(dir_.string());
  std::unique_ptr<FileLock> first;
  ASSERT_TRUE(files.TryLock(".X.lock", &first));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(fs::is_regular_file(Path(".X.lock")));
  // A second open of the file is a second holder, as another run would be.
  std::unique_ptr<FileLock> second;
  // Refused although both holders are in one process. Locks counted per process, such as classic
  // fcntl record locks, would be granted here.
  EXPECT_FALSE(RealFileSystem(dir_.string()).TryLock(".X.lock", &second));
  EXPECT_EQ(second, nullptr);
  std::unique_ptr<FileLock> other;
  EXPECT_TRUE(files.TryLock(".Y.lock", &other));
  EXPECT_NE(other, nullptr) << "another base name has a lock of its own";
  // Destroying the FileLock is what releases the lock; the second TryLock for .X.lock below
  // succeeds only because of it.
  first.reset();
  EXPECT_TRUE(fs::exists(Path(".X.lock"))) << "the lock file is never removed";
  // A lock file without write permission (another user's) is locked too.
  fs::permissions(Path(".X.lock"), fs::perms::owner_read | fs::perms::others_read);
  EXPECT_TRUE(files.TryLock(".X.lock", &second));
  EXPECT_NE(second, nullptr);
}

TEST_F(RealFileSystemTest, FailedWriteGivesTheSystemsReason) {
  RealFileSystem files;
  // This device opens normally but fails every write for lack of space, so the error can only
  // appear after the open, and Close has to report it.
  std::unique_ptr<WritableFile> file = files.OpenForWrite("/dev/full");
  ASSERT_NE(file, nullptr);
  file->Append("TABLE 4.1\r\n");
  EXPECT_FALSE(file->Close());
  EXPECT_EQ(file->error(), "No space left on device");
}

TEST_F(RealFileSystemTest, OnlyRegularFilesOfAtMost64MiBAreRead) {
  // Nobody writes to this FIFO, so a plain blocking open for reading would hang the test instead
  // of failing it.
  ASSERT_EQ(::mkfifo(Path("FIFO").c_str(), 0644), 0);
  // Reading follows links, unlike the check for reports: the reason expected below names the
  // device, not the link.
  fs::create_symlink("/dev/zero", Path("ZERO"));
  {
    std::ofstream big(Path("BIG"), std::ios::binary);
    // Seeking to offset 67108864 and putting one byte gives a size of 67108865, one too many,
    // without writing 64 MiB of data.
    big.seekp(static_cast<std::streamoff>(kMaxInputFile));
    big.put('x');  // one byte beyond the limit, the rest a hole
  }
  {
    std::ofstream limit(Path("LIMIT"), std::ios::binary);
    // One byte at offset 67108863 makes the size exactly 67108864, which must still be read: the
    // limit is inclusive. The block closes the stream before the file is read.
    limit.seekp(static_cast<std::streamoff>(kMaxInputFile - 1));
    limit.put('x');
  }
  struct Case {
    // A std::string, since Path returns a temporary and a pointer into it would dangle once the
    // table is built.
    std::string name;
    const char* reason;  // null: read
  } cases[] = {
      {Path("FIFO"), "it is a FIFO, not a regular file"},
      {dir_.string(), "it is a directory, not a regular file"},
      {Path("ZERO"), "it is a device, not a regular file"},
      {Path("BIG"), "it is larger than 64 MiB"},
      {Path("NONE"), "No such file or directory"},
      {Path("LIMIT"), nullptr},
  };
  RealFileSystem files;
  for (const Case& c : cases) {
    std::string contents;
    std::string reason;
    EXPECT_EQ(files.ReadFile(c.name, &contents, &reason), c.reason == nullptr) << c.name;
    EXPECT_EQ(reason, c.reason ? c.reason : "") << c.name;
    if (!c.reason) {
      EXPECT_EQ(contents.size(), kMaxInputFile);
    }
  }
}

}  // namespace
}  // namespace l8

namespace l8 {
namespace {

TEST(RealFileSystemFolderTest, NamesAreTakenInTheRunsFolder) {
  // Has to outlive every use of dir below, as the files are made inside this folder.
  const ScratchFolder scratch("l8folder");
  const std::string dir = scratch.path().string();
  std::ofstream(dir + "/IN.PAR") << "design";
  RealFileSystem files(dir);
  std::string contents;
  EXPECT_TRUE(files.ReadFile("IN.PAR", &contents));
  EXPECT_EQ(contents, "design");
  std::unique_ptr<WritableFile> out = files.OpenForWrite("OUT1.OUT");
  ASSERT_NE(out, nullptr);
  out->Append("report");
  EXPECT_TRUE(out->Close());
  // Looked up by its full path, to show that the bare name given to OpenForWrite was joined to the
  // folder and not to the working directory.
  EXPECT_TRUE(fs::exists(dir + "/OUT1.OUT"));
  // A name from the root stays as it is.
  EXPECT_TRUE(RealFileSystem("/nonexistent").ReadFile(dir + "/IN.PAR", &contents));
}

}  // namespace
}  // namespace l8
