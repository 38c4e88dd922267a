// Each block of the summary is a small table whose columns are padded to
// their widest cell, so that long factor names and large sums of squares
// keep the columns aligned.
#include "results/analysis_summary.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "base/fixed_decimals.h"
#include "base/shortest_decimal.h"

namespace l8 {
namespace {

using Row = std::vector<std::string>;

// The rows as text: the first column left-aligned, the others right-aligned,
// two blanks between columns, each line indented by two blanks.
std::string TableText(const std::vector<Row>& rows) {
  std::vector<std::size_t> widths;
  for (const Row& row : rows) {
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::string out;
  for (const Row& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::string pad(widths[c] - row[c].size(), ' ');
      line += "  ";
      line += c == 0 ? row[c] + pad : pad + row[c];
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + '\n';
  }
  return out;
}

std::string Fixed(double value, int decimals) { return FixedDecimals(value, decimals); }

std::string Maybe(const std::optional<double>& value, int decimals) {
  return value ? Fixed(*value, decimals) : "-";
}

// A p-value: four decimals, or "<0.0001" below what four decimals show.
std::string PValue(const std::optional<double>& p) {
  if (!p) return "-";
  return *p < 0.00005 ? "<0.0001" : Fixed(*p, 4);
}

std::string FactorLabel(const ArrayFactor& factor) { return factor.letter + " " + factor.name; }

bool IsRaw(const ArrayAnalysis& analysis) {
  return analysis.options.sn_type == ArraySnType::kRaw ||
         analysis.options.sn_type == ArraySnType::kRawSmaller;
}

// The unit of eta after a number: " dB" for an S/N ratio, none for the raw
// run means.
std::string EtaUnit(const ArrayAnalysis& analysis) { return IsRaw(analysis) ? "" : " dB"; }

std::string ResponseText(const ArrayExperiment& experiment, const ArrayAnalysis& analysis) {
  std::size_t levels = 0;
  for (const ArrayFactor& factor : experiment.factors) {
    levels = std::max(levels, factor.level_names.size());
  }
  Row header = {"Factor"};
  for (std::size_t j = 1; j <= levels; ++j) header.push_back("Level " + std::to_string(j));
  header.insert(header.end(), {"Delta", "Rank"});
  std::vector<Row> rows = {header};
  for (std::size_t f = 0; f < analysis.response_sn_db.size(); ++f) {
    const LevelResponse& response = analysis.response_sn_db[f];
    Row row = {FactorLabel(experiment.factors[f])};
    for (std::size_t j = 0; j < levels; ++j) {
      row.push_back(j < response.levels.size() ? Fixed(response.levels[j], 3) : "");
    }
    row.insert(row.end(), {Fixed(response.delta, 3), std::to_string(response.rank)});
    rows.push_back(row);
  }
  return std::string(IsRaw(analysis) ? "Response table of the run means\n"
                                     : "Response table of the S/N ratio (dB)\n") +
         TableText(rows);
}

std::string BlockText(const ArrayExperiment& experiment, const std::string& title,
                      const VarianceBlock& block) {
  std::vector<Row> rows = {{"Term", "DoF", "SS", "MS", "F", "p", "Raw %", "Pure %"}};
  for (const TermTest& test : block.terms) {
    rows.push_back({TermText(test.term, experiment), std::to_string(test.dof), Fixed(test.ss, 4),
                    Fixed(test.ms, 4), Maybe(test.f_ratio, 3), PValue(test.p_value),
                    Maybe(test.percent_raw, 2), Maybe(test.percent_pure, 2)});
  }
  rows.push_back({"Error", std::to_string(block.error_dof), Fixed(block.error_ss, 4),
                  Maybe(block.error_ms, 4), "", "", "", Maybe(block.error_percent_pure, 2)});
  std::string out = title + '\n' + TableText(rows);
  if (block.note) out += "  (" + *block.note + ")\n";
  return out;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

std::string JoinedTerms(const ArrayExperiment& experiment, const std::vector<Term>& terms) {
  std::vector<std::string> texts;
  for (const Term& term : terms) texts.push_back(TermText(term, experiment));
  return Joined(texts);
}

std::string LevelsText(const ArrayExperiment& experiment, const std::vector<int>& levels) {
  std::vector<std::string> parts;
  for (std::size_t f = 0; f < levels.size() && f < experiment.factors.size(); ++f) {
    if (levels[f] == 0) continue;
    const ArrayFactor& factor = experiment.factors[f];
    parts.push_back(factor.letter + std::to_string(levels[f]) + " (" + factor.name + " = " +
                    factor.level_names[static_cast<std::size_t>(levels[f] - 1)] + ")");
  }
  return parts.empty() ? "every factor left out" : Joined(parts);
}

std::string IntervalText(const std::optional<ArrayInterval>& interval, const std::string& unit) {
  return interval ? "[" + Fixed((*interval)[0], 3) + ", " + Fixed((*interval)[1], 3) + "]" + unit
                  : "none (no degree of freedom for the error)";
}

std::string PredictionText(const std::string& title, const ArrayExperiment& experiment,
                           const ArrayAnalysis& analysis, const ArrayPrediction& p) {
  const std::string percent = ShortestDecimal(100 * analysis.options.confidence);
  const std::string unit = EtaUnit(analysis);
  std::string out = title + ": " + LevelsText(experiment, p.levels) + '\n';
  out += "  predicted " + Fixed(p.predicted_db, 3) + unit + ", mean " + Fixed(p.predicted_mean, 4) +
         ", effective replications " + Fixed(p.effective_replications, 3) + '\n';
  out += "  " + percent + "% confidence interval " + IntervalText(p.confidence_interval_db, unit) +
         '\n';
  out += "  prediction interval for " + std::to_string(analysis.options.confirmation_runs) +
         " confirmation runs " + IntervalText(p.prediction_interval_db, unit) + '\n';
  return out;
}

}  // namespace

std::string AnalysisSummaryText(const std::string& sheet, const ArrayExperiment& experiment,
                                const ArrayAnalysis& analysis) {
  std::string out = "Analysis of " + sheet + ": " +
                    (experiment.array_name ? *experiment.array_name : std::string("orthogonal design")) +
                    ", " + std::to_string(experiment.runs.size()) + " runs, S/N " +
                    ArraySnTypeWord(analysis.options.sn_type) + ", pooling " +
                    PoolingRuleText(analysis.options.pooling, experiment) + "\n\n";
  out += ResponseText(experiment, analysis) + '\n';
  out += BlockText(experiment, "Analysis of variance before pooling",
                   analysis.anova.before_pooling) +
         '\n';
  const std::string pooled = analysis.anova.pooled.empty()
                                 ? "nothing pooled"
                                 : "pooled: " + JoinedTerms(experiment, analysis.anova.pooled);
  out += BlockText(experiment, "After pooling (" + pooled + ")", analysis.anova.after_pooling) +
         '\n';
  out += PredictionText("Optimum", experiment, analysis, analysis.optimum);
  for (const ArrayPrediction& p : analysis.predictions) {
    out += '\n' + PredictionText("Prediction", experiment, analysis, p);
  }
  if (analysis.adjustment && !analysis.adjustment->factor) {
    out += "\nAdjustment: no factor moves the mean without the S/N ratio\n";
  } else if (analysis.adjustment) {
    const ArrayFactor& factor =
        experiment.factors[static_cast<std::size_t>(*analysis.adjustment->factor)];
    out += "\nAdjustment: " + factor.letter + " at level " +
           std::to_string(*analysis.adjustment->level) + " gives a predicted mean of " +
           Fixed(*analysis.adjustment->predicted_mean, 4) + '\n';
  }
  return out;
}

}  // namespace l8
