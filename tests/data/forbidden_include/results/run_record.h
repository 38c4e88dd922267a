// A results header, not the adapter, that includes a classic header.
#include "analysis/array_analysis.h"
#include "classic/run_state.h"
