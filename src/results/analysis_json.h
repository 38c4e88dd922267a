// The results document of an analysis of any orthogonal array
// (docs/analysis.schema.json): the experiment as the sheet gave it and every
// value of the analysis, each under the key of the same name.
#pragma once

#include <string>

#include "analysis/array_analysis_result.h"
#include "doe/array_experiment.h"
#include "results/analysis_source.h"

namespace l8 {

// The document as text (JsonText: keys in alphabetical order, every number
// the shortest decimal that reads back to it, ending with a line end). An
// optional value that is empty is null; `anova_mean` is there only when the
// analysis has one (a run with a target). REQUIRES: `analysis` was computed
// from `experiment`.
std::string AnalysisJsonText(const AnalysisSource& source, const ArrayExperiment& experiment,
                             const ArrayAnalysis& analysis);

}  // namespace l8
