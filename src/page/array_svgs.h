// The plots of an analysis of any orthogonal array as SVG elements, the way
// the page and the --effects-svg file show them, named by the analysis's
// characteristic and units.
#pragma once

#include <string>
#include <vector>

#include "analysis/array_analysis_result.h"
#include "doe/array_experiment.h"
#include "results/analysis_source.h"

namespace l8 {

// The S/N effects plot, <svg id="effects-plot"> (with its namespace, no XML
// declaration): one <g class="factor active"> (or "factor pooled") per
// factor with one circle.marker per level.
std::string ArrayEffectsSvg(const AnalysisSource& source, const ArrayExperiment& experiment,
                            const ArrayAnalysis& analysis);

// The mean's effects plot (<svg id="mean-effects-plot">; with a target,
// the target dashed and the adjustment factor marked), for every type.
std::string ArrayMeanEffectsSvg(const AnalysisSource& source, const ArrayExperiment& experiment,
                                const ArrayAnalysis& analysis);

// One <svg class="interaction-plot" data-term="A*B"> per interaction of the
// model, in the analysis's order; none without interactions.
std::vector<std::string> ArrayInteractionSvgs(const AnalysisSource& source,
                                              const ArrayExperiment& experiment,
                                              const ArrayAnalysis& analysis);

}  // namespace l8
