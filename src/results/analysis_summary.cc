// Each block of the summary is a small table whose columns are padded to
// their widest cell, so that long factor names and large sums of squares
// keep the columns aligned.
#include "results/analysis_summary.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/eta_units.h"
#include "base/fixed_decimals.h"
#include "base/shortest_decimal.h"

namespace l8 {
namespace {

using Row = std::vector<std::string>;

// The rows as text: the first column left-aligned, the others right-aligned,
// two blanks between columns, each line indented by two blanks.
std::string TableText(const std::vector<Row>& rows) {
  // The first pass finds each column's widest cell. Rows may differ in length: widths grows to the
  // longest row seen so far and never shrinks, and new columns start at 0.
  std::vector<std::size_t> widths;
  for (const Row& row : rows) {
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::string out;
  for (const Row& row : rows) {
    // Blanks left at the end by empty last cells are stripped before the line end is added, so a
    // row of nothing but empty cells becomes an empty line.
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // The subtraction is on unsigned sizes and cannot wrap, because the first pass made
      // widths[c] at least as large as this cell. A one-character cell in a column of width 5 gets
      // 4 blanks, after the text in column 0 and before it elsewhere.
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

// Five significant digits with fixed decimals (at most 12), for a value in
// the characteristic's units whose size is not known beforehand.
std::string Significant(double value) {
  // Zero and non-finite values keep these four decimals: the logarithm of zero is minus infinity,
  // and converting that or a NaN to int is undefined.
  int decimals = 4;
  if (value != 0 && std::isfinite(value)) {
    // The floor of the logarithm is the decimal exponent of the leading digit. For 123.456 it is
    // 2, leaving 2 decimals and 123.46; for 0.00123 it is -3, leaving 7 decimals and 0.0012300.
    decimals = 4 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
  }
  // The clamp keeps large values from asking for negative decimals: 1234567 gives 4 - 6 = -2, so
  // it prints with none and all its integer digits. At the other end 1e-10 asks for 14 and gets
  // 12.
  return Fixed(value, std::clamp(decimals, 0, 12));
}

// An absent value prints as a dash, so that it cannot be mistaken for a computed zero.
std::string Maybe(const std::optional<double>& value, int decimals) {
  return value ? Fixed(*value, decimals) : "-";
}

// A p-value: four decimals, or "<0.0001" below what four decimals show.
std::string PValue(const std::optional<double>& p) {
  if (!p) return "-";
  // The limit is half a unit of the fourth decimal: 0.00004 would round to 0.0000 and read as an
  // exact zero, while 0.00006 still rounds to 0.0001.
  return *p < 0.00005 ? "<0.0001" : Fixed(*p, 4);
}

std::string FactorLabel(const ArrayFactor& factor) { return factor.letter + " " + factor.name; }

// True when the analysis was made on the run means themselves. The fields named for the S/N ratio
// (response_sn_db, anova, predicted_db) then hold run-mean results, so callers change the titles,
// drop the dB unit and leave out the separate tables of the mean.
bool IsRaw(const ArrayAnalysis& analysis) {
  return analysis.options.sn_type == ArraySnType::kRaw ||
         analysis.options.sn_type == ArraySnType::kRawSmaller;
}

// Table rows are matched to factors by position: table[f] must belong to experiment.factors[f],
// and the table may not be longer than the factor list.
std::string ResponseText(const ArrayExperiment& experiment, const std::string& title,
                         const std::vector<LevelResponse>& table, int decimals) {
  // The number of level columns comes from the factor with the most levels, so one heading row
  // serves factors with different level counts.
  std::size_t levels = 0;
  for (const ArrayFactor& factor : experiment.factors) {
    levels = std::max(levels, factor.level_names.size());
  }
  Row header = {"Factor"};
  for (std::size_t j = 1; j <= levels; ++j) header.push_back("Level " + std::to_string(j));
  header.insert(header.end(), {"Delta", "Rank"});
  std::vector<Row> rows = {header};
  for (std::size_t f = 0; f < table.size(); ++f) {
    const LevelResponse& response = table[f];
    Row row = {FactorLabel(experiment.factors[f])};
    for (std::size_t j = 0; j < levels; ++j) {
      // A factor with fewer levels gets empty cells here, which keeps its Delta and Rank under
      // their headings. With level columns for 3 levels, a two-level factor has one empty cell.
      row.push_back(j < response.levels.size() ? Fixed(response.levels[j], decimals) : "");
    }
    row.insert(row.end(), {Fixed(response.delta, decimals), std::to_string(response.rank)});
    rows.push_back(row);
  }
  return title + '\n' + TableText(rows);
}

// Lays out one analysis of variance table with a row per term, then the error row, then the
// block's note if it has one. The optional figures go through Maybe or PValue, so a ratio that
// could not be formed shows as a dash.
std::string BlockText(const ArrayExperiment& experiment, const std::string& title,
                      const VarianceBlock& block) {
  std::vector<Row> rows = {{"Term", "DoF", "SS", "MS", "F", "p", "Raw %", "Pure %"}};
  for (const TermTest& test : block.terms) {
    rows.push_back({TermText(test.term, experiment), std::to_string(test.dof), Fixed(test.ss, 4),
                    Fixed(test.ms, 4), Maybe(test.f_ratio, 3), PValue(test.p_value),
                    Maybe(test.percent_raw, 2), Maybe(test.percent_pure, 2)});
  }
  // The three empty cells stand under F, p and Raw %, which do not apply to the error. They are
  // needed to bring the error's share under Pure %, the eighth column.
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

// An analysis of variance before and after pooling, with the rule's reason
// for each pooled term and the note on what it was made on.
std::string AnovaText(const ArrayExperiment& experiment, const std::string& title,
                      const VarianceAnalysis& anova) {
  std::string out = title;
  // The total degrees of freedom are one less than the number of values analysed, so adding 1
  // gives back the count: 15 prints as 16 readings.
  if (anova.readings) out += " (on the " + std::to_string(anova.total_dof + 1) + " readings)";
  out += '\n';
  if (anova.note) out += "  (" + *anova.note + ")\n";
  // BlockText already ends its last line, so the extra line end makes the blank line between the
  // two blocks.
  out += BlockText(experiment, "Before pooling", anova.before_pooling) + '\n';
  const std::string pooled = anova.pooled.empty()
                                 ? "nothing pooled"
                                 : "pooled: " + JoinedTerms(experiment, anova.pooled);
  out += BlockText(experiment, "After pooling (" + pooled + ")", anova.after_pooling);
  // The reasons are read from the after-pooling block, while the heading above lists anova.pooled;
  // both have to describe the same pooling for the text to agree with itself.
  for (const PoolingReason& reason : anova.after_pooling.pooled_because) {
    out += "  " + TermText(reason.term, experiment) + " pooled: " + reason.reason + '\n';
  }
  return out;
}

// Levels are numbered from 1, and 0 means the factor is left out, hence the skip and the - 1 in
// the name lookup. Levels 2, 0, 1 for factors A, B, C give an entry for A2 and one for C1, and B
// is not mentioned. A level must not exceed the factor's number of level names.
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

// An empty interval is reported as a lack of error degrees of freedom, so a caller for which
// absence means something else has to test for it first, as ConfirmationsSummaryText does.
std::string IntervalText(const std::optional<ArrayInterval>& interval, const std::string& unit,
                         int decimals) {
  return interval ? "[" + Fixed((*interval)[0], decimals) + ", " + Fixed((*interval)[1], decimals) +
                        "]" + unit
                  : "none (no degree of freedom for the error)";
}

// A predicted value's lines: the value with its effective replications, and
// its two intervals.
std::string PredictedLines(const ArrayAnalysis& analysis, const std::string& what, double value,
                           double n_eff, const std::optional<ArrayInterval>& ci,
                           const std::optional<ArrayInterval>& pi, const std::string& unit,
                           int decimals) {
  // The confidence is stored as a fraction. The shortest decimal shows 0.95 as 95 and 0.975 as
  // 97.5, without padding zeros or rounding to a fixed number of places.
  const std::string percent = ShortestDecimal(100 * analysis.options.confidence);
  return "  " + what + " " + Fixed(value, decimals) + unit + ", effective replications " +
         Fixed(n_eff, 3) + '\n' + "    " + percent + "% confidence interval " +
         IntervalText(ci, unit, decimals) + '\n' + "    prediction interval for " +
         std::to_string(analysis.options.confirmation_runs) + " confirmation runs " +
         IntervalText(pi, unit, decimals) + '\n';
}

// The predicted S/N in the characteristic's units, when the type has a
// translation.
std::string TranslationLine(const ArrayAnalysis& analysis, const ArrayPrediction& p) {
  // A type without a named translation gets no line at all. The name also stands as the condition
  // for the value below: EtaInUnits is dereferenced there, so it must give a value for every type
  // that EtaUnitsName names.
  const std::optional<const char*> name = EtaUnitsName(analysis.options);
  if (!name) return "";
  // Converts a dB interval and prints its two ends with five significant digits; when no converted
  // interval comes back, the word none takes its place.
  const auto interval = [&](const std::optional<ArrayInterval>& db) {
    const std::optional<ArrayInterval> units = IntervalInUnits(analysis.options, db);
    return units ? "[" + Significant((*units)[0]) + ", " +
                       Significant((*units)[1]) + "]"
                 : std::string("none");
  };
  return "    as " + std::string(*name) + ": " +
         Significant(*EtaInUnits(analysis.options, p.predicted_db)) +
         ", confidence interval " + interval(p.confidence_interval_db) +
         ", prediction interval " + interval(p.prediction_interval_db) + '\n';
}

// For each factor set in `p` whose main effect is pooled in the S/N model
// and which no kept term holds, that its level does not change the
// predicted S/N.
std::string PooledLevelLines(const ArrayExperiment& experiment, const ArrayAnalysis& analysis,
                             const ArrayPrediction& p) {
  // An analysis of the run means has no S/N model, so these lines would have nothing to refer to.
  if (IsRaw(analysis)) return "";
  std::string out;
  for (std::size_t f = 0; f < p.levels.size() && f < experiment.factors.size(); ++f) {
    // Factors left out of the prediction and those still in the S/N model are passed over; what
    // remains was given a level that the predicted S/N ignores.
    if (p.levels[f] == 0 || FactorKept(analysis.anova, static_cast<int>(f))) continue;
    out += "  " + experiment.factors[f].letter + std::to_string(p.levels[f]) +
           " does not change the predicted S/N (pooled in the S/N model)\n";
  }
  return out;
}

// `factor_lines` (the optimum's) replace the lines on pooled levels.
std::string PredictionText(const std::string& title, const ArrayExperiment& experiment,
                           const ArrayAnalysis& analysis, const ArrayPrediction& p,
                           const std::string& factor_lines) {
  std::string out = title + ": " + LevelsText(experiment, p.levels) + '\n' + factor_lines;
  // For the run means predicted_db is the predicted run mean, so it is printed without a unit and
  // with four decimals, and the text ends here: no translation and no second prediction of the
  // mean follow.
  if (IsRaw(analysis)) {
    return out + PredictedLines(analysis, "predicted run mean", p.predicted_db,
                                p.effective_replications, p.confidence_interval_db,
                                p.prediction_interval_db, "", 4);
  }
  // The additional predictions pass no factor lines and get the pooled-level lines instead. For
  // the optimum an empty text means that no factor is pooled, and then PooledLevelLines adds
  // nothing either.
  if (factor_lines.empty()) out += PooledLevelLines(experiment, analysis, p);
  out += PredictedLines(analysis, "predicted S/N", p.predicted_db, p.effective_replications,
                        p.confidence_interval_db, p.prediction_interval_db, " dB", 3);
  out += TranslationLine(analysis, p);
  return out + PredictedLines(analysis, "predicted mean", p.predicted_mean,
                              p.mean_effective_replications, p.mean_confidence_interval,
                              p.mean_prediction_interval, "", 4);
}

// The optimum's lines for the factors it leaves at no level: those that
// move the mean only, with their level means, and those without an effect.
std::string OptimumFactorLines(const ArrayExperiment& experiment, const ArrayAnalysis& analysis) {
  std::string out;
  for (std::size_t f = 0; f < experiment.factors.size(); ++f) {
    const int factor = static_cast<int>(f);
    // Factors kept in the S/N model already have their level in the optimum's heading line, so the
    // lines here cover the remaining ones.
    if (FactorKept(analysis.anova, factor)) continue;
    const bool moves_mean = FactorKept(analysis.anova_mean, factor);
    const int level = analysis.optimum.levels[f];
    out += "  " + FactorLabel(experiment.factors[f]) + ": ";
    // A factor that is pooled for the S/N but kept for the mean can carry a level in the optimum;
    // that level is reported as the one chosen to reach the target. Level 0 means none was chosen,
    // and such a factor falls through to the list of level means.
    if (moves_mean && level != 0) {
      out += "moves the mean only: level " + std::to_string(level) + " (" +
             experiment.factors[f].level_names[static_cast<std::size_t>(level - 1)] +
             ") brings it to the target\n";
      continue;
    }
    // Pooled in both models, so neither the S/N nor the mean depends on the factor, and this is
    // said whatever level the optimum holds for it.
    if (!moves_mean) {
      out += "no effect found: any level\n";
      continue;
    }
    // With no level chosen, the level means are listed so that the reader can pick one; means of
    // 4.1 and 5.2 print as 4.1000, 5.2000.
    std::vector<std::string> means;
    for (double m : analysis.response_mean[f].levels) means.push_back(Fixed(m, 4));
    out += "moves the mean only: choose its level for the mean you want (level means " +
           Joined(means) + ")\n";
  }
  return out;
}

std::string AdjustmentText(const ArrayExperiment& experiment, const ArrayAnalysis& analysis) {
  // Without an adjustment the result is empty and the summary ends after the predictions. When
  // there is one, options.target must be set, since it is dereferenced for the heading.
  if (!analysis.adjustment) return "";
  const Adjustment& a = *analysis.adjustment;
  std::string out = "\nAdjustment to the target " + ShortestDecimal(*analysis.options.target) + ": ";
  // When no factor could be chosen the note explains why, and it must be present in that case. The
  // predicted mean and its intervals below are written in both cases.
  if (a.factors.empty()) {
    out += *a.note + '\n';
  } else {
    std::vector<std::string> chosen;
    for (const AdjustmentLevel& level : a.factors) {
      // The factor number is an index from 0, while the level counts from 1, so only the level is
      // reduced by one for its name.
      const ArrayFactor& factor = experiment.factors[static_cast<std::size_t>(level.factor)];
      chosen.push_back(factor.letter + " at level " + std::to_string(level.level) + " (" +
                       factor.level_names[static_cast<std::size_t>(level.level - 1)] + ")");
    }
    out += Joined(chosen) + '\n';
  }
  const std::string percent = ShortestDecimal(100 * analysis.options.confidence);
  return out + "  predicted mean " + Fixed(a.predicted_mean, 4) + ", " +
         Fixed(a.distance_to_target, 4) + " from the target\n" + "    " + percent +
         "% confidence interval " + IntervalText(a.mean_confidence_interval, "", 4) + '\n' +
         "    prediction interval for " + std::to_string(analysis.options.confirmation_runs) +
         " confirmation runs " + IntervalText(a.mean_prediction_interval, "", 4) + '\n';
}

// The lines on the runs whose variance the resolution floored.
std::string FlooredText(const ArrayAnalysis& analysis) {
  // Collects the run numbers first, because the wording depends on how many there are: "in run 2"
  // for one, "in runs 2, 5" for two. With none the text is empty, and otherwise it ends with its
  // own blank line, so the caller can append it unconditionally.
  std::vector<std::string> runs;
  for (const ArrayRunSummary& run : analysis.runs) {
    if (run.variance_floored) runs.push_back(std::to_string(run.run));
  }
  if (runs.empty()) return "";
  return "Variance floored at the resolution's (H^2 / 12) in run" +
         std::string(runs.size() > 1 ? "s " : " ") + Joined(runs) + "\n\n";
}

// What the first line adds for a sheet not separated by commas.
std::string SeparatorNote(const ArrayExperiment& experiment) {
  switch (experiment.separator) {
    case ';': return " (semicolon-separated)";
    case '\t': return " (tab-separated)";
    default: return "";
  }
}

}  // namespace

// Lists the gaps run by run as "run 3 y1, run 5 y2", or returns an empty text when nothing is
// missing, which AnalysisSummaryText uses as its test. An observation beyond the named responses
// gets an empty name rather than an index past the end.
std::string MissingObservationsText(const ArrayExperiment& experiment) {
  std::string text;
  for (const ArrayRun& run : experiment.runs) {
    for (std::size_t y = 0; y < run.observations.size(); ++y) {
      if (Observed(run.observations[y])) continue;
      text += (text.empty() ? "run " : ", run ") + std::to_string(run.run) + " " +
              (y < experiment.response_names.size() ? experiment.response_names[y] : "");
    }
  }
  return text;
}

// Builds the whole summary in reading order: heading, missing and floored data, response tables,
// analyses of variance, the optimum, the further predictions and the adjustment. The experiment
// must be the one analysed, because factor letters, names and levels are looked up in it by the
// indexes stored in the analysis.
std::string AnalysisSummaryText(const std::string& sheet, const ArrayExperiment& experiment,
                                const ArrayAnalysis& analysis) {
  std::string out = "Analysis of " + sheet + ": " +
                    (experiment.array_name ? *experiment.array_name : std::string("orthogonal design")) +
                    ", " + std::to_string(experiment.runs.size()) + " runs, S/N " +
                    ArraySnTypeWord(analysis.options.sn_type) + ", pooling " +
                    PoolingRuleText(analysis.options.pooling, experiment) +
                    SeparatorNote(experiment) + "\n\n";
  if (const std::string missing = MissingObservationsText(experiment); !missing.empty()) {
    out += "missing: " + missing + "\n\n";
  }
  out += FlooredText(analysis);
  // Run means need one response table and one analysis of variance. The S/N types need two of
  // each, for the S/N ratio and for the mean, since a factor may matter to one and not to the
  // other.
  if (IsRaw(analysis)) {
    out += ResponseText(experiment, "Response table of the run means", analysis.response_sn_db, 3) +
           '\n' + AnovaText(experiment, "Analysis of variance of the run means", analysis.anova);
  } else {
    out += ResponseText(experiment, "Response table of the S/N ratio (dB)",
                        analysis.response_sn_db, 3) +
           '\n' + ResponseText(experiment, "Response table of the mean", analysis.response_mean, 4) +
           '\n' + AnovaText(experiment, "Analysis of variance of the S/N ratio", analysis.anova) +
           '\n' + AnovaText(experiment, "Analysis of variance of the mean", analysis.anova_mean);
  }
  out += '\n';
  // With all terms pooled no factor effect is left in the prediction, so this is said before the
  // optimum, whose heading would otherwise name no reason for its missing levels.
  if (analysis.anova.after_pooling.terms.empty()) {
    out += "No effect was found: every term is pooled, so the optimum is the overall mean\n\n";
  }
  out += PredictionText("Optimum", experiment, analysis, analysis.optimum,
                        OptimumFactorLines(experiment, analysis));
  for (const ArrayPrediction& p : analysis.predictions) {
    out += '\n' + PredictionText("Prediction", experiment, analysis, p, "");
  }
  return out + AdjustmentText(experiment, analysis);
}

namespace {

// Three outcomes are kept apart: a dash means that no verdict was possible, which is not the same
// as a failed confirmation.
std::string VerdictText(const std::optional<bool>& verdict) {
  if (!verdict) return "-";
  return *verdict ? "confirmed" : "NOT confirmed";
}

// The compact form for table cells and the compromise line. Unlike the overload that takes the
// experiment, it keeps the zeros, so the position tells the factor: 2,0,1 sets the first factor to
// 2 and the third to 1.
std::string LevelsText(const std::vector<int>& levels) {
  std::string text;
  for (int level : levels) text += (text.empty() ? "" : ",") + std::to_string(level);
  return text;
}

}  // namespace

std::string CombinedSummaryText(const CombinedAnalysis& combined) {
  const GreyRelation& grey = combined.relation;
  std::string text = "Grey relational grade (zeta " + Fixed(grey.zeta, 2) + ", weights";
  // Names and weights are parallel lists in the same response order, so there must be a weight for
  // each name.
  for (std::size_t i = 0; i < combined.names.size(); ++i) {
    text += std::string(i == 0 ? " " : ", ") + combined.names[i] + " " + Fixed(grey.weights[i], 3);
  }
  text += ")\n";
  std::vector<Row> rows = {{"Run", "Grade"}};
  // The grades carry no run numbers of their own; the position gives them, the first grade being
  // that of run 1.
  for (std::size_t k = 0; k < grey.grade.size(); ++k) {
    rows.push_back({std::to_string(k + 1), Fixed(grey.grade[k], 4)});
  }
  text += TableText(rows);
  // The heading starts with one level column and is extended while the rows are built, so the
  // largest level count need not be known beforehand.
  std::vector<Row> table = {{"Factor", "Level 1"}};
  for (const LevelResponse& row : combined.analysis.response_sn_db) {
    Row line = {combined.experiment.factors[static_cast<std::size_t>(row.factor)].letter};
    for (std::size_t j = 0; j < row.levels.size(); ++j) {
      // At this stage the heading holds the factor column and the level columns seen so far. For a
      // first row of three levels its size is 2 at j = 1, which adds Level 2, and 3 at j = 2,
      // which adds Level 3.
      if (j + 1 >= table[0].size()) table[0].push_back("Level " + std::to_string(j + 1));
      line.push_back(Fixed(row.levels[j], 4));
    }
    line.push_back(Fixed(row.delta, 4));
    line.push_back(std::to_string(row.rank));
    table.push_back(line);
  }
  // These two headings wait until after the loop, because the test above takes the heading's size
  // as the number of level columns plus one.
  table[0].push_back("Delta");
  table[0].push_back("Rank");
  text += "\nResponse table of the grade\n" + TableText(table);
  // The combined analysis was made on the grade, so its fields named for the S/N hold grades:
  // predicted_db is printed here as a grade, without dB.
  text += "\nCompromise optimum: " + LevelsText(combined.analysis.optimum.levels) +
          " (0: no effect found), predicted grade " +
          Fixed(combined.analysis.optimum.predicted_db, 4) + "\n";
  // The grade alone does not show what the compromise costs a single response, so the S/N and mean
  // predicted for each at these levels follow.
  for (const ResponseAtLevels& response : combined.at_optimum) {
    text += "  " + response.name + ": predicted S/N " + Fixed(response.predicted_db, 3) +
            " dB, predicted mean " + Fixed(response.predicted_mean, 4) + "\n";
  }
  return text;
}

std::string ConfirmationsSummaryText(const std::vector<ConfirmationSet>& sets) {
  // An absent interval becomes a dash here, before IntervalText can put its long explanation into
  // a cell and widen the whole column.
  const auto interval = [](const std::optional<ArrayInterval>& i, int decimals) {
    return i ? IntervalText(i, "", decimals) : std::string("-");
  };
  std::vector<Row> rows = {{"Levels", "Rows", "Response", "Observed dB", "Predicted dB",
                            "Interval", "S/N", "Observed mean", "Predicted mean", "Interval",
                            "Mean"}};
  for (const ConfirmationSet& set : sets) {
    // One row is written per response of a set, so a set with two responses repeats its levels and
    // row count on two lines. The S/N and the mean each have their own interval and verdict, and
    // one can be confirmed while the other is not.
    for (const ConfirmationCheck& c : set.responses) {
      rows.push_back({LevelsText(set.levels), std::to_string(set.sheet_rows.size()), c.name,
                      Fixed(c.observed_db, 3), Fixed(c.predicted_db, 3),
                      interval(c.prediction_interval_db, 3), VerdictText(c.confirmed_db),
                      Fixed(c.observed_mean, 4), Fixed(c.predicted_mean, 4),
                      interval(c.mean_prediction_interval, 4),
                      VerdictText(c.confirmed_mean)});
    }
  }
  return "Confirmation runs\n" + TableText(rows);
}

}  // namespace l8
