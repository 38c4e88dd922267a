// The one results file that may include the classic program's headers.
#include "results/run_record.h"
#include "doe/catalogue.h"
#include "classic/run_state.h"
