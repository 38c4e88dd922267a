// --help, --version and the usage error.
#include "run/command_line.h"

#include "install_settings.h"

namespace l8 {
namespace {

constexpr const char* kHelp =
    "l8static - Taguchi static parameter design on the L8 orthogonal array\n"
    "\n"
    "Usage: l8static            run the interactive analysis\n"
    "       l8static --help     show this text\n"
    "       l8static --version  show the version\n"
    "\n"
    "The program asks, one line each: graphical output (Enter for none, 1 for\n"
    "the plot), the parameter file (Enter for SPLD7.PAR), the measurement file\n"
    "(Enter for BASENAME.DAT), the S/N characteristic (1 smaller-the-better,\n"
    "2 larger-the-better, 3 nominal-the-best, 4 mean), then the nominal, optimum\n"
    "and new settings (one level per factor; 0 for the first four factors ends).\n"
    "\n"
    "It reads BASENAME.PAR and the measurement file from the working folder and\n"
    "writes BASENAME1.OUT to BASENAME9.OUT there (Tables 4.1 to 4.6 and 4.9, the\n"
    "run log in file 7, the pooling log in file 8), and BASENAMEPLOT.SVG when the\n"
    "plot is asked for.\n"
    "\n"
    "Scripting: pipe the answers, one per line, for example\n"
    "  printf '\\nTEST.PAR\\n\\n1\\n1,1,1,1,1\\n0,0,0,0,0\\n' | l8static\n"
    "Without a terminal the answers are echoed and the pauses return at once.\n"
    "\n"
    "Exit status: 0 after the listing of the report files, 1 after a fatal stop\n"
    "on refused input, 2 after any other error.\n";

}  // namespace

CommandLineAnswer ReadCommandLine(const std::vector<std::string>& arguments) {
  CommandLineAnswer answer;
  if (arguments.empty()) return answer;
  answer.run = false;
  if (arguments.size() == 1 && arguments[0] == "--help") {
    answer.out = kHelp;
  } else if (arguments.size() == 1 && arguments[0] == "--version") {
    answer.out = std::string("l8static ") + kVersion + "\n";
  } else {
    answer.exit_status = 2;
    answer.err = "l8static: unknown argument '" + arguments[0] +
                 "' (usage: l8static [--help | --version])\n";
  }
  return answer;
}

}  // namespace l8
