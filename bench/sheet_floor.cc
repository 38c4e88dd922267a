// The floor of the analyse benchmark: the least work any reader of a sheet
// does, and nothing else. It reads the whole sheet with read() into one
// buffer, splits it into cells at commas and line ends (the benchmark
// sheets hold no quotes), converts every response cell (a column whose
// header begins with y; the run and factor columns are skipped by the
// header) with std::from_chars and prints the sum of the readings and
// their count. Ends with status 1 when the file cannot be read or a
// response cell is not a number.
//
//   l8sheetfloor SHEET.csv
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The whole file, or false when it cannot be read.
bool ReadWhole(const char* name, std::vector<char>* bytes) {
  const int fd = open(name, O_RDONLY);
  if (fd < 0) return false;
  struct stat info;
  if (fstat(fd, &info) != 0) return false;
  bytes->resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t size = 0;
  for (;;) {
    if (size == bytes->size()) bytes->resize(bytes->size() * 2);
    const ssize_t n = read(fd, bytes->data() + size, bytes->size() - size);
    if (n < 0) return false;
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  close(fd);
  bytes->resize(size);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char> bytes;
  if (argc != 2 || !ReadWhole(argv[1], &bytes)) {
    std::fprintf(stderr, "usage: %s SHEET.csv (a readable file)\n", argv[0]);
    return 1;
  }
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  // The header: which columns hold readings.
  std::vector<bool> response;
  for (const char* cell = at;; ++at) {
    if (at == end || *at == ',' || *at == '\n') {
      response.push_back(at > cell && (*cell == 'y' || *cell == 'Y'));
      if (at == end || *at == '\n') break;
      cell = at + 1;
    }
  }
  double sum = 0;
  long count = 0;
  std::size_t column = 0;
  for (const char* cell = ++at; at < end; ++at) {
    if (*at != ',' && *at != '\n') continue;
    if (column < response.size() && response[column] && at > cell) {
      double value = 0;
      if (std::from_chars(cell, at, value).ptr != at) {
        std::fprintf(stderr, "not a number in column %zu\n", column + 1);
        return 1;
      }
      sum += value;
      ++count;
    }
    column = *at == '\n' ? 0 : column + 1;
    cell = at + 1;
  }
  std::printf("%ld readings, sum %.1f\n", count, sum);
  return 0;
}
