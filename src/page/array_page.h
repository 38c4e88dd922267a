// The report page of an analysis of any orthogonal array: the same kind of
// self-contained page as the classic L8 run's, drawn from the experiment
// as the sheet gave it and the analysis of it.
#pragma once

#include <string>

#include <vector>

#include "analysis/array_analysis_result.h"
#include "analysis/several_responses.h"
#include "base/result.h"
#include "base/stop_signal.h"
#include "doe/array_experiment.h"
#include "results/analysis_source.h"

namespace l8 {

// The page as UTF-8 HTML5. Self-contained: no <script> element, nothing
// loaded from elsewhere (the style sheet and the plots are inline); it reads
// on a phone and prints on A4 with the classic page's style sheet. Sections
// in this order, each with its id: summary (the title, the array and the
// column of every factor, the optimum and its prediction), factors, runs
// (one row per run: levels, observations, mean, standard deviation and the
// S/N ratio, and the runs whose variance a resolution floored), response,
// anova (before and after pooling, with the rule's reasons), anova-mean
// (the means' analysis, for the S/N types), effects (the plot
// <svg id="effects-plot">), interactions (one svg.interaction-plot per
// interaction of the model; only when the model has one) and predictions
// (both models' predictions with their intervals, the S/N's also in the
// characteristic's units where the type has a translation).
// Numbers have a fixed count of decimals per column (S/N values with 3),
// rounded half away from zero from the shortest decimal text of the value,
// as the results document holds it. Texts are escaped, and control
// characters or broken UTF-8 in them show as U+FFFD. Values the analysis
// left undefined show as an en dash. REQUIRES: `analysis` was computed from
// `experiment`.
std::string RenderArrayPage(const AnalysisSource& source, const ArrayExperiment& experiment,
                            const ArrayAnalysis& analysis);

// The same page, looking at `stop` (null: never stopped) every so many
// cells of the tables of the runs and their observations and between its
// parts: Status::Stopped once the stop has arrived, else the page.
Result<std::string> RenderArrayPage(const AnalysisSource& source,
                                    const ArrayExperiment& experiment,
                                    const ArrayAnalysis& analysis, StopSignal* stop);

// One response of a page of several: its name, its texts and its analysis.
struct ArrayPageResponse {
  std::string name;
  AnalysisSource source;
  const ArrayExperiment* experiment = nullptr;
  const ArrayAnalysis* analysis = nullptr;
};

// The page of several responses, or of one with confirmation runs: the
// same frame, one group of sections per response (<section
// class="response-group">, headed by its name when `several`, the ids of
// the K-th group's sections then prefixed "rK-"), then the
// compromise group (id "compromise": the grade of each run, its response
// table and plot, the compromise optimum and each response's prediction
// there) when `combined` is given, then the section "confirmations" (one
// row per set and response with its verdicts, and what a set not confirmed
// usually means) when `confirmations` is given. REQUIRES: at least one
// response, each analysed from its experiment.
std::string RenderSeveralArrayPage(const AnalysisSource& source,
                                   const std::vector<ArrayPageResponse>& responses, bool several,
                                   const CombinedAnalysis* combined,
                                   const std::vector<ConfirmationSet>* confirmations);

// The same page, looking at `stop` as RenderArrayPage does.
Result<std::string> RenderSeveralArrayPage(const AnalysisSource& source,
                                           const std::vector<ArrayPageResponse>& responses,
                                           bool several, const CombinedAnalysis* combined,
                                           const std::vector<ConfirmationSet>* confirmations,
                                           StopSignal* stop);

}  // namespace l8
