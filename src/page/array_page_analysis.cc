// The page's analysis sections: the response tables of eta, the mean and
// the standard deviation, and the analysis of variance before and after
// pooling.
#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/array_page_sections.h"
#include "page/page_sections.h"

namespace l8 {
namespace {

// A response table; `decimals` < 0 takes them from the values (five
// significant digits). The optimum's level of each factor is marked in
// the S/N table.
std::string ResponseTable(const ArrayPageInput& in, const std::string& id,
                          const std::string& caption, const std::vector<LevelResponse>& rows,
                          int decimals, bool mark_optimum) {
  // The widest factor sets the number of level columns for the whole table, so head and body rows
  // all hold most + 3 cells.
  const std::size_t most = MostLevels(in.experiment);
  // One count of decimals is derived from the level averages of all the factors together, so the
  // columns line up. The deltas are shown with the same count but take no part in choosing it.
  if (decimals < 0) {
    std::vector<std::optional<double>> all;
    for (const LevelResponse& row : rows)
      all.insert(all.end(), row.levels.begin(), row.levels.end());
    decimals = ColumnDecimals(all, 5);
  }
  HtmlRow head = {HeaderCell("Factor")};
  for (std::size_t j = 1; j <= most; ++j) head.push_back(HeaderCell("Level " + std::to_string(j)));
  head.push_back(HeaderCell("Delta"));
  head.push_back(HeaderCell("Rank"));
  std::vector<HtmlRow> body;
  const std::vector<int>& optimum = in.analysis.optimum.levels;
  // Stops at the shorter of the two lists, because the row's label is looked up in the experiment
  // by the same index f.
  for (std::size_t f = 0; f < rows.size() && f < in.experiment.factors.size(); ++f) {
    HtmlRow row = {ArrayFactorCell(in, static_cast<int>(f))};
    for (std::size_t j = 0; j < most; ++j) {
      // A factor with fewer levels than the widest gets blank cells, not undefined values: with
      // most = 4, a two-level factor shows two numbers and two empty cells.
      HtmlCell cell =
          j < rows[f].levels.size() ? NumberCell(rows[f].levels[j], decimals) : TextCell("");
      // Optimum levels count from 1 and j from 0, so optimum[f] = 2 marks the cell at j = 1. The
      // size test leaves a factor without an optimum entry unmarked.
      if (mark_optimum && f < optimum.size() && optimum[f] == static_cast<int>(j + 1)) {
        cell.css_class = "optimum";
      }
      row.push_back(cell);
    }
    row.push_back(NumberCell(rows[f].delta, decimals));
    row.push_back(NumberCell(rows[f].rank, 0));
    body.push_back(row);
  }
  return HtmlTable(id, "", caption, {head}, body);
}

// Compares the factor indices in order, so an interaction is found only if both sides hold its
// lower index first, as InteractionTerm makes it.
bool PooledIn(const VarianceAnalysis& anova, const Term& term) {
  for (const Term& pooled : anova.pooled) {
    if (pooled == term) return true;
  }
  return false;
}

// The header cell of a term: the factor's label for a main effect, the
// term itself ("A*B") for an interaction; tagged when `anova` pooled it.
HtmlCell TermCell(const ArrayPageInput& in, const VarianceAnalysis& anova, const Term& term) {
  // A main effect's index is checked by at(), which throws when out of range; an interaction goes
  // through TermText, which requires the term to belong to the experiment.
  const std::string text = IsInteraction(term)
                               ? CleanUtf8(TermText(term, in.experiment))
                               : ArrayFactorLabel(in.experiment.factors.at(
                                     static_cast<std::size_t>(term.factors.at(0))));
  HtmlCell cell = HeaderCell(text);
  // The label must be escaped before the tag is joined to it: escaping afterwards would show the
  // span as text, and not escaping would let a label's own "<" act as markup once html is set.
  if (PooledIn(anova, term)) {
    cell.html = true;
    cell.text = XmlEscape(cell.text) + " <span class=\"tag\">pooled</span>";
  }
  return cell;
}

// Builds one row per term, then the error and the total. Each row has eight cells, with
// std::nullopt holding the place of a figure that does not apply, such as the F ratio of the
// error; a new column needs a cell in all three kinds of row.
std::string BlockTable(const ArrayPageInput& in, const VarianceAnalysis& anova,
                       const std::string& id, const std::string& caption,
                       const VarianceBlock& block, const std::string& error_name) {
  std::vector<HtmlRow> body;
  for (const TermTest& test : block.terms) {
    body.push_back({TermCell(in, anova, test.term), NumberCell(test.dof, 0), NumberCell(test.ss, 4),
                    NumberCell(test.ms, 4), NumberCell(test.f_ratio, 2), PValueCell(test.p_value),
                    NumberCell(test.percent_raw, 1), NumberCell(test.percent_pure, 1)});
  }
  // Left undefined when the total is zero, which avoids dividing by it. With error_ss = 5 and
  // total_ss = 40 the share is 12.5.
  std::optional<double> error_raw;
  if (anova.total_ss > 0) error_raw = 100 * block.error_ss / anova.total_ss;
  body.push_back({HeaderCell(error_name), NumberCell(block.error_dof, 0),
                  NumberCell(block.error_ss, 4), NumberCell(block.error_ms, 4),
                  NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0),
                  NumberCell(error_raw, 1), NumberCell(block.error_percent_pure, 1)});
  // Follows the same condition as the error's share, so the total claims 100 % only where shares
  // could be formed.
  std::optional<double> hundred;
  if (anova.total_ss > 0) hundred = 100;
  body.push_back({HeaderCell("Total"), NumberCell(anova.total_dof, 0),
                  NumberCell(anova.total_ss, 4), NumberCell(std::nullopt, 0),
                  NumberCell(std::nullopt, 0), NumberCell(std::nullopt, 0), NumberCell(hundred, 1),
                  NumberCell(std::nullopt, 0)});
  return HtmlTable(id, "", caption, {AnovaHeadRow()}, body) + NoteParagraph(block.note);
}

}  // namespace

