// The page's analysis sections: the response tables, the analysis of
// variance before and after pooling, and the main-effects plot.
#include <cmath>

#include "base/fixed_decimals.h"
#include "results/json_fields.h"
#include "base/text_encoding.h"
#include "page/page_sections.h"

namespace l8 {
namespace {

using Json = nlohmann::json;

// The document's row for factor `letter` in a list of rows with "letter".
const Json& RowOf(const Json& rows, const std::string& letter) {
  for (std::size_t i = 0; i < Count(rows); ++i) {
    if (TextOf(Field(Element(rows, i), "letter")) == letter) return Element(rows, i);
  }
  return Field(rows, "no such member");
}

HtmlCell FactorCell(const PageFactor& f) {
  HtmlCell cell = HeaderCell(FactorLabel(f));
  if (f.pooled) {
    cell.html = true;
    cell.text = XmlEscape(cell.text) + " <span class=\"tag\">pooled</span>";
  }
  return cell;
}

std::string ResponseTable(const std::string& id, const std::string& caption, const Json& rows,
                          const std::vector<PageFactor>& factors, int significant) {
  std::vector<std::optional<double>> all;
  for (std::size_t i = 0; i < Count(rows); ++i) {
    for (int l = 0; l < 2; ++l) all.push_back(NumberOf(Element(Field(Element(rows, i), "levels"), l)));
  }
  const int decimals = significant == 0 ? 3 : ColumnDecimals(all, significant);
  std::vector<HtmlRow> body;
  for (const PageFactor& f : factors) {
    const Json& row = RowOf(rows, f.letter);
    body.push_back({FactorCell(f), NumberCell(NumberOf(Element(Field(row, "levels"), 0)), decimals),
                    NumberCell(NumberOf(Element(Field(row, "levels"), 1)), decimals),
                    NumberCell(NumberOf(Field(row, "delta")), decimals),
                    NumberCell(NumberOf(Field(row, "rank")), 0)});
  }
  return HtmlTable(id, "", caption,
                   {{HeaderCell("Factor"), HeaderCell("Level 1"), HeaderCell("Level 2"),
                     HeaderCell("Delta"), HeaderCell("Rank")}},
                   body);
}

// p-values below 0.0001 read "< 0.0001"; the rest with 4 decimals.
HtmlCell PValueCell(const Json& value) {
  const std::optional<double> p = NumberOf(value);
  if (p && *p < 0.00005) {
    HtmlCell cell = TextCell("< 0.0001");
    cell.number = true;
    return cell;
  }
  return NumberCell(p, 4);
}

HtmlRow AnovaFactorRow(const PageFactor& f, const Json& row, const Json& classic) {
  std::optional<double> ss = NumberOf(Field(row, "ss"));
  if (!ss) ss = NumberOf(Field(classic, "ss"));
  return {FactorCell(f), NumberCell(1, 0), NumberCell(ss, 4), NumberCell(ss, 4),
          NumberCell(NumberOf(Field(row, "f_ratio")), 2), PValueCell(Field(row, "p_value")),
          NumberCell(NumberOf(Field(row, "percent_raw")), 1),
          NumberCell(NumberOf(Field(row, "percent_pure")), 1)};
}

// The share of the total sum of squares that `ss` is, in percent.
std::optional<double> RawPercent(std::optional<double> ss, const Json& results) {
  const std::optional<double> total = NumberOf(Field(Field(results, "anova"), "total_ss"));
  if (!ss || !total || *total <= 0) return std::nullopt;
  return 100 * *ss / *total;
}

HtmlRow AnovaHead() {
  return {HeaderCell("Source"), HeaderCell("DF"), HeaderCell("SS"), HeaderCell("MS"),
          HeaderCell("F"), HeaderCell("p"), HeaderCell("Raw %"), HeaderCell("Pure %")};
}

HtmlRow TotalRow(const Json& results) {
  return {HeaderCell("Total"), NumberCell(7, 0),
          NumberCell(NumberOf(Field(Field(results, "anova"), "total_ss")), 4),
          NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0),
          NumberCell(100, 1), NumberCell(std::nullopt, 0)};
}

std::string BeforePooling(const Json& results, const std::vector<PageFactor>& factors) {
  const Json& before = Field(Field(results, "statistics"), "before_pooling");
  const Json& anova = Field(results, "anova");
  std::vector<HtmlRow> body;
  for (const PageFactor& f : factors) {
    body.push_back(AnovaFactorRow(f, RowOf(Field(before, "factors"), f.letter),
                                  RowOf(Field(results, "factors"), f.letter)));
  }
  std::optional<double> dof = NumberOf(Field(before, "error_dof"));
  if (!dof) dof = NumberOf(Field(anova, "error_dof"));
  std::optional<double> ms = NumberOf(Field(before, "error_ms"));
  const std::optional<double> ss = NumberOf(Field(anova, "error_ss"));
  body.push_back({HeaderCell("Error"), NumberCell(dof, 0), NumberCell(ss, 4), NumberCell(ms, 4),
                  NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0),
                  NumberCell(RawPercent(ss, results), 1), NumberCell(std::nullopt, 0)});
  body.push_back(TotalRow(results));
  std::string out = HtmlTable("anova-before", "", "Before pooling", {AnovaHead()}, body);
  if (!TextOf(Field(before, "note")).empty()) {
    out += "<p class=\"note\">" + XmlEscape(TextOf(Field(before, "note"))) + "</p>\n";
  }
  return out;
}

