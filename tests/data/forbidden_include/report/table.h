// A writer that includes a plot header beside its allowed ones.
#include "analysis/anova_result.h"
#include "design/experiment_design.h"
#include "plot/screen.h"
