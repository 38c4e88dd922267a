// The page's analysis sections: the response tables, the analysis of
// variance before and after pooling, and the main-effects plot.
#include <cmath>

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/page_sections.h"

namespace l8 {
namespace {

// The row for factor `letter` in a list of rows with a letter, or null.
template <typename Row>
const Row* RowOf(const std::vector<Row>& rows, const std::string& letter) {
  for (const Row& row : rows) {
    if (CleanUtf8(row.letter) == letter) return &row;
  }
  return nullptr;
}

HtmlCell FactorCell(const PageFactor& f) {
  HtmlCell cell = HeaderCell(FactorLabel(f));
  if (f.pooled) {
    cell.html = true;
    cell.text = XmlEscape(cell.text) + " <span class=\"tag\">pooled</span>";
  }
  return cell;
}

std::string ResponseTable(const std::string& id, const std::string& caption,
                          const std::vector<ResponseRow>& rows,
                          const std::vector<PageFactor>& factors, int significant) {
  std::vector<std::optional<double>> all;
  for (const ResponseRow& row : rows) {
    for (int l = 0; l < 2; ++l) all.push_back(row.levels[l]);
  }
  const int decimals = significant == 0 ? 3 : ColumnDecimals(all, significant);
  std::vector<HtmlRow> body;
  for (const PageFactor& f : factors) {
    // A factor without a row (none in a run's own record) shows dashes.
    const ResponseRow* row = RowOf(rows, f.letter);
    if (!row) {
      body.push_back({FactorCell(f), NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0),
                      NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0)});
      continue;
    }
    body.push_back({FactorCell(f), NumberCell(row->levels[0], decimals),
                    NumberCell(row->levels[1], decimals), NumberCell(row->delta, decimals),
                    NumberCell(row->rank, 0)});
  }
  return HtmlTable(id, "", caption,
                   {{HeaderCell("Factor"), HeaderCell("Level 1"), HeaderCell("Level 2"),
                     HeaderCell("Delta"), HeaderCell("Rank")}},
                   body);
}

// A factor's row against the companion test `row` (null when there is
// none: the classic sum of squares `classic` then stands alone).
HtmlRow AnovaFactorRow(const PageFactor& f, const FactorTest* row, const AnalysedFactor* classic) {
  static const FactorTest kNone{};
  const FactorTest& test = row ? *row : kNone;
  std::optional<double> ss;
  if (row) {
    ss = row->ss;
  } else if (classic) {
    ss = classic->ss;
  }
  return {FactorCell(f), NumberCell(1, 0), NumberCell(ss, 4), NumberCell(ss, 4),
          NumberCell(test.f_ratio, 2), PValueCell(test.p_value),
          NumberCell(test.percent_raw, 1), NumberCell(test.percent_pure, 1)};
}

// The share of the total sum of squares that `ss` is, in percent.
std::optional<double> RawPercent(std::optional<double> ss, const RunResults& results) {
  const double total = results.anova.total_ss;
  if (!ss || !std::isfinite(*ss) || !std::isfinite(total) || total <= 0) return std::nullopt;
  return 100 * *ss / total;
}

HtmlRow ClassicAnovaHead() {
  return {HeaderCell("Source"), HeaderCell("DF"), HeaderCell("SS"), HeaderCell("MS"),
          HeaderCell("F"), HeaderCell("p"), HeaderCell("Raw %"), HeaderCell("Pure %")};
}

HtmlRow TotalRow(const RunResults& results) {
  return {HeaderCell("Total"), NumberCell(7, 0), NumberCell(results.anova.total_ss, 4),
          NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0),
          NumberCell(100, 1), NumberCell(std::nullopt, 0)};
}

