// The plots of an analysis on any orthogonal array, as drawings: the main
// effects on the S/N ratio, with a target also the main effects on the mean,
// and the requested interactions. Draw them with RenderEffectsPlot and
// RenderInteractionPlot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/array_analysis_result.h"
#include "doe/array_experiment.h"
#include "page/effects_plot.h"
#include "page/interaction_plot.h"

namespace l8 {

// The words the plots name the response by.
struct ArrayPlotTexts {
  std::string characteristic = "y";  // the measured characteristic's name
  std::string units;                 // its units; may be empty
};

// The S/N plot, <svg id="effects-plot">: one panel per factor with its
// response-table averages, pooled factors (those in anova.pooled) marked,
// error bars of sqrt(V_e' / n) with V_e' the error variance after pooling
// and n the runs at a level; without error degrees of freedom (or with an
// error variance of 0) no bars and the legend says why. For the raw types
// the values are run means in the characteristic's units.
EffectsPlot ArraySnEffectsPlot(const ArrayExperiment& experiment, const ArrayAnalysis& analysis,
                               const ArrayPlotTexts& texts);

// The mean plot, <svg id="mean-effects-plot">, for every S/N type (the
// means' model is computed for each): the response table of the run means,
// pooling and error bars from anova_mean; with a target, the target dashed
// and the adjustment factor marked.
EffectsPlot ArrayMeanEffectsPlot(const ArrayExperiment& experiment,
                                                const ArrayAnalysis& analysis,
                                                const ArrayPlotTexts& texts);

// The S/N plot, then the mean plot when there is one.
std::vector<EffectsPlot> ArrayEffectsPlots(const ArrayExperiment& experiment,
                                           const ArrayAnalysis& analysis,
                                           const ArrayPlotTexts& texts);

// One plot per interaction of the model, in the analysis' order: the cell
// means of the S/N ratio, the factors' names and level names, the term's
// p-value after pooling, or pooled (texts: the units of the raw types' axis).
std::vector<InteractionPlot> ArrayInteractionPlots(const ArrayExperiment& experiment,
                                                   const ArrayAnalysis& analysis,
                                                   const ArrayPlotTexts& texts);

}  // namespace l8
