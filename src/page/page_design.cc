// The page's factors and runs: the control and noise factors with their
// level names and columns, and the eight runs with their levels, the
// observations and the S/N ratio.
#include <algorithm>
#include <utility>

#include "base/fixed_decimals.h"
#include "results/json_fields.h"
#include "base/text_encoding.h"
#include "page/page_sections.h"

namespace l8 {
namespace {

using Json = nlohmann::json;

constexpr int kL8Columns = 7;
constexpr std::size_t kInlineObservations = 6;

std::string ControlTable(const std::vector<PageFactor>& factors) {
  std::vector<HtmlRow> body;
  for (const PageFactor& f : factors) {
    HtmlCell column = NumberCell(f.column, 0);
    body.push_back({HeaderCell(f.letter), TextCell(f.name), column, TextCell(f.level_names[0]),
                    TextCell(f.level_names[1])});
  }
  return HtmlTable("control-factors", "", "Control factors",
                   {{HeaderCell("Factor"), HeaderCell("Name"), HeaderCell("Column"),
                     HeaderCell("Level 1"), HeaderCell("Level 2")}},
                   body);
}

std::string NoiseTable(const Json& noise) {
  if (Count(noise) == 0) return "<p>No noise factors.</p>\n";
  std::vector<HtmlRow> body;
  for (std::size_t i = 0; i < Count(noise); ++i) {
    const Json& n = Element(noise, i);
    HtmlRow row = {HeaderCell(TextOf(Field(n, "name"))),
                   NumberCell(NumberOf(Field(n, "column")), 0)};
    for (int l = 0; l < 3; ++l) row.push_back(TextCell(TextOf(Element(Field(n, "levels"), l))));
    body.push_back(row);
  }
  return HtmlTable("noise-factors", "", "Noise factors",
                   {{HeaderCell("Name"), HeaderCell("Column"), HeaderCell("Level 1"),
                     HeaderCell("Level 2"), HeaderCell("Level 3")}},
                   body);
}

// The header of L8 column c (1 to 7): the letter of its control factor, the
// name of a noise factor placed there, or nothing.
std::string ColumnHead(const Json& results, int c, const std::vector<PageFactor>& factors) {
  for (const PageFactor& f : factors) {
    if (f.column == c) return f.letter;
  }
  const Json& noise = Field(Field(results, "experiment"), "noise_factors");
  for (std::size_t i = 0; i < Count(noise); ++i) {
    if (WholeOf(Field(Element(noise, i), "column")) == c) return "noise";
  }
  return "";
}

// One count of decimals per observation column: enough for every value of
// the column as the document holds it (at most 6).
std::vector<int> ObservationDecimals(const Json& runs, std::size_t nobs) {
  std::vector<int> decimals(nobs, 0);
  for (std::size_t r = 0; r < Count(runs); ++r) {
    const Json& obs = Field(Element(runs, r), "observations");
    for (std::size_t k = 0; k < Count(obs) && k < nobs; ++k) {
      if (const auto v = NumberOf(Element(obs, k))) {
        decimals[k] = std::min(6, std::max(decimals[k], ShortestDecimals(*v)));
      }
    }
  }
  return decimals;
}

// The largest count of observations of a run.
std::size_t ObservationCount(const Json& runs) {
  std::size_t nobs = 0;
  for (std::size_t r = 0; r < Count(runs); ++r) {
    nobs = std::max(nobs, Count(Field(Element(runs, r), "observations")));
  }
  return nobs;
}

// The noise conditions in the order of the experimenter's log, the first
// noise factor's level changing slowest and the last one's fastest: each the
// level names of one condition, one per noise factor. Empty without noise
// factors.
std::vector<std::vector<std::string>> NoiseConditions(const Json& noise) {
  std::vector<std::vector<std::string>> conditions;
  if (Count(noise) == 0) return conditions;
  conditions.push_back({});
  for (std::size_t n = 0; n < Count(noise); ++n) {
    const Json& levels = Field(Element(noise, n), "levels");
    std::vector<std::vector<std::string>> longer;
    for (const std::vector<std::string>& condition : conditions) {
      for (std::size_t l = 0; l < Count(levels); ++l) {
        longer.push_back(condition);
        longer.back().push_back(TextOf(Element(levels, l)));
      }
    }
    conditions = std::move(longer);
  }
  return conditions;
}

// The noise conditions that head the observation columns: those of the
// experiment when there is one per observation, else none (the count of
// observations is not tied to the count of conditions).
std::vector<std::vector<std::string>> ColumnConditions(const Json& results, std::size_t nobs) {
  auto conditions = NoiseConditions(Field(Field(results, "experiment"), "noise_factors"));
  if (conditions.size() != nobs) conditions.clear();
  return conditions;
}

// The header of observation column k (1 up): its number, and under it the
// level names of its noise condition when the columns have conditions.
HtmlCell ObservationHead(std::size_t k, const std::vector<std::vector<std::string>>& conditions) {
  HtmlCell cell = HeaderCell(std::to_string(k));
  if (k > conditions.size()) return cell;
  cell.html = true;
  cell.text += "<span class=\"condition\">";
  for (const std::string& level : conditions[k - 1]) cell.text += "<br>" + XmlEscape(level);
  cell.text += "</span>";
  return cell;
}

// "A", "A and B", "A, B and C".
std::string NameList(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

// The note under the observations that says how they meet the noise
// conditions; empty without noise factors.
std::string NoiseNote(const Json& results, std::size_t nobs) {
  const Json& noise = Field(Field(results, "experiment"), "noise_factors");
  const std::size_t count = NoiseConditions(noise).size();
  if (count == 0) return "";
  if (count != nobs) {
    return "<p class=\"note\">The runs have " + std::to_string(nobs) + " observations each, " +
           "but the noise factors make " + std::to_string(count) + " conditions, so the " +
           "observations are not matched to noise conditions.</p>\n";
  }
  std::vector<std::string> names;
  for (std::size_t n = 0; n < Count(noise); ++n) {
    names.push_back(TextOf(Field(Element(noise, n), "name")));
  }
  const std::string multiplier = count > 9 ? "100" : "10";
  return "<p class=\"note\">Each observation column is headed by its noise condition: the " +
         std::string(names.size() > 1 ? "levels of " : "level of ") + XmlEscape(NameList(names)) +
         (names.size() > 1 ? ", top to bottom" : "") + ". Observation k of run r is row " +
         multiplier + "r + k of the experimenter's log.</p>\n";
}

HtmlCell RunCell(const Json& run, std::size_t r) {
  return HeaderCell(std::to_string(WholeOf(Field(run, "run")).value_or(static_cast<int>(r) + 1)));
}

std::string ObservationsHead(const Json& results) {
  const std::string units = TextOf(Field(Field(results, "experiment"), "units"));
  return units.empty() ? "Observations" : "Observations (" + units + ")";
}

void AddObservations(const Json& run, const std::vector<int>& decimals, HtmlRow* row) {
  for (std::size_t k = 0; k < decimals.size(); ++k) {
    row->push_back(NumberCell(NumberOf(Element(Field(run, "observations"), k)), decimals[k]));
  }
}

// The runs table: levels by L8 column, the first `nobs` observations, S/N.
std::string RunsTable(const Json& results, std::size_t nobs) {
  const Json& runs = Field(results, "runs");
  const std::vector<PageFactor> factors = ReadPageFactors(results);
  const std::vector<int> decimals = ObservationDecimals(runs, nobs);
  HtmlRow top = {HeaderCell("Run", 1, 2), HeaderCell("Level by L8 column", kL8Columns)};
  if (nobs > 0) top.push_back(HeaderCell(ObservationsHead(results), static_cast<int>(nobs)));
  // The run means, when the document has them, with one decimal more than
  // the observations show.
  const bool means = NumberOf(Field(Element(runs, 0), "mean")).has_value();
  int mean_decimals = 0;
  for (int d : ObservationDecimals(runs, ObservationCount(runs))) mean_decimals = std::max(mean_decimals, d);
  mean_decimals = std::min(6, mean_decimals + 1);
  if (means) top.push_back(HeaderCell("Mean", 1, 2));
  top.push_back(HeaderCell("S/N (dB)", 1, 2));
  HtmlRow second;
  for (int c = 1; c <= kL8Columns; ++c) {
    const std::string head = ColumnHead(results, c, factors);
    second.push_back(HeaderCell(std::to_string(c) + (head.empty() ? "" : " " + head)));
  }
  const auto conditions = ColumnConditions(results, nobs);
  for (std::size_t k = 1; k <= nobs; ++k) second.push_back(ObservationHead(k, conditions));
  std::vector<HtmlRow> body;
  for (std::size_t r = 0; r < Count(runs); ++r) {
    const Json& run = Element(runs, r);
    HtmlRow row = {RunCell(run, r)};
    for (int c = 0; c < kL8Columns; ++c) {
      row.push_back(NumberCell(NumberOf(Element(Field(run, "columns"), c)), 0));
    }
    AddObservations(run, decimals, &row);
    if (means) row.push_back(NumberCell(NumberOf(Field(run, "mean")), mean_decimals));
    HtmlCell sn = NumberCell(NumberOf(Field(run, "sn_db")), 3);
    sn.css_class = "sn";
    row.push_back(sn);
    body.push_back(row);
  }
  return HtmlTable("runs-table", "", "The eight runs of the L8 array", {top, second}, body);
}

std::string ObservationsTable(const Json& results, std::size_t nobs) {
  const Json& runs = Field(results, "runs");
  const std::vector<int> decimals = ObservationDecimals(runs, nobs);
  HtmlRow top = {HeaderCell("Run", 1, 2), HeaderCell(ObservationsHead(results), static_cast<int>(nobs))};
  HtmlRow second;
  const auto conditions = ColumnConditions(results, nobs);
  for (std::size_t k = 1; k <= nobs; ++k) second.push_back(ObservationHead(k, conditions));
  std::vector<HtmlRow> body;
  for (std::size_t r = 0; r < Count(runs); ++r) {
    HtmlRow row = {RunCell(Element(runs, r), r)};
    AddObservations(Element(runs, r), decimals, &row);
    body.push_back(row);
  }
  return HtmlTable("observations-table", "", "Observations by run", {top, second}, body);
}

}  // namespace

std::string FactorsSection(const Json& results) {
  return "<section id=\"factors\">\n<h2>Factors</h2>\n" + ControlTable(ReadPageFactors(results)) +
         NoiseTable(Field(Field(results, "experiment"), "noise_factors")) + "</section>\n";
}

std::string RunsSection(const Json& results) {
  const std::size_t nobs = ObservationCount(Field(results, "runs"));
  // A few observations stand in the runs table; many get a table of their
  // own, so that neither grows wider than a printed page.
  const bool inline_observations = nobs <= kInlineObservations;
  std::string out = "<section id=\"runs\">\n<h2>Runs</h2>\n" +
                    RunsTable(results, inline_observations ? nobs : 0);
  if (!inline_observations) out += ObservationsTable(results, nobs);
  return out + NoiseNote(results, nobs) + "</section>\n";
}

}  // namespace l8
