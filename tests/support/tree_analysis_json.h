// The analysis documents built whole as a tree of nlohmann values and then
// written by JsonText, as the program built them before it streamed them:
// the texts the streamed documents are compared with, byte for byte.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/array_analysis_result.h"
#include "analysis/several_responses.h"
#include "doe/array_experiment.h"
#include "results/analysis_source.h"

namespace l8 {

// The text AnalysisJsonText gives, built as a tree.
std::string TreeAnalysisJsonText(const AnalysisSource& source, const ArrayExperiment& experiment,
                                 const ArrayAnalysis& analysis);
std::string TreeAnalysisJsonText(const AnalysisSource& source, const ArrayExperiment& experiment,
                                 const ArrayAnalysis& analysis,
                                 const std::vector<ConfirmationSet>& confirmations);

// The text SeveralAnalysisJsonText gives, built as a tree.
std::string TreeSeveralAnalysisJsonText(
    const AnalysisSource& source, const std::vector<AnalysisSource>& sources,
    const std::vector<ResponseAnalysis>& responses, const std::optional<CombinedAnalysis>& combined,
    const std::optional<std::vector<ConfirmationSet>>& confirmations);

}  // namespace l8
