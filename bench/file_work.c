/* The yardstick of the process benchmark: the file work a classic run of
 * the bundled example cannot do without, and nothing else. It reads the two
 * input files whole, the way a plain C program does (open, read, close), and
 * writes the nine reports with the very bytes the real run writes, each
 * opened, written in one call and closed. The report bytes are compiled in
 * (file_work_reports.h, made by the build from the stored reports of that
 * run); a test checks that they are still the bytes the program writes. */
#include <fcntl.h>
#include <unistd.h>

#include "file_work_reports.h"

/* Reads the file whole into a fixed buffer, as a C program of the kind
 * would; returns 0 when it could be read. */
static int read_input(const char *name) {
  static char buffer[65536];
  int fd = open(name, O_RDONLY);
  if (fd < 0) return -1;
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) {
  }
  close(fd);
  return n < 0 ? -1 : 0;
}

static int write_report(const struct file_work_report *report) {
  int fd = open(report->name, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return -1;
  ssize_t written = write(fd, report->bytes, report->size);
  int closed = close(fd);
  return written == (ssize_t)report->size && closed == 0 ? 0 : -1;
}

int main(void) {
  if (read_input("SPLD7.PAR") != 0 || read_input("SPLD7.DAT") != 0) return 1;
  for (unsigned i = 0; i < sizeof file_work_reports / sizeof file_work_reports[0]; ++i) {
    if (write_report(&file_work_reports[i]) != 0) return 1;
  }
  return 0;
}
