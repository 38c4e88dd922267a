#include "run/run_sequence.h"
namespace l8 {
int RunProgram(Console&, FileSystem&, Clock&) { return 0; }
}