std::string ArrayResponseSection(const ArrayPageInput& in) {
  const ArrayAnalysis& analysis = in.analysis;
  const std::string label = ArrayCharacteristicLabel(in.source);
  std::string out = "<section id=\"response\">\n<h2>Response tables</h2>\n";
  out +=
      "<p>Level averages; delta is the largest minus the smallest level average, rank 1 the "
      "largest delta. The optimum's levels are in bold.</p>\n";
  // Only this table marks the optimum, and its decimals are fixed at 3; the tables below pass -1,
  // so each derives its own count from its values.
  out += ResponseTable(in, "response-sn",
                       EtaIsRunMean(analysis) ? "Run mean (\xCE\xB7)" : "S/N ratio (dB)",
                       analysis.response_sn_db, 3, true);
  out += ResponseTable(in, "response-mean", "Mean of " + label, analysis.response_mean, -1, false);
  // The standard deviations are optional; without them the section simply ends after the table of
  // means.
  if (analysis.response_std_dev) {
    out += ResponseTable(in, "response-sd", "Standard deviation of " + label,
                         *analysis.response_std_dev, -1, false);
  }
  return out + "</section>\n";
}

namespace {

// The reasons the rule gives for the pooled terms, one item each.
std::string ReasonsList(const ArrayPageInput& in, const VarianceAnalysis& anova) {
  // Avoids an empty list element when the rule gave no reasons.
  if (anova.after_pooling.pooled_because.empty()) return "";
  std::string out = "<ul class=\"pooled-because\">\n";
  for (const PoolingReason& reason : anova.after_pooling.pooled_because) {
    out += "<li><strong>" + XmlEscape(CleanUtf8(TermText(reason.term, in.experiment))) +
           "</strong>: " + XmlEscape(CleanUtf8(reason.reason)) + "</li>\n";
  }
  return out + "</ul>\n";
}

// One analysis of variance: what it was made on, before and after pooling,
// the rule and its reasons. `prefix` starts the tables' ids.
std::string AnovaTables(const ArrayPageInput& in, const VarianceAnalysis& anova,
                        const std::string& prefix) {
  std::string out;
  // The total degrees of freedom are one less than the number of values analysed, so total_dof =
  // 15 is reported as 16 readings.
  if (anova.readings) {
    out += "<p class=\"note\">Made on the " + std::to_string(anova.total_dof + 1) +
           " readings: the replicates give the error their own degrees of freedom.</p>\n";
  }
  out += NoteParagraph(anova.note);
  // Both tables tag terms by anova.pooled rather than by their own block, so a term pooled later
  // is already marked in the table before pooling.
  out += BlockTable(in, anova, prefix + "-before", "Before pooling", anova.before_pooling, "Error");
  // Names the pooled terms for both the error row and the rule's sentence. It is still unescaped:
  // BlockTable passes it to HeaderCell as plain text, while the paragraph below escapes it itself.
  const std::string pooled = ArrayTermsText(in.experiment, anova.pooled);
  out += BlockTable(in, anova, prefix + "-after", "After pooling", anova.after_pooling,
                    pooled.empty() ? "Error" : "Pooled error (e, " + pooled + ")");
  out += "<p class=\"rule\"><strong>Pooling.</strong> Rule " +
         XmlEscape(CleanUtf8(PoolingRuleText(in.analysis.options.pooling, in.experiment))) + ": " +
         (pooled.empty() ? std::string("nothing pooled")
                         : XmlEscape(pooled) + " pooled into the error") +
         ".</p>\n";
  return out + ReasonsList(in, anova);
}

}  // namespace

std::string ArrayAnovaSection(const ArrayPageInput& in) {
  std::string out = "<section id=\"anova\">\n<h2>Analysis of variance of " +
                    std::string(EtaIsRunMean(in.analysis) ? "the run means" : "the S/N ratio") +
                    "</h2>\n";
  out +=
      "<p>Raw % is the share of the total sum of squares; pure % deducts the error mean square "
      "for each degree of freedom. p is the chance of an F ratio this large from the error "
      "alone.</p>\n";
  // The prefix gives the tables the ids "anova-before" and "anova-after", distinct from the
  // section's own id and from those of the means' analysis.
  return out + AnovaTables(in, in.analysis.anova, "anova") + "</section>\n";
}

std::string ArrayAnovaMeanSection(const ArrayPageInput& in) {
  // When eta is the run mean, the section above already analyses the run means; the empty string
  // makes this one vanish from the page.
  if (EtaIsRunMean(in.analysis)) return "";
  return "<section id=\"anova-mean\">\n<h2>Analysis of variance of the mean</h2>\n" +
         AnovaTables(in, in.analysis.anova_mean, "anova-mean") + "</section>\n";
}

}  // namespace l8
