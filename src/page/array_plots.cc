// The array analysis' plots: response tables, pooling and the error after
// pooling turned into drawings, with the words that name what is shown.
#include "page/array_plots.h"

#include <algorithm>
#include <cmath>

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/svg_parts.h"

namespace l8 {
namespace {

// For these types the value analysed is the run mean itself, so titles, axis labels and units
// change from dB to the characteristic's own.
bool IsRaw(ArraySnType type) {
  return type == ArraySnType::kRaw || type == ArraySnType::kRawSmaller;
}

// The S/N type in the subtitle's words.
std::string SnWords(ArraySnType type) {
  switch (type) {
    case ArraySnType::kSmaller:
      return "S/N ratio smaller-the-better";
    case ArraySnType::kLarger:
      return "S/N ratio larger-the-better";
    case ArraySnType::kNominal:
      return "S/N ratio nominal-the-best";
    case ArraySnType::kRaw:
      return "the run mean itself, larger is better";
    case ArraySnType::kRawSmaller:
      return "the run mean itself, smaller is better";
    // Types without words of their own, such as the inverse mean, are named by their type word.
    default:
      return std::string("S/N ratio, type ") + ArraySnTypeWord(type);
  }
}

// "(MICRON)" after an axis label, or nothing without units.
std::string InUnits(const std::string& units) { return units.empty() ? "" : " (" + units + ")"; }

// Three decimals for the ideal value and the target in the subtitles.
std::string Shown(double value) { return SignedText(FixedDecimals(value, 3)); }

// The error variance after pooling, when it is there to draw bars with, or
// why not.
struct ErrorForBars {
  // BarsError fills exactly one of the two: a variance to draw with, or the legend's reason for
  // having none.
  std::optional<double> variance;
  std::optional<std::string> reason;
};

ErrorForBars BarsError(const VarianceAnalysis& anova) {
  const VarianceBlock& after = anova.after_pooling;
  // The degrees of freedom are tested before the mean square is read, since the optional may be
  // empty.
  if (after.error_dof <= 0 || !after.error_ms) {
    return {std::nullopt, "no error bars: no degrees of freedom are left for the error"};
  }
  // Written as a negated comparison so that a NaN is turned away too; "<= 0" would let it through.
  // Panels therefore only takes the square root of a quotient with a positive numerator.
  if (!(*after.error_ms > 0)) return {std::nullopt, "no error bars: the error variance is 0"};
  return {*after.error_ms, std::nullopt};
}

// Compares whole terms, so it serves main effects and interactions alike.
bool Contains(const std::vector<Term>& list, const Term& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The panels of a response table: the factors' texts, the level averages,
// the pooled ones marked and bars of sqrt(V_e' / n), n = N / levels.
std::vector<EffectsPanel> Panels(const ArrayExperiment& e, const std::vector<LevelResponse>& table,
                                 const VarianceAnalysis& anova, std::size_t runs) {
  // One error variance is shared by all panels; their bars differ only through the number of
  // levels.
  const ErrorForBars error = BarsError(anova);
  std::vector<EffectsPanel> panels;
  for (std::size_t i = 0; i < e.factors.size(); ++i) {
    const ArrayFactor& f = e.factors[i];
    EffectsPanel p;
    p.letter = CleanUtf8(f.letter);
    p.name = CleanUtf8(f.name);
    for (const std::string& level : f.level_names) p.level_names.push_back(CleanUtf8(level));
    // A factor without a row in the response table keeps its panel, with level names but no means.
    if (i < table.size()) {
      for (double mean : table[i].levels) p.means.push_back(mean);
    }
    // The pooled list holds terms, not factor numbers, so the factor's index is first made into a
    // main-effect term.
    p.pooled = Contains(anova.pooled, MainEffectTerm(static_cast<int>(i)));
    // At least 1, so that a factor without level names does not lead to a division by zero.
    const std::size_t levels = std::max<std::size_t>(f.level_names.size(), 1);
    if (error.variance && runs > 0) {
      // With 8 values and 2 levels, n is 4, and an error variance of 0.36 gives sqrt(0.36 / 4) =
      // 0.3. The formula takes the values as spread evenly over the levels. The casts keep n
      // fractional when the division does not come out even.
      p.sd = std::sqrt(*error.variance / (static_cast<double>(runs) / static_cast<double>(levels)));
    }
    panels.push_back(p);
  }
  return panels;
}

// The legend's standard deviation: quoted when every panel has the same.
std::optional<double> CommonSd(const std::vector<EffectsPanel>& panels) {
  if (panels.empty() || !panels[0].sd) return std::nullopt;
  for (const EffectsPanel& p : panels) {
    // Exact comparison is enough, because equal level counts go through the same arithmetic on the
    // same numbers. With 18 values, a two-level factor has n = 9 and a three-level one n = 6, so
    // no common figure exists and the legend quotes none.
    if (p.sd != panels[0].sd) return std::nullopt;
  }
  return panels[0].sd;
}

// The member pointer picks the field to average, sn_db or mean, so that both plots share the loop.
// Each run weighs the same, however many readings it has. No runs give 0 instead of 0 / 0.
double Average(const std::vector<ArrayRunSummary>& runs, double ArrayRunSummary::*value) {
  double sum = 0;
  for (const ArrayRunSummary& r : runs) sum += r.*value;
  return runs.empty() ? 0 : sum / static_cast<double>(runs.size());
}

// The values an analysis of variance is made on: the runs, or every reading.
std::size_t ValuesOf(const VarianceAnalysis& anova) {
  // The total degrees of freedom are one less than the number of values: 7 means 8 values, 15
  // means 16. Reading the count from the analysis keeps n in the bars in step with what was
  // analysed.
  return static_cast<std::size_t>(anova.total_dof + 1);
}

std::string Subtitle(const ArrayExperiment& e, const ArrayAnalysis& a, const ArrayPlotTexts& t) {
  std::string sub = SnWords(a.options.sn_type);
  if (a.options.ideal) sub += " of |y \xE2\x88\x92 " + Shown(*a.options.ideal) + "|";
  if (!t.units.empty()) sub += "; characteristic in " + CleanUtf8(t.units);
  if (e.array_name) sub += "; " + CleanUtf8(*e.array_name) + " array";
  return sub;
}

}  // namespace

EffectsPlot ArraySnEffectsPlot(const ArrayExperiment& experiment, const ArrayAnalysis& analysis,
                               const ArrayPlotTexts& texts) {
  const std::string characteristic = CleanUtf8(texts.characteristic);
  const std::string units = CleanUtf8(texts.units);
  const bool raw = IsRaw(analysis.options.sn_type);
  EffectsPlot plot;
  plot.title =
      characteristic + (raw ? ": main effects on the run mean" : ": main effects on the S/N ratio");
  plot.subtitle = Subtitle(experiment, analysis, texts);
  plot.axis_label = raw ? "run mean" + InUnits(units) : "S/N ratio (dB)";
  plot.unit = raw ? units : "dB";
  // For the raw types sn_db is averaged as well, and labelled as a run mean; the line must be in
  // the same values as the response table drawn in the panels.
  plot.overall_mean = Average(analysis.runs, &ArrayRunSummary::sn_db);
  // Response table, analysis and number of values must come from the same model. The mean plot
  // uses the same call with response_mean and anova_mean.
  plot.panels = Panels(experiment, analysis.response_sn_db, analysis.anova, ValuesOf(analysis.anova));
  plot.legend_sd = CommonSd(plot.panels);
  plot.no_bars_reason = BarsError(analysis.anova).reason;
  return plot;
}

EffectsPlot ArrayMeanEffectsPlot(const ArrayExperiment& experiment, const ArrayAnalysis& analysis,
                                 const ArrayPlotTexts& texts) {
  const std::string characteristic = CleanUtf8(texts.characteristic);
  const std::string units = CleanUtf8(texts.units);
  EffectsPlot plot;
  // The S/N plot leaves the id at its default. This one needs its own, since both can stand on one
  // page and ids must be unique there.
  plot.id = "mean-effects-plot";
  plot.title = characteristic + ": main effects on the mean";
  const std::optional<double>& target = analysis.options.target;
  if (target) plot.subtitle = "target " + Shown(*target) + (units.empty() ? "" : " " + units);
  // The adjustment factors.
  std::vector<bool> adjusting(experiment.factors.size(), false);
  std::string letters;
  if (analysis.adjustment) {
    // Each entry names its factor by index into experiment.factors. The index is used unchecked,
    // so it must be valid for this experiment.
    for (const AdjustmentLevel& level : analysis.adjustment->factors) {
      adjusting[static_cast<std::size_t>(level.factor)] = true;
      letters += (letters.empty() ? "" : ", ") +
                 CleanUtf8(experiment.factors[static_cast<std::size_t>(level.factor)].letter);
    }
  }
  // The letters are joined with ", ", so a comma shows that there are at least two. This holds as
  // long as no factor letter contains a comma itself.
  const bool several = letters.find(',') != std::string::npos;
  // Continues the subtitle begun above with the target, hence the leading semicolon: "; adjustment
  // factor B" for one, "; adjustment factors B, D" for two.
  if (target) {
    plot.subtitle += letters.empty() ? "; no factor qualifies to adjust the mean"
                                     : (several ? "; adjustment factors " : "; adjustment factor ") +
                                           letters;
  }
  plot.axis_label = "mean" + InUnits(units);
  plot.unit = units;
  plot.overall_mean = Average(analysis.runs, &ArrayRunSummary::mean);
  plot.target = analysis.options.target;
  plot.panels = Panels(experiment, analysis.response_mean, analysis.anova_mean,
                       ValuesOf(analysis.anova_mean));
  // Panels serves both plots and knows nothing of adjustment, so the marks are added afterwards.
  // Panel i belongs to factor i, which makes the index valid for both lists.
  for (std::size_t i = 0; i < plot.panels.size(); ++i) {
    plot.panels[i].marked = i < adjusting.size() && adjusting[i];
  }
  plot.legend_sd = CommonSd(plot.panels);
  plot.no_bars_reason = BarsError(analysis.anova_mean).reason;
  return plot;
}

std::vector<EffectsPlot> ArrayEffectsPlots(const ArrayExperiment& experiment,
                                           const ArrayAnalysis& analysis,
                                           const ArrayPlotTexts& texts) {
  std::vector<EffectsPlot> plots{ArraySnEffectsPlot(experiment, analysis, texts)};
  plots.push_back(ArrayMeanEffectsPlot(experiment, analysis, texts));
  return plots;
}

std::vector<InteractionPlot> ArrayInteractionPlots(const ArrayExperiment& experiment,
                                                   const ArrayAnalysis& analysis,
                                                   const ArrayPlotTexts& texts) {
  std::vector<InteractionPlot> plots;
  for (const InteractionCells& cells : analysis.interactions) {
    InteractionPlot plot;
    plot.term = TermText(cells.term, experiment);
    plot.cells = cells.cells;
    // Fills letter, name and level names of one factor through the references, so that both
    // factors of the term are treated alike.
    auto describe = [&](int f, std::string& letter, std::string& name,
                        std::vector<std::string>& levels) {
      const ArrayFactor& factor = experiment.factors[static_cast<std::size_t>(f)];
      letter = factor.letter;
      name = CleanUtf8(factor.name);
      for (const std::string& level : factor.level_names) levels.push_back(CleanUtf8(level));
    };
    // at() throws for a term with fewer than two factors; factors after the second would not be
    // shown.
    describe(cells.term.factors.at(0), plot.first_letter, plot.first_name, plot.first_levels);
    describe(cells.term.factors.at(1), plot.second_letter, plot.second_name, plot.second_levels);
    // Other types keep the label that InteractionPlot starts with.
    if (IsRaw(analysis.options.sn_type))
      plot.axis_label = "run mean" + InUnits(CleanUtf8(texts.units));
    plot.pooled = Contains(analysis.anova.pooled, cells.term);
    // The p-value is looked up among the terms left after pooling. A term that is not there keeps
    // the plot's initial p_value, and the pooled flag above tells why.
    for (const TermTest& test : analysis.anova.after_pooling.terms) {
      if (test.term == cells.term) plot.p_value = test.p_value;
    }
    plots.push_back(plot);
  }
  return plots;
}

}  // namespace l8
