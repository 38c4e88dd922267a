// The results document of an analysis of any orthogonal array
// (docs/analysis.schema.json): the experiment as the sheet gave it and every
// value of the analysis, each under the key of the same name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "analysis/array_analysis_result.h"
#include "analysis/several_responses.h"
#include "base/status.h"
#include "base/stop_signal.h"
#include "base/text_sink.h"
#include "doe/array_experiment.h"
#include "results/analysis_source.h"

namespace l8 {

// Writes the document into `sink`, the runs' observations number by number
// rather than the whole document built first: the text AnalysisJsonText
// returns, with `confirmations` (when not null) the text of the overload
// that takes them. Looks at `stop` (null: never stopped) before each piece
// of about 64 KiB handed to the sink and returns Status::Stopped once the
// stop has arrived (what follows is then dropped); ok otherwise, also when
// the sink failed (the sink keeps that failure for its owner). The runs'
// observations are read from `experiment`: REQUIRES `analysis` was
// computed from it.
Status WriteAnalysisJson(const AnalysisSource& source, const ArrayExperiment& experiment,
                         const ArrayAnalysis& analysis,
                         const std::vector<ConfirmationSet>* confirmations, TextSink& sink,
                         StopSignal* stop = nullptr);

// The same for the document of several responses (SeveralAnalysisJsonText).
Status WriteSeveralAnalysisJson(const AnalysisSource& source,
                                const std::vector<AnalysisSource>& sources,
                                const std::vector<ResponseAnalysis>& responses,
                                const std::optional<CombinedAnalysis>& combined,
                                const std::optional<std::vector<ConfirmationSet>>& confirmations,
                                TextSink& sink, StopSignal* stop = nullptr);

// The document as text (JsonText: keys in alphabetical order, every number
// the shortest decimal that reads back to it, ending with a line end). An
// optional value that is empty is null. REQUIRES: `analysis` was computed
// from `experiment`.
std::string AnalysisJsonText(const AnalysisSource& source, const ArrayExperiment& experiment,
                             const ArrayAnalysis& analysis);

// The same document with the confirmation sets checked (--confirm) after
// its keys: `combined` null, `confirmations` one object per set.
std::string AnalysisJsonText(const AnalysisSource& source, const ArrayExperiment& experiment,
                             const ArrayAnalysis& analysis,
                             const std::vector<ConfirmationSet>& confirmations);

// The document of several responses: the head and `experiment` (with its
// `responses`: name, sn_type, ideal, target, resolution, characteristic,
// units of each, from `sources[i]` and each analysis's options), `array`,
// `factors`, then `responses` (each its `name` and the keys a
// single-response document has for its analysis), `combined` (the grey
// relational compromise, null without one) and `confirmations` (null
// without --confirm). `source` gives the sheet, title and version.
// REQUIRES: at least one response, every one read from the same sheet;
// `sources` one per response.
std::string SeveralAnalysisJsonText(const AnalysisSource& source,
                                    const std::vector<AnalysisSource>& sources,
                                    const std::vector<ResponseAnalysis>& responses,
                                    const std::optional<CombinedAnalysis>& combined,
                                    const std::optional<std::vector<ConfirmationSet>>& confirmations);

// The rows of a response table as both documents write them, one
// {"letter", "levels", "delta", "rank"} per row in order, the row's factor
// named by `letter` (this document: the row's own letter; the classic
// results document: the run's own symbol of the factor).
nlohmann::json ResponseRowsJson(const std::vector<LevelResponse>& rows,
                                const std::function<std::string(const LevelResponse&)>& letter);

}  // namespace l8
