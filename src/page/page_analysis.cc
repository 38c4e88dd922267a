// The page's analysis sections: the response tables, the analysis of
// variance before and after pooling, and the main-effects plot.
#include <cmath>

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/page_sections.h"

namespace l8 {
namespace {

// The classic analysis of factor `i` (0-based, design order), or null.
const AnalysedFactor* ClassicFactor(const RunResults& results, std::size_t i) {
  // The pointer reaches into `results`, so it is good only while the record lives and its factors
  // stay unchanged.
  return i < results.factors.size() ? &results.factors[i] : nullptr;
}

HtmlCell FactorCell(const PageFactor& f) {
  HtmlCell cell = HeaderCell(FactorLabel(f));
  if (f.pooled) {
    // An html cell brings its own markup, so the label is escaped here, before the tag is added;
    // an ampersand or angle bracket in a factor's name would otherwise reach the page raw.
    cell.html = true;
    cell.text = XmlEscape(cell.text) + " <span class=\"tag\">pooled</span>";
  }
  return cell;
}

// A response table of the analysis: the engine's rows are its factors in
// design order, as the page's factors are.
std::string ResponseTable(const std::string& id, const std::string& caption,
                          const std::vector<LevelResponse>& rows,
                          const std::vector<PageFactor>& factors, int significant) {
  // The level values of all rows go into one list, so that the level columns and the delta share
  // one count of decimals. With 5 significant digits and a largest value of 12.3, ColumnDecimals
  // gives 5 - 2 = 3. A `significant` of 0 means a fixed 3 decimals instead.
  std::vector<std::optional<double>> all;
  for (const LevelResponse& row : rows) all.insert(all.end(), row.levels.begin(), row.levels.end());
  const int decimals = significant == 0 ? 3 : ColumnDecimals(all, significant);
  std::vector<HtmlRow> body;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    const PageFactor& f = factors[i];
    // A factor without a row (none in a record without an analysis) shows dashes.
    if (i >= rows.size() || rows[i].levels.size() < 2) {
      body.push_back({FactorCell(f), NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0),
                      NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0)});
      continue;
    }
    const LevelResponse& row = rows[i];
    body.push_back({FactorCell(f), NumberCell(row.levels[0], decimals),
                    NumberCell(row.levels[1], decimals), NumberCell(row.delta, decimals),
                    NumberCell(row.rank, 0)});
  }
  return HtmlTable(id, "", caption,
                   {{HeaderCell("Factor"), HeaderCell("Level 1"), HeaderCell("Level 2"),
                     HeaderCell("Delta"), HeaderCell("Rank")}},
                   body);
}

// A factor's row against the analysis's test `test` (null when there is
// none: the classic sum of squares `classic` then stands alone).
HtmlRow AnovaFactorRow(const PageFactor& f, const TermTest* test, const AnalysedFactor* classic) {
  // Without a test, the F, p and percent cells read this default-made object, so the row keeps its
  // eight cells and nothing is read through a null pointer.
  static const TermTest kNone{};
  const TermTest& t = test ? *test : kNone;
  std::optional<double> ss;
  if (test) {
    ss = test->ss;
  } else if (classic) {
    ss = classic->ss;
  }
  // The sum of squares stands twice because a two-level factor has one degree of freedom: its mean
  // square is the sum divided by 1, so 12.5 shows as 12.5 in both cells.
  return {FactorCell(f), NumberCell(1, 0), NumberCell(ss, 4), NumberCell(ss, 4),
          NumberCell(t.f_ratio, 2), PValueCell(t.p_value),
          NumberCell(t.percent_raw, 1), NumberCell(t.percent_pure, 1)};
}

// The share of the total sum of squares that `ss` is, in percent.
std::optional<double> RawPercent(std::optional<double> ss, const RunResults& results) {
  const double total = results.anova.total_ss;
  // A total of zero, as when all eight runs have the same S/N ratio, would divide by zero, so
  // there is no share then. Otherwise a sum of 5 in a total of 20 gives 25.
  if (!ss || !std::isfinite(*ss) || !std::isfinite(total) || total <= 0) return std::nullopt;
  return 100 * *ss / total;
}

// The 7 degrees of freedom are the eight runs less one for the mean. The 100 percent is written as
// a constant, not added up from the rows above. Both variance tables end with this row, since
// pooling moves sums of squares into the error and leaves the total alone.
HtmlRow TotalRow(const RunResults& results) {
  return {HeaderCell("Total"), NumberCell(7, 0), NumberCell(results.anova.total_ss, 4),
          NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0),
          NumberCell(100, 1), NumberCell(std::nullopt, 0)};
}

// The note of a block of the analysis in the run's words, as a paragraph.
std::string BlockNote(const ArrayAnalysis* analysis, bool after_pooling) {
  if (!analysis) return "";
  const std::string note = CleanUtf8(ClassicNote(*analysis, after_pooling).value_or(""));
  return note.empty() ? "" : "<p class=\"note\">" + XmlEscape(note) + "</p>\n";
}

