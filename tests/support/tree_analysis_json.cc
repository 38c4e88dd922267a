// The analysis document built the way the program built it before it was
// streamed: a nlohmann object (whose keys are kept in alphabetical order)
// written by JsonText.
#include "support/tree_analysis_json.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "results/analysis_json.h"
#include "results/json_text.h"

namespace l8 {
namespace tree_json {

// An observation as the sheet gave it; none for an empty cell (NaN).
std::optional<double> ObservationValue(double y) {
  // NaN compares unequal even to itself, hence isnan. A reading of 0 is a value and stays one.
  return std::isnan(y) ? std::nullopt : std::optional<double>(y);
}

// Written by Head, so documents of one response and of several carry the same number.
constexpr int kAnalysisFormatVersion = 2;

// The terms' texts in the experiment's letters.
std::vector<std::string> TermTexts(const std::vector<Term>& terms,
                                   const ArrayExperiment& experiment) {
  std::vector<std::string> texts;
  // Keeps the order of the terms, one text for each.
  for (const Term& term : terms) texts.push_back(TermText(term, experiment));
  return texts;
}

// Mixes three origins: the labels come from the source, the settings from the options, and the
// pooling rule's text needs the experiment for its letters. An ideal or target that was not given
// is written as null, so the key is still there.
nlohmann::json Experiment(const AnalysisSource& source, const ArrayExperiment& experiment,
                          const ArrayAnalysisOptions& options) {
  return {{"sheet", source.sheet},
          {"title", source.title},
          {"characteristic", source.characteristic},
          {"units", source.units},
          {"response", source.response},
          {"sn_type", ArraySnTypeWord(options.sn_type)},
          {"ideal", OrNull(options.ideal)},
          {"target", OrNull(options.target)},
          {"confidence", options.confidence},
          {"confirmation_runs", options.confirmation_runs},
          {"pooling_rule", PoolingRuleText(options.pooling, experiment)}};
}

nlohmann::json Array(const ArrayExperiment& experiment) {
  // An experiment that names no array gets null under "array"; the key itself stays in the
  // document.
  if (!experiment.array_name) return nullptr;
  nlohmann::json columns = nlohmann::json::object();
  for (const ArrayFactor& factor : experiment.factors) {
    // Keyed by letter, so the columns come out sorted by letter, whatever the order of the
    // factors. A factor without a column is written as null.
    columns[factor.letter] = OrNull(factor.column);
  }
  return {{"name", *experiment.array_name},
          {"runs", experiment.runs.size()},
          {"columns", columns}};
}

// An array, unlike the columns object in Array, so the factors keep the experiment's own order.
nlohmann::json Factors(const ArrayExperiment& experiment) {
  nlohmann::json factors = nlohmann::json::array();
  for (const ArrayFactor& factor : experiment.factors) {
    factors.push_back({{"letter", factor.letter},
                       {"name", factor.name},
                       {"level_names", factor.level_names},
                       {"column", OrNull(factor.column)}});
  }
  return factors;
}

// The runs' summaries, each with the observations of the experiment's run.
nlohmann::json Runs(const std::vector<ArrayRunSummary>& runs, const std::vector<ArrayRun>& measured) {
  nlohmann::json out = nlohmann::json::array();
  // Summaries and measured runs are paired by index, so both lists must be in the same order and
  // measured must be at least as long as runs.
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const ArrayRunSummary& run = runs[r];
    nlohmann::json observations = nlohmann::json::array();
    long missing = 0;
    for (const double y : measured[r].observations) {
      const std::optional<double> value = ObservationValue(y);
      // An empty cell keeps its place as null and is counted: readings 12.1, NaN, 12.4 give [12.1,
      // null, 12.4] with missing 1.
      observations.push_back(OrNull(value));
      if (!value) ++missing;
    }
    out.push_back({{"run", run.run},
                   {"missing", missing},
                   {"levels", run.levels},
                   {"observations", observations},
                   {"mean", run.mean},
                   {"std_dev", OrNull(run.std_dev)},
                   {"sn_db", run.sn_db},
                   {"variance_floored", run.variance_floored}});
  }
  return out;
}

// Writes one variance table. The flag, not the block's content, decides whether the keys that
// belong to pooling are added.
nlohmann::json Block(const ArrayExperiment& experiment, const VarianceBlock& block,
                     bool after_pooling) {
  nlohmann::json terms = nlohmann::json::array();
  for (const TermTest& test : block.terms) {
    terms.push_back({{"term", TermText(test.term, experiment)},
                     {"dof", test.dof},
                     {"ss", test.ss},
                     {"ms", test.ms},
                     {"f_ratio", OrNull(test.f_ratio)},
                     {"p_value", OrNull(test.p_value)},
                     {"percent_raw", OrNull(test.percent_raw)},
                     {"percent_pure", OrNull(test.percent_pure)}});
  }
  nlohmann::json out = {{"terms", terms},
                        {"error_dof", block.error_dof},
                        {"error_ss", block.error_ss},
                        {"error_ms", OrNull(block.error_ms)},
                        {"note", OrNull(block.note)}};
  // The block before pooling stops here, so it has neither error_percent_pure nor pooled_because,
  // not even as null.
  if (!after_pooling) return out;
  out["error_percent_pure"] = OrNull(block.error_percent_pure);
  // Starts as an explicit array so that a block with no reasons writes [] and not null.
  nlohmann::json because = nlohmann::json::array();
  for (const PoolingReason& reason : block.pooled_because) {
    because.push_back({{"term", TermText(reason.term, experiment)}, {"reason", reason.reason}});
  }
  out["pooled_because"] = because;
  return out;
}

// Used twice for each response, once for the S/N ratio and once for the mean, so a change to the
// keys shows in both.
nlohmann::json Anova(const ArrayExperiment& experiment, const VarianceAnalysis& anova) {
  return {{"total_ss", anova.total_ss},
          {"total_dof", anova.total_dof},
          {"readings", anova.readings},
          {"note", OrNull(anova.note)},
          {"before_pooling", Block(experiment, anova.before_pooling, false)},
          {"after_pooling", Block(experiment, anova.after_pooling, true)},
          {"pooled", TermTexts(anova.pooled, experiment)}};
}

nlohmann::json Response(const ArrayExperiment& experiment, const ArrayAnalysis& analysis) {
  const auto letter = [&](const LevelResponse& row) {
    // The row's factor is an index from 0 into the experiment's factors; at() throws on one out of
    // range.
    return experiment.factors.at(static_cast<std::size_t>(row.factor)).letter;
  };
  // The standard deviation table is optional and becomes null when absent. The null is wrapped as
  // a json value so that both branches of the conditional have a common type.
  return {{"sn_db", ResponseRowsJson(analysis.response_sn_db, letter)},
          {"mean", ResponseRowsJson(analysis.response_mean, letter)},
          {"std_dev", analysis.response_std_dev
                          ? ResponseRowsJson(*analysis.response_std_dev, letter)
                          : nlohmann::json(nullptr)}};
}

// Serves the optimum and each listed prediction. The S/N ratio and the mean have their own
// effective replications, t and intervals; a t or interval that could not be given is null.
nlohmann::json Prediction(const ArrayPrediction& p) {
  return {{"levels", p.levels},
          {"predicted_db", p.predicted_db},
          {"predicted_mean", p.predicted_mean},
          {"effective_replications", p.effective_replications},
          {"t", OrNull(p.t)},
          {"confidence_interval_db", OrNull(p.confidence_interval_db)},
          {"prediction_interval_db", OrNull(p.prediction_interval_db)},
          {"mean_effective_replications", p.mean_effective_replications},
          {"mean_t", OrNull(p.mean_t)},
          {"mean_confidence_interval", OrNull(p.mean_confidence_interval)},
          {"mean_prediction_interval", OrNull(p.mean_prediction_interval)}};
}

nlohmann::json AdjustmentJson(const ArrayExperiment& experiment,
                              const std::optional<Adjustment>& adjustment) {
  // No adjustment gives null for the whole member, while an adjustment without factors gives an
  // object with an empty list.
  if (!adjustment) return nullptr;
  nlohmann::json factors = nlohmann::json::array();
  for (const AdjustmentLevel& chosen : adjustment->factors) {
    // The factor is stored as an index from 0 and written as its letter; the level is written as
    // stored.
    factors.push_back({{"letter", experiment.factors.at(static_cast<std::size_t>(chosen.factor)).letter},
                       {"level", chosen.level}});
  }
  return {{"factors", factors},
          {"predicted_mean", adjustment->predicted_mean},
          {"mean_confidence_interval", OrNull(adjustment->mean_confidence_interval)},
          {"mean_prediction_interval", OrNull(adjustment->mean_prediction_interval)},
          {"distance_to_target", adjustment->distance_to_target},
          {"note", OrNull(adjustment->note)}};
}


// The keys of one response's analysis, as a single-response document has
// them at its top level.
nlohmann::json ResponseKeys(const ArrayExperiment& experiment, const ArrayAnalysis& analysis) {
  nlohmann::json interactions = nlohmann::json::array();
  for (const InteractionCells& cells : analysis.interactions) {
    interactions.push_back({{"term", TermText(cells.term, experiment)}, {"cells", cells.cells}});
  }
  nlohmann::json predictions = nlohmann::json::array();
  for (const ArrayPrediction& p : analysis.predictions) predictions.push_back(Prediction(p));
  // The analysis must come from this same experiment: its runs are paired by index with the
  // experiment's, and its terms and factors are named through it.
  return {{"runs", Runs(analysis.runs, experiment.runs)},
          {"anova", Anova(experiment, analysis.anova)},
          {"response", Response(experiment, analysis)},
          {"interactions", interactions},
          {"optimum", Prediction(analysis.optimum)},
          {"predictions", predictions},
          {"adjustment", AdjustmentJson(experiment, analysis.adjustment)},
          {"anova_mean", Anova(experiment, analysis.anova_mean)}};
}

// Holds what does not depend on a response. The callers add the experiment member and the results
// to it.
nlohmann::json Head(const AnalysisSource& source, const ArrayExperiment& experiment) {
  return {{"format", "l8static-array-analysis"},
          {"format_version", kAnalysisFormatVersion},
          {"program", {{"name", "l8static"}, {"version", source.version}}},
          {"array", Array(experiment)},
          {"factors", Factors(experiment)}};
}

// Puts the response's keys directly at the top level, where a document of several responses nests
// them in a list.
nlohmann::json SingleDocument(const AnalysisSource& source, const ArrayExperiment& experiment,
                              const ArrayAnalysis& analysis) {
  nlohmann::json doc = Head(source, experiment);
  doc["experiment"] = Experiment(source, experiment, analysis.options);
  // update() replaces a key that is already there. None of the keys from ResponseKeys occurs in
  // Head or is "experiment", and a new key has to keep it that way.
  doc.update(ResponseKeys(experiment, analysis));
  return doc;
}

// name -> value of each response, from one value per response.
nlohmann::json ByName(const std::vector<std::string>& names, const std::vector<double>& values) {
  // Made an object at once, so that no names gives {} and not null. The values must be at least as
  // many as the names.
  nlohmann::json out = nlohmann::json::object();
  for (std::size_t i = 0; i < names.size(); ++i) out[names[i]] = values[i];
  return out;
}

// Builds the grey relational part. The grades and their steps are laid out by run here, and the
// analysis of the grade comes from ResponseKeys, as for an ordinary response.
nlohmann::json Combined(const CombinedAnalysis& combined) {
  const GreyRelation& grey = combined.relation;
  nlohmann::json runs = nlohmann::json::array();
  for (std::size_t k = 0; k < grey.grade.size(); ++k) {
    // The relation is indexed by response and then by run, while the document goes run by run. For
    // run k these vectors gather entry [i][k] of each response i, in the order of the names.
    std::vector<double> x, delta, xi;
    for (std::size_t i = 0; i < combined.names.size(); ++i) {
      x.push_back(grey.normalised[i][k]);
      delta.push_back(grey.deviation[i][k]);
      xi.push_back(grey.coefficients[i][k]);
    }
    // The grades are paired by index with the analysed runs to get the run number, so both must
    // have the same order.
    runs.push_back({{"run", combined.analysis.runs[k].run},
                    {"grade", grey.grade[k]},
                    {"normalised", ByName(combined.names, x)},
                    {"deviation", ByName(combined.names, delta)},
                    {"coefficients", ByName(combined.names, xi)}});
  }
  // Uses the combined analysis's own experiment, not that of a single response.
  nlohmann::json keys = ResponseKeys(combined.experiment, combined.analysis);
  nlohmann::json at = nlohmann::json::array();
  for (const ResponseAtLevels& response : combined.at_optimum) {
    at.push_back({{"name", response.name},
                  {"predicted_db", response.predicted_db},
                  {"predicted_mean", response.predicted_mean}});
  }
  // Must come before the return below, which copies the optimum into the result; added later, the
  // responses would be lost.
  keys["optimum"]["responses"] = at;
  // Picks keys one by one: the run summaries give way to the grades above, and adjustment and
  // anova_mean are left out.
  return {{"method", "grey"},
          {"zeta", grey.zeta},
          {"weights", ByName(combined.names, grey.weights)},
          {"runs", runs},
          {"anova", keys["anova"]},
          {"response", keys["response"]},
          {"interactions", keys["interactions"]},
          {"optimum", keys["optimum"]},
          {"predictions", keys["predictions"]}};
}

nlohmann::json Confirmations(const ArrayExperiment& experiment,
                             const std::vector<ConfirmationSet>& sets) {
  nlohmann::json out = nlohmann::json::array();
  for (const ConfirmationSet& set : sets) {
    std::vector<std::string> names;
    for (std::size_t f = 0; f < set.levels.size(); ++f) {
      // Levels count from 1 and names from 0, so level 2 takes level_names[1]. The levels stand in
      // the order of the factors, and a level of 0 would index outside the list.
      names.push_back(experiment.factors[f].level_names[static_cast<std::size_t>(set.levels[f] - 1)]);
    }
    nlohmann::json responses = nlohmann::json::array();
    for (const ConfirmationCheck& c : set.responses) {
      responses.push_back({{"name", c.name},
                           {"row_db", c.row_db},
                           {"observed_db", c.observed_db},
                           {"predicted_db", c.predicted_db},
                           {"prediction_interval_db", OrNull(c.prediction_interval_db)},
                           {"confirmed_db", OrNull(c.confirmed_db)},
                           {"observed_mean", c.observed_mean},
                           {"predicted_mean", c.predicted_mean},
                           {"mean_prediction_interval", OrNull(c.mean_prediction_interval)},
                           {"confirmed_mean", OrNull(c.confirmed_mean)}});
    }
    // "rows" is how many sheet rows went into the set, not which ones they were.
    out.push_back({{"levels", set.levels},
                   {"level_names", names},
                   {"rows", set.sheet_rows.size()},
                   {"responses", responses}});
  }
  return out;
}

}  // namespace tree_json