std::string BeforePooling(const RunResults& results, const std::vector<PageFactor>& factors) {
  const CompanionStatistics* statistics = StatisticsOf(results);
  static const ErrorAnalysis kNone{};
  const ErrorAnalysis& before = statistics ? statistics->before_pooling : kNone;
  std::vector<HtmlRow> body;
  for (const PageFactor& f : factors) {
    body.push_back(AnovaFactorRow(f, RowOf(before.factors, f.letter),
                                  RowOf(results.factors, f.letter)));
  }
  const int dof = statistics ? before.error_dof : results.anova.error_dof;
  const std::optional<double> ms = before.error_ms;
  const std::optional<double> ss = results.anova.error_ss;
  body.push_back({HeaderCell("Error"), NumberCell(dof, 0), NumberCell(ss, 4), NumberCell(ms, 4),
                  NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0),
                  NumberCell(RawPercent(ss, results), 1), NumberCell(std::nullopt, 0)});
  body.push_back(TotalRow(results));
  std::string out = HtmlTable("anova-before", "", "Before pooling", {ClassicAnovaHead()}, body);
  if (const std::string note = CleanUtf8(before.note.value_or("")); !note.empty()) {
    out += "<p class=\"note\">" + XmlEscape(note) + "</p>\n";
  }
  return out;
}

std::string AfterPooling(const RunResults& results, const std::vector<PageFactor>& factors) {
  const CompanionStatistics* statistics = StatisticsOf(results);
  static const ErrorAnalysis kNone{};
  const ErrorAnalysis& after =
      statistics && !statistics->aborted ? statistics->after_pooling : kNone;
  const std::optional<PooledError>& pooled_error = results.pooled_error;
  std::vector<HtmlRow> body;
  for (const PageFactor& f : factors) {
    if (f.pooled) continue;
    body.push_back(AnovaFactorRow(f, RowOf(after.factors, f.letter),
                                  RowOf(results.factors, f.letter)));
  }
  std::string pooled_names;
  for (const PageFactor& f : factors) {
    if (f.pooled) pooled_names += (pooled_names.empty() ? "" : ", ") + f.letter;
  }
  std::optional<double> ms = after.error_ms;
  if (!ms && pooled_error) ms = pooled_error->ms;
  const std::string error = pooled_names.empty() ? "Error" : "Pooled error (e, " + pooled_names + ")";
  std::optional<double> ss, dof;
  if (pooled_error) ss = pooled_error->ss, dof = pooled_error->dof;
  body.push_back({HeaderCell(error), NumberCell(dof, 0),
                  NumberCell(ss, 4), NumberCell(ms, 4), NumberCell(std::nullopt, 0),
                  NumberCell(std::nullopt, 0), NumberCell(RawPercent(ss, results), 1),
                  NumberCell(after.error_percent_pure, 1)});
  body.push_back(TotalRow(results));
  std::string out = HtmlTable("anova-after", "", "After pooling", {ClassicAnovaHead()}, body);
  if (const std::string note = CleanUtf8(after.note.value_or("")); !note.empty()) {
    out += "<p class=\"note\">" + XmlEscape(note) + "</p>\n";
  }
  return out;
}

}  // namespace

std::string ResponseSection(const RunResults& results) {
  static const CompanionStatistics kNone{};
  const CompanionStatistics* found = StatisticsOf(results);
  const CompanionStatistics& statistics = found ? *found : kNone;
  const std::vector<PageFactor> factors = ReadPageFactors(results);
  std::string out = "<section id=\"response\">\n<h2>Response tables</h2>\n";
  out += "<p>Level averages before pooling; delta is the larger minus the smaller level value, "
         "rank 1 the largest delta.</p>\n";
  out += ResponseTable("response-sn", "S/N ratio (dB)", statistics.response_sn_db, factors, 0);
  const std::string label = CharacteristicLabel(results);
  out += ResponseTable("response-mean", "Mean of " + label, statistics.response_mean, factors, 5);
  if (statistics.response_std_dev && !statistics.response_std_dev->empty()) {
    out += ResponseTable("response-sd", "Standard deviation of " + label,
                         *statistics.response_std_dev, factors, 4);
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
  return "<section id=\"effects\">\n<h2>Main effects</h2>\n<figure>\n" + std::string(svg) +
         "<figcaption>Average S/N ratio at each level of every control factor; the bars show "
         "\xC2\xB1" "1 standard deviation of a level average, the dashed line the overall mean. "
         "Pooled factors are grey.</figcaption>\n</figure>\n</section>\n";
}

}  // namespace l8
