// The plots of an analysis of any orthogonal array as the page and the
// --effects-svg file show them: the effects plot and one interaction plot
// per interaction of the model.
#pragma once

#include <string>
#include <vector>

#include "analysis/array_analysis_result.h"
#include "doe/array_experiment.h"
#include "results/analysis_source.h"

namespace l8 {

// The <svg id="effects-plot"> element (with its namespace, no XML
// declaration): one <g class="factor active"> (or "factor pooled") per
// factor with one circle.marker per level, titled by the characteristic
// and the S/N type.
std::string ArrayEffectsSvg(const AnalysisSource& source, const ArrayExperiment& experiment,
                            const ArrayAnalysis& analysis);

// One <svg class="interaction-plot" data-term="A*B"> per interaction of the
// model, in the analysis's order; none without interactions.
std::vector<std::string> ArrayInteractionSvgs(const AnalysisSource& source,
                                              const ArrayExperiment& experiment,
                                              const ArrayAnalysis& analysis);

}  // namespace l8
