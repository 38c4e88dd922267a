// The sink over a descriptor: many small pieces gathered into few writes
// and arriving whole and in order, and the first failure kept with later
// pieces dropped.
#include "platform/descriptor_sink.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "support/scratch_folder.h"

namespace l8 {
namespace {

// The real system calls, counting the writes.
class CountingSystem : public RealOutputSystem {
 public:
  ssize_t Write(int fd, const char* data, size_t size) override {
    ++writes;
    return RealOutputSystem::Write(fd, data, size);
  }
  int writes = 0;
};

TEST(DescriptorSinkTest, SmallPiecesAreGatheredAndArriveInOrder) {
  const ScratchFolder scratch("l8sink");
  const std::string path = (scratch / "out.txt").string();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  CountingSystem system;
  DescriptorSink sink(system, fd, nullptr);
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    const std::string piece = std::to_string(i) + ",";
    sink.Append(piece);
    expected += piece;
  }
  // A piece larger than the gathering goes out whole after what came before.
  const std::string large(200000, 'L');
  sink.Append(large);
  expected += large;
  sink.Append("end\n");
  expected += "end\n";
  ASSERT_TRUE(sink.Flush());
  ::close(fd);
  EXPECT_LE(system.writes, 6);
  std::string written(expected.size() + 1, '\0');
  const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const ssize_t n = ::read(in, written.data(), written.size());
  ::close(in);
  written.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  EXPECT_EQ(written, expected);
}

TEST(DescriptorSinkTest, TheFirstFailureIsKeptAndLaterPiecesAreDropped) {
  const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (fd < 0) GTEST_SKIP() << "no /dev/full here";
  CountingSystem system;
  DescriptorSink sink(system, fd, nullptr);
  sink.Append(std::string(100000, 'x'));  // past the gathering: written at once
  EXPECT_TRUE(sink.failed());
  EXPECT_EQ(sink.error(), ENOSPC);
  const int tried = system.writes;
  sink.Append(std::string(100000, 'y'));
  EXPECT_FALSE(sink.Flush());
  EXPECT_EQ(system.writes, tried);
  EXPECT_EQ(sink.error(), ENOSPC);
  ::close(fd);
}

}  // namespace
}  // namespace l8
