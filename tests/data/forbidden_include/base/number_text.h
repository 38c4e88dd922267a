// A base header that reaches up into the run layer.
#include <string>
#include "base/status.h"
#include "run/run_state.h"
