// A base header that reaches up into the classic program.
#include <string>
#include "base/status.h"
#include "classic/run_state.h"