std::string BeforePooling(const RunResults& results, const std::vector<PageFactor>& factors) {
  const ArrayAnalysis* analysis = AnalysisOf(results);
  static const VarianceBlock kNone{};
  const VarianceBlock& before = analysis ? analysis->anova.before_pooling : kNone;
  std::vector<HtmlRow> body;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    // Index i ties three lists together: the page's factor, its test in the block and its classic
    // figures have to stand in the same design order.
    body.push_back(
        AnovaFactorRow(factors[i], ClassicFactorTest(before, i), ClassicFactor(results, i)));
  }
  // The degrees of freedom come from the engine's block when there is an analysis, else from the
  // record, while the sum of squares is the record's in both cases. The mean square is taken as
  // the block gives it; working it out here would divide by zero when seven factors use up all 7
  // degrees of freedom.
  const int dof = analysis ? before.error_dof : results.anova.error_dof;
  const std::optional<double> ms = before.error_ms;
  const std::optional<double> ss = results.anova.error_ss;
  body.push_back({HeaderCell("Error"), NumberCell(dof, 0), NumberCell(ss, 4), NumberCell(ms, 4),
                  NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0),
                  NumberCell(RawPercent(ss, results), 1), NumberCell(std::nullopt, 0)});
  body.push_back(TotalRow(results));
  return HtmlTable("anova-before", "", "Before pooling", {AnovaHeadRow()}, body) +
         BlockNote(analysis, false);
}

std::string AfterPooling(const RunResults& results, const std::vector<PageFactor>& factors) {
  const ArrayAnalysis* analysis = AnalysisOf(results);
  static const VarianceBlock kNone{};
  const VarianceBlock& after = analysis ? analysis->anova.after_pooling : kNone;
  const std::optional<PooledError>& pooled_error = results.pooled_error;
  std::vector<HtmlRow> body;
  std::string pooled_names;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    const PageFactor& f = factors[i];
    if (f.pooled) {
      // A pooled factor gets no row of its own; its letter joins the label of the error row, so C
      // and E pooled give "Pooled error (e, C, E)". The index still counts it, which keeps later
      // factors matched to their tests.
      pooled_names += (pooled_names.empty() ? "" : ", ") + f.letter;
      continue;
    }
    body.push_back(AnovaFactorRow(f, ClassicFactorTest(after, i), ClassicFactor(results, i)));
  }
  std::optional<double> ms = after.error_ms;
  // The block's mean square has precedence; the record's pooled error fills in only when the block
  // has none.
  if (!ms && pooled_error) ms = pooled_error->ms;
  const std::string error = pooled_names.empty() ? "Error" : "Pooled error (e, " + pooled_names + ")";
  std::optional<double> ss, dof;
  // The comma keeps both assignments under the one `if`. Without a pooled error both stay empty,
  // and RawPercent then returns an empty share.
  if (pooled_error) ss = pooled_error->ss, dof = pooled_error->dof;
  body.push_back({HeaderCell(error), NumberCell(dof, 0),
                  NumberCell(ss, 4), NumberCell(ms, 4), NumberCell(std::nullopt, 0),
                  NumberCell(std::nullopt, 0), NumberCell(RawPercent(ss, results), 1),
                  NumberCell(after.error_percent_pure, 1)});
  body.push_back(TotalRow(results));
  return HtmlTable("anova-after", "", "After pooling", {AnovaHeadRow()}, body) +
         BlockNote(analysis, true);
}

}  // namespace

std::string ResponseSection(const RunResults& results) {
  static const ArrayAnalysis kNone{};
  const ArrayAnalysis* found = AnalysisOf(results);
  // Without an analysis the tables are read from the empty `kNone`, so ResponseTable still lists
  // each factor, with dashes for its figures.
  const ArrayAnalysis& analysis = found ? *found : kNone;
  const std::vector<PageFactor> factors = ReadPageFactors(results);
  std::string out = "<section id=\"response\">\n<h2>Response tables</h2>\n";
  out += "<p>Level averages before pooling; delta is the larger minus the smaller level value, "
         "rank 1 the largest delta.</p>\n";
  out += ResponseTable("response-sn", "S/N ratio (dB)", analysis.response_sn_db, factors, 0);
  const std::string label = CharacteristicLabel(results);
  out += ResponseTable("response-mean", "Mean of " + label, analysis.response_mean, factors, 5);
  if (analysis.response_std_dev && !analysis.response_std_dev->empty()) {
    out += ResponseTable("response-sd", "Standard deviation of " + label,
                         *analysis.response_std_dev, factors, 4);
  }
  return out + "</section>\n";
}

std::string AnovaSection(const RunResults& results) {
  const std::vector<PageFactor> factors = ReadPageFactors(results);
  std::string out = "<section id=\"anova\">\n<h2>Analysis of variance of the S/N ratio</h2>\n";
  out += "<p>Sums of squares in dB\xC2\xB2; each factor has one degree of freedom. Raw % is the "
         "share of the total sum of squares, pure % deducts the error mean square.</p>\n";
  out += BeforePooling(results, factors);
  if (!RunAborted(results)) out += AfterPooling(results, factors);
  const std::string rule = CleanUtf8(results.pooling_rule.value_or(""));
  if (!rule.empty()) out += "<p class=\"rule\"><strong>Pooling rule.</strong> " + XmlEscape(rule) + "</p>\n";
  return out + "</section>\n";
}

std::string EffectsSection(std::string_view svg) {
  // The plot goes in unescaped, so `svg` has to be finished markup. The caption's literal is split
  // after the plus-minus sign because a hex escape takes in every hex digit that follows: joined,
  // the 1 would become part of it.
  return "<section id=\"effects\">\n<h2>Main effects</h2>\n<figure>\n" + std::string(svg) +
         "<figcaption>Average S/N ratio at each level of every control factor; the bars show "
         "\xC2\xB1" "1 standard deviation of a level average, the dashed line the overall mean. "
         "Pooled factors are grey.</figcaption>\n</figure>\n</section>\n";
}

}  // namespace l8
