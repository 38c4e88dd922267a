// The page's factors and runs: the control and noise factors with their
// level names and columns, and the eight runs with their levels, the
// observations and the S/N ratio.
#include <algorithm>
#include <utility>

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/page_sections.h"

namespace l8 {
namespace {

constexpr int kL8Columns = 7;
constexpr std::size_t kClassicInlineObservations = 6;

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

// Level name `l` of a noise factor, "" past its last level.
std::string NoiseLevel(const NoiseFactor& n, std::size_t l) {
  return l < n.levels.size() ? CleanUtf8(n.levels[l]) : "";
}

std::string NoiseTable(const std::vector<NoiseFactor>& noise) {
  if (noise.empty()) return "<p>No noise factors.</p>\n";
  std::vector<HtmlRow> body;
  for (const NoiseFactor& n : noise) {
    HtmlRow row = {HeaderCell(CleanUtf8(n.name)), NumberCell(n.column, 0)};
    for (std::size_t l = 0; l < 3; ++l) row.push_back(TextCell(NoiseLevel(n, l)));
    body.push_back(row);
  }
  return HtmlTable("noise-factors", "", "Noise factors",
                   {{HeaderCell("Name"), HeaderCell("Column"), HeaderCell("Level 1"),
                     HeaderCell("Level 2"), HeaderCell("Level 3")}},
                   body);
}

// The header of L8 column c (1 to 7): the letter of its control factor, the
// name of a noise factor placed there, or nothing.
std::string ColumnHead(const RunResults& results, int c, const std::vector<PageFactor>& factors) {
  for (const PageFactor& f : factors) {
    if (f.column == c) return f.letter;
  }
  for (const NoiseFactor& n : results.experiment.noise_factors) {
    if (n.column == c) return "noise";
  }
  return "";
}

// One count of decimals per observation column: enough for every value of
// the column as the document holds it (at most 6).
std::vector<int> ObservationDecimals(const std::vector<ResultsRunRow>& runs, std::size_t nobs) {
  std::vector<int> decimals(nobs, 0);
  for (const ResultsRunRow& run : runs) {
    for (std::size_t k = 0; k < run.observations.size() && k < nobs; ++k) {
      decimals[k] = std::min(6, std::max(decimals[k], ShortestDecimals(run.observations[k])));
    }
  }
  return decimals;
}

// The largest count of observations of a run.
std::size_t ObservationCount(const std::vector<ResultsRunRow>& runs) {
  std::size_t nobs = 0;
  for (const ResultsRunRow& run : runs) nobs = std::max(nobs, run.observations.size());
  return nobs;
}

// The noise conditions in the order of the experimenter's log, the first
// noise factor's level changing slowest and the last one's fastest: each the
// level names of one condition, one per noise factor. Empty without noise
// factors.
std::vector<std::vector<std::string>> NoiseConditions(const std::vector<NoiseFactor>& noise) {
  std::vector<std::vector<std::string>> conditions;
  if (noise.empty()) return conditions;
  conditions.push_back({});
  for (const NoiseFactor& n : noise) {
    std::vector<std::vector<std::string>> longer;
    for (const std::vector<std::string>& condition : conditions) {
      for (const std::string& level : n.levels) {
        longer.push_back(condition);
        longer.back().push_back(CleanUtf8(level));
      }
    }
    conditions = std::move(longer);
  }
  return conditions;
}

// The noise conditions that head the observation columns: those of the
// experiment when there is one per observation, else none (the count of
// observations is not tied to the count of conditions).
std::vector<std::vector<std::string>> ColumnConditions(const RunResults& results,
                                                       std::size_t nobs) {
  auto conditions = NoiseConditions(results.experiment.noise_factors);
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
std::string NoiseNote(const RunResults& results, std::size_t nobs) {
  const std::vector<NoiseFactor>& noise = results.experiment.noise_factors;
  const std::size_t count = NoiseConditions(noise).size();
  if (count == 0) return "";
  if (count != nobs) {
    return "<p class=\"note\">The runs have " + std::to_string(nobs) + " observations each, " +
           "but the noise factors make " + std::to_string(count) + " conditions, so the " +
           "observations are not matched to noise conditions.</p>\n";
  }
  std::vector<std::string> names;
  for (const NoiseFactor& n : noise) names.push_back(CleanUtf8(n.name));
  const std::string multiplier = count > 9 ? "100" : "10";
  return "<p class=\"note\">Each observation column is headed by its noise condition: the " +
         std::string(names.size() > 1 ? "levels of " : "level of ") + XmlEscape(NameList(names)) +
         (names.size() > 1 ? ", top to bottom" : "") + ". Observation k of run r is row " +
         multiplier + "r + k of the experimenter's log.</p>\n";
}

HtmlCell RunCell(const ResultsRunRow& run) { return HeaderCell(std::to_string(run.run)); }

std::string ObservationsHead(const RunResults& results) {
  const std::string units = CleanUtf8(results.experiment.units);
  return units.empty() ? "Observations" : "Observations (" + units + ")";
}

void AddObservations(const ResultsRunRow& run, const std::vector<int>& decimals, HtmlRow* row) {
  for (std::size_t k = 0; k < decimals.size(); ++k) {
    row->push_back(NumberCell(k < run.observations.size() ? std::optional<double>(run.observations[k])
                                                          : std::nullopt,
                              decimals[k]));
  }
}

// The runs table: levels by L8 column, the first `nobs` observations, S/N.
std::string RunsTable(const RunResults& results, std::size_t nobs) {
  const std::vector<ResultsRunRow>& runs = results.runs;
  const std::vector<PageFactor> factors = ReadPageFactors(results);
  const std::vector<int> decimals = ObservationDecimals(runs, nobs);
  HtmlRow top = {HeaderCell("Run", 1, 2), HeaderCell("Level by L8 column", kL8Columns)};
  if (nobs > 0) top.push_back(HeaderCell(ObservationsHead(results), static_cast<int>(nobs)));
  // The run means, when the record has runs, with one decimal more than
  // the observations show.
  const bool means = !runs.empty();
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
  for (const ResultsRunRow& run : runs) {
    HtmlRow row = {RunCell(run)};
    for (int c = 0; c < kL8Columns; ++c) row.push_back(NumberCell(run.columns[c], 0));
    AddObservations(run, decimals, &row);
    if (means) row.push_back(NumberCell(run.mean, mean_decimals));
    HtmlCell sn = NumberCell(run.sn_db, 3);
    sn.css_class = "sn";
    row.push_back(sn);
    body.push_back(row);
  }
  return HtmlTable("runs-table", "", "The eight runs of the L8 array", {top, second}, body);
}

std::string ObservationsTable(const RunResults& results, std::size_t nobs) {
  const std::vector<ResultsRunRow>& runs = results.runs;
  const std::vector<int> decimals = ObservationDecimals(runs, nobs);
  HtmlRow top = {HeaderCell("Run", 1, 2), HeaderCell(ObservationsHead(results), static_cast<int>(nobs))};
  HtmlRow second;
  const auto conditions = ColumnConditions(results, nobs);
  for (std::size_t k = 1; k <= nobs; ++k) second.push_back(ObservationHead(k, conditions));
  std::vector<HtmlRow> body;
  for (const ResultsRunRow& run : runs) {
    HtmlRow row = {RunCell(run)};
    AddObservations(run, decimals, &row);
    body.push_back(row);
  }
  return HtmlTable("observations-table", "", "Observations by run", {top, second}, body);
}

}  // namespace

std::string FactorsSection(const RunResults& results) {
  return "<section id=\"factors\">\n<h2>Factors</h2>\n" + ControlTable(ReadPageFactors(results)) +
         NoiseTable(results.experiment.noise_factors) + "</section>\n";
}

std::string RunsSection(const RunResults& results) {
  const std::size_t nobs = ObservationCount(results.runs);
  // A few observations stand in the runs table; many get a table of their
  // own, so that neither grows wider than a printed page.
  const bool inline_observations = nobs <= kClassicInlineObservations;
  std::string out = "<section id=\"runs\">\n<h2>Runs</h2>\n" +
                    RunsTable(results, inline_observations ? nobs : 0);
  if (!inline_observations) out += ObservationsTable(results, nobs);
  return out + NoiseNote(results, nobs) + "</section>\n";
}

}  // namespace l8
