// Only allowed edges: nothing is listed for this file.
#include "base/status.h"
#include "measure/observation_table.h"
#include "analysis/anova_result.h"
