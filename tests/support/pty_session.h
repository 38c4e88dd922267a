// PtySession: runs a program in a pseudo-terminal, as an engineer at a real
// terminal would, so tests can type keys, watch the screen and read the
// terminal mode the program leaves behind.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>

namespace l8 {

class PtySession {
 public:
  // Starts `program` in the folder `dir` on a new pseudo-terminal.
  PtySession(const std::string& program, const std::string& dir);
  ~PtySession();

  // Reads the screen until `text` has appeared after the mark (the end of
  // what an earlier WaitFor matched) or `seconds` have passed. Returns true
  // when it appeared, and moves the mark past it.
  bool WaitFor(const std::string& text, double seconds);
  // Reads whatever arrives during `seconds`; returns true when anything did.
  bool OutputWithin(double seconds);
  // Types bytes at the keyboard ("\r" is the Enter key, "\x03" Ctrl-C).
  void Type(const std::string& keys);
  // Sends a signal to the program (SIGCONT, as fg does after Ctrl-Z).
  void Signal(int signal_number);
  // Waits for the program to end; returns its exit status, or 128 + the
  // signal that ended it, or -1 on time-out.
  int Finish(double seconds);
  // The terminal mode as it stands now.
  struct termios Mode() const;

  const std::string& screen() const { return screen_; }

 private:
  bool ReadSome(int timeout_ms);

  int master_ = -1;
  int slave_ = -1;  // kept open so the terminal outlives the program
  pid_t child_ = -1;
  std::string screen_;
  std::size_t mark_ = 0;
};

}  // namespace l8