// This form has neither a combined nor a confirmations key; the overload with confirmations writes
// both.
std::string TreeAnalysisJsonText(const AnalysisSource& source, const ArrayExperiment& experiment,
                                 const ArrayAnalysis& analysis) {
  return JsonText(tree_json::SingleDocument(source, experiment, analysis));
}

std::string TreeAnalysisJsonText(const AnalysisSource& source, const ArrayExperiment& experiment,
                                 const ArrayAnalysis& analysis,
                                 const std::vector<ConfirmationSet>& confirmations) {
  nlohmann::json doc = tree_json::SingleDocument(source, experiment, analysis);
  // Always null with a single response, as there is nothing to combine, but the key is present as
  // in the document of several responses.
  doc["combined"] = nullptr;
  doc["confirmations"] = tree_json::Confirmations(experiment, confirmations);
  return JsonText(doc);
}

std::string TreeSeveralAnalysisJsonText(
    const AnalysisSource& source, const std::vector<AnalysisSource>& sources,
    const std::vector<ResponseAnalysis>& responses, const std::optional<CombinedAnalysis>& combined,
    const std::optional<std::vector<ConfirmationSet>>& confirmations) {
  // There must be at least one response. The first one's experiment stands for all in the head,
  // the pooling rule's text and the confirmations' level names.
  const ArrayExperiment& experiment = responses[0].experiment;
  nlohmann::json doc = tree_json::Head(source, experiment);
  // Confidence, confirmation runs and pooling rule are written once, from the first response; the
  // options that may differ are listed for each response below.
  const ArrayAnalysisOptions& first = responses[0].analysis.options;
  nlohmann::json listed = nlohmann::json::array();
  nlohmann::json analysed = nlohmann::json::array();
  for (std::size_t i = 0; i < responses.size(); ++i) {
    const ArrayAnalysisOptions& options = responses[i].analysis.options;
    // sources is matched to responses by index and must be at least as long; it gives the
    // characteristic and units, while the sheet and title come from the single source.
    listed.push_back({{"name", responses[i].name},
                      {"sn_type", ArraySnTypeWord(options.sn_type)},
                      {"ideal", OrNull(options.ideal)},
                      {"target", OrNull(options.target)},
                      {"resolution", OrNull(options.resolution)},
                      {"characteristic", sources[i].characteristic},
                      {"units", sources[i].units}});
    // Each response passes its own experiment, because the observations are read from the
    // experiment's runs.
    nlohmann::json keys = tree_json::ResponseKeys(responses[i].experiment, responses[i].analysis);
    // Added after the shared keys, since a single-response document has no name among them.
    keys["name"] = responses[i].name;
    analysed.push_back(keys);
  }
  doc["experiment"] = {{"sheet", source.sheet},
                       {"title", source.title},
                       {"confidence", first.confidence},
                       {"confirmation_runs", first.confirmation_runs},
                       {"pooling_rule", PoolingRuleText(first.pooling, experiment)},
                       {"responses", listed}};
  doc["responses"] = analysed;
  doc["combined"] = combined ? tree_json::Combined(*combined) : nlohmann::json(nullptr);
  // Not asked for and asked for but empty differ: no value gives null, an empty vector gives [].
  doc["confirmations"] =
      confirmations ? tree_json::Confirmations(experiment, *confirmations) : nlohmann::json(nullptr);
  return JsonText(doc);
}

}  // namespace l8