std::string AfterPooling(const Json& results, const std::vector<PageFactor>& factors) {
  const Json& after = Field(Field(results, "statistics"), "after_pooling");
  const Json& pooled_error = Field(results, "pooled_error");
  std::vector<HtmlRow> body;
  for (const PageFactor& f : factors) {
    if (f.pooled) continue;
    body.push_back(AnovaFactorRow(f, RowOf(Field(after, "factors"), f.letter),
                                  RowOf(Field(results, "factors"), f.letter)));
  }
  std::string pooled_names;
  for (const PageFactor& f : factors) {
    if (f.pooled) pooled_names += (pooled_names.empty() ? "" : ", ") + f.letter;
  }
  std::optional<double> ms = NumberOf(Field(after, "error_ms"));
  if (!ms) ms = NumberOf(Field(pooled_error, "ms"));
  const std::string error = pooled_names.empty() ? "Error" : "Pooled error (e, " + pooled_names + ")";
  const std::optional<double> ss = NumberOf(Field(pooled_error, "ss"));
  body.push_back({HeaderCell(error), NumberCell(NumberOf(Field(pooled_error, "dof")), 0),
                  NumberCell(ss, 4), NumberCell(ms, 4), NumberCell(std::nullopt, 0),
                  NumberCell(std::nullopt, 0), NumberCell(RawPercent(ss, results), 1),
                  NumberCell(NumberOf(Field(after, "error_percent_pure")), 1)});
  body.push_back(TotalRow(results));
  std::string out = HtmlTable("anova-after", "", "After pooling", {AnovaHead()}, body);
  if (!TextOf(Field(after, "note")).empty()) {
    out += "<p class=\"note\">" + XmlEscape(TextOf(Field(after, "note"))) + "</p>\n";
  }
  return out;
}

}  // namespace

std::string ResponseSection(const Json& results) {
  const Json& response = Field(Field(results, "statistics"), "response");
  const std::vector<PageFactor> factors = ReadPageFactors(results);
  std::string out = "<section id=\"response\">\n<h2>Response tables</h2>\n";
  out += "<p>Level averages before pooling; delta is the larger minus the smaller level value, "
         "rank 1 the largest delta.</p>\n";
  out += ResponseTable("response-sn", "S/N ratio (dB)", Field(response, "sn_db"), factors, 0);
  const std::string label = CharacteristicLabel(results);
  out += ResponseTable("response-mean", "Mean of " + label, Field(response, "mean"), factors, 5);
  if (Count(Field(response, "std_dev")) > 0) {
    out += ResponseTable("response-sd", "Standard deviation of " + label,
                         Field(response, "std_dev"), factors, 4);
  }
  return out + "</section>\n";
}

std::string AnovaSection(const Json& results) {
  const std::vector<PageFactor> factors = ReadPageFactors(results);
  std::string out = "<section id=\"anova\">\n<h2>Analysis of variance of the S/N ratio</h2>\n";
  out += "<p>Sums of squares in dB\xC2\xB2; each factor has one degree of freedom. Raw % is the "
         "share of the total sum of squares, pure % deducts the error mean square.</p>\n";
  out += BeforePooling(results, factors);
  if (!RunAborted(results)) out += AfterPooling(results, factors);
  const std::string rule = TextOf(Field(results, "pooling_rule"));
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
