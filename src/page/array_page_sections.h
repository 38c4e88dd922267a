// The sections of the page of an analysis of any array, each a function of
// the page's input that returns one <section> element, and the small
// readings of that input they share. Used by RenderArrayPage only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/array_analysis_result.h"
#include "analysis/several_responses.h"
#include "doe/array_experiment.h"
#include "doe/term.h"
#include "page/html_table.h"
#include "page/render_stop.h"
#include "page/statistics_text.h"
#include "results/analysis_source.h"

namespace l8 {

// What the page is drawn from.
struct ArrayPageInput {
  const AnalysisSource& source;
  // The experiment `analysis` was made from: the runs' observations are
  // read from its runs, one per summary in the same order.
  const ArrayExperiment& experiment;
  const ArrayAnalysis& analysis;
  // Counted on by the sections whose size grows with the observations (the
  // runs and their observations): they end early once it has seen the stop.
  // Null: never stopped.
  RenderStop* stop = nullptr;
};

// "A. Speed" (letter, a period and the name), cleaned for markup.
std::string ArrayFactorLabel(const ArrayFactor& factor);

// Level `level` (1-based) of `factor` by name, cleaned; "" out of range.
std::string ArrayLevelName(const ArrayFactor& factor, int level);

// The characteristic with its units in parentheses, "Ra (µm)".
std::string ArrayCharacteristicLabel(const AnalysisSource& source);

// True for the types whose eta is the run mean itself rather than a ratio
// in dB.
bool EtaIsRunMean(const ArrayAnalysis& analysis);

// The head of eta's column: "S/N (dB)", or "η (run mean)" for the raw types.
std::string EtaHead(const ArrayAnalysis& analysis);

// " dB" after an S/N value; nothing after a raw run mean.
std::string EtaUnit(const ArrayAnalysis& analysis);

// "1 confirmation run" or "the mean of R confirmation runs".
std::string ConfirmationRunsText(const ArrayAnalysis& analysis);

// What the S/N ratio is translated into ("root mean square"), or null for
// the types without a translation and with an ideal value.
std::optional<std::string> UnitsName(const ArrayAnalysis& analysis);

// The prediction's S/N ratio and its intervals in the characteristic's
// units, five significant digits: "0.12345 (confidence interval 0.1 to
// 0.2, prediction interval 0.05 to 0.3)"; "" without a translation.
std::string UnitsText(const ArrayAnalysis& analysis, const ArrayPrediction& p);

// True when the main effect or interaction `term` was pooled.
bool TermPooled(const ArrayAnalysis& analysis, const Term& term);

// The terms' texts joined by ", " ("B, A*C"), cleaned for markup.
std::string ArrayTermsText(const ArrayExperiment& experiment, const std::vector<Term>& terms);

// The largest level count of the factors.
std::size_t MostLevels(const ArrayExperiment& experiment);

// The header cell of the row of factor `factor` (0-based), tagged "pooled"
// when its main effect was pooled.
HtmlCell ArrayFactorCell(const ArrayPageInput& in, int factor);

// A paragraph of class "note" holding `text` (plain), or "" for no text.
std::string NoteParagraph(const std::optional<std::string>& text);

// With a target, the paragraph naming the adjustment factors and their
// levels with the adjusted mean (or saying why none qualifies); "" without
// a target.
std::string ArrayAdjustmentParagraph(const ArrayPageInput& in);

std::string ArraySummarySection(const ArrayPageInput& in);
std::string ArrayFactorsSection(const ArrayPageInput& in);
// Appended to `page`, which a page of millions of observations is best
// given room for first (ArrayPageBytes).
void AppendArrayRunsSection(const ArrayPageInput& in, std::string* page);
std::string ArrayResponseSection(const ArrayPageInput& in);
std::string ArrayAnovaSection(const ArrayPageInput& in);
// The means' analysis; empty for the raw types, whose analysis it is.
std::string ArrayAnovaMeanSection(const ArrayPageInput& in);
std::string ArrayEffectsSection(const ArrayPageInput& in);
// Empty when the model has no interaction.
std::string ArrayInteractionsSection(const ArrayPageInput& in);
std::string ArrayPredictionsSection(const ArrayPageInput& in);

// `markup` with `prefix` put before the value of every id attribute, so
// that the groups of a page of several responses keep their ids apart.
std::string PrefixedIds(const std::string& markup, const std::string& prefix);
// The same appended to `out`, looking at `stop` (null: never) every MiB of
// `markup`; nothing more once it has seen the stop.
void AppendPrefixedIds(std::string_view markup, std::string_view prefix, RenderStop* stop,
                       std::string* out);

// Room enough for the markup of one response's analysis whose size grows
// with the observations of its experiment (every observation's cell and a
// margin), so that the page's text is not moved as it grows.
std::size_t ArrayPageBytes(const ArrayExperiment& experiment);

// The compromise group of a page of several responses (see
// RenderSeveralArrayPage); `source` the page's, its characteristic taken
// as "grade"; the ids of the grade's own sections prefixed "grade-".
std::string CompromiseGroup(const AnalysisSource& source, const CombinedAnalysis& combined);

// The section "confirmations": one row per set and response with the
// verdicts, and a note on what a set not confirmed usually means.
std::string ConfirmationsSection(const ArrayExperiment& experiment,
                                 const std::vector<ConfirmationSet>& sets);

}  // namespace l8
