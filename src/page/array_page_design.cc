// The page's factors and runs: each factor with its column and level names,
// and every run of the array with its levels, observations, mean, standard
// deviation and S/N ratio.
#include <algorithm>

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/array_page_sections.h"

namespace l8 {
namespace {

// Up to this many observations stand in the runs table; more get a table of
// their own, so that neither grows wider than a printed page.
constexpr std::size_t kInlineObservations = 6;

std::string FactorTable(const ArrayExperiment& experiment) {
  const std::size_t most = MostLevels(experiment);
  HtmlRow head = {HeaderCell("Factor"), HeaderCell("Name"), HeaderCell("Column"),
                  HeaderCell("Levels")};
  for (std::size_t j = 1; j <= most; ++j) head.push_back(HeaderCell("Level " + std::to_string(j)));
  std::vector<HtmlRow> body;
  for (const ArrayFactor& factor : experiment.factors) {
    HtmlRow row = {HeaderCell(CleanUtf8(factor.letter)), TextCell(CleanUtf8(factor.name)),
                   NumberCell(factor.column, 0),
                   NumberCell(static_cast<double>(factor.level_names.size()), 0)};
    for (std::size_t j = 1; j <= most; ++j) {
      row.push_back(TextCell(ArrayLevelName(factor, static_cast<int>(j))));
    }
    body.push_back(row);
  }
  return HtmlTable("factor-table", "", "Control factors", {head}, body);
}

// One count of decimals per observation column: enough for every value of
// the column as the document holds it (at most 6). The observations are the
// experiment's own runs', NaN for an empty cell.
std::vector<int> ObservationDecimals(const std::vector<ArrayRun>& runs, std::size_t count,
                                     RenderStop* stop) {
  std::vector<int> decimals(count, 0);
  for (const ArrayRun& run : runs) {
    for (std::size_t k = 0; k < run.observations.size() && k < count; ++k) {
      if (CellStopped(stop)) return decimals;
      if (Observed(run.observations[k])) {
        decimals[k] = std::min(6, std::max(decimals[k], ShortestDecimals(run.observations[k])));
      }
    }
  }
  return decimals;
}

std::size_t ObservationCount(const std::vector<ArrayRun>& runs) {
  std::size_t count = 0;
  for (const ArrayRun& run : runs) count = std::max(count, run.observations.size());
  return count;
}

std::string ObservationsHead(const AnalysisSource& source) {
  const std::string units = CleanUtf8(source.units);
  return units.empty() ? "Observations" : "Observations (" + units + ")";
}

// The head of observation column k (0-based): the sheet's column name.
HtmlCell ObservationHead(const ArrayExperiment& experiment, std::size_t k) {
  return HeaderCell(k < experiment.response_names.size() ? CleanUtf8(experiment.response_names[k])
                                                         : "y" + std::to_string(k + 1));
}

// The cells of the first decimals.size() observations of `run`, an en dash
// for an empty cell or one the run does not have.
void AddObservations(const ArrayRun& run, const std::vector<int>& decimals, RenderStop* stop,
                     HtmlRow* row) {
  for (std::size_t k = 0; k < decimals.size(); ++k) {
    if (CellStopped(stop)) return;
    const bool present = k < run.observations.size() && Observed(run.observations[k]);
    row->push_back(NumberCell(present ? std::optional<double>(run.observations[k]) : std::nullopt,
                              decimals[k]));
  }
}

// The runs table: the levels by factor, the first `shown` observations, the
// run's mean and standard deviation, and eta; appended to `out`.
void AppendRunsTable(const ArrayPageInput& in, std::size_t shown, std::string* out) {
  const std::vector<ArrayRunSummary>& runs = in.analysis.runs;
  const std::vector<ArrayRun>& measured = in.experiment.runs;
  const std::vector<ArrayFactor>& factors = in.experiment.factors;
  const std::vector<int> decimals = ObservationDecimals(measured, shown, in.stop);
  int stat_decimals = 0;
  for (int d : ObservationDecimals(measured, ObservationCount(measured), in.stop))
    stat_decimals = std::max(stat_decimals, d);
  stat_decimals = std::min(6, stat_decimals + 1);
  HtmlRow top = {HeaderCell("Run", 1, 2),
                 HeaderCell("Level of factor", static_cast<int>(factors.size()))};
  if (shown > 0) top.push_back(HeaderCell(ObservationsHead(in.source), static_cast<int>(shown)));
  top.push_back(HeaderCell("Mean", 1, 2));
  top.push_back(HeaderCell("Std dev", 1, 2));
  top.push_back(HeaderCell(EtaHead(in.analysis), 1, 2));
  HtmlRow second;
  for (const ArrayFactor& factor : factors) second.push_back(HeaderCell(CleanUtf8(factor.letter)));
  for (std::size_t k = 0; k < shown; ++k) second.push_back(ObservationHead(in.experiment, k));
  const auto row_of = [&](std::size_t r) {
    const ArrayRunSummary& run = runs[r];
    HtmlRow row = {HeaderCell(std::to_string(run.run))};
    for (int level : run.levels) row.push_back(NumberCell(level, 0));
    AddObservations(measured[r], decimals, in.stop, &row);
    row.push_back(NumberCell(run.mean, stat_decimals));
    row.push_back(NumberCell(run.std_dev, stat_decimals));
    HtmlCell sn = NumberCell(run.sn_db, 3);
    sn.css_class = "sn";
    row.push_back(sn);
    return row;
  };
  AppendHtmlTable("runs-table", "", "The " + std::to_string(runs.size()) + " runs", {top, second},
                  runs.size(), row_of, in.stop, out);
}

void AppendObservationsTable(const ArrayPageInput& in, std::size_t count, std::string* out) {
  const std::vector<ArrayRun>& runs = in.experiment.runs;
  const std::vector<int> decimals = ObservationDecimals(runs, count, in.stop);
  HtmlRow top = {HeaderCell("Run", 1, 2),
                 HeaderCell(ObservationsHead(in.source), static_cast<int>(count))};
  HtmlRow second;
  for (std::size_t k = 0; k < count && !CellStopped(in.stop); ++k) {
    second.push_back(ObservationHead(in.experiment, k));
  }
  const auto row_of = [&](std::size_t r) {
    HtmlRow row = {HeaderCell(std::to_string(in.analysis.runs[r].run))};
    AddObservations(runs[r], decimals, in.stop, &row);
    return row;
  };
  AppendHtmlTable("observations-table", "", "Observations by run", {top, second}, runs.size(),
                  row_of, in.stop, out);
}

}  // namespace

std::string ArrayFactorsSection(const ArrayPageInput& in) {
  return "<section id=\"factors\">\n<h2>Factors</h2>\n" + FactorTable(in.experiment) +
         "</section>\n";
}

void AppendArrayRunsSection(const ArrayPageInput& in, std::string* page) {
  std::string& out = *page;
  const std::size_t count = ObservationCount(in.experiment.runs);
  const bool inline_observations = count <= kInlineObservations;
  out += "<section id=\"runs\">\n<h2>Runs</h2>\n";
  AppendRunsTable(in, inline_observations ? count : 0, &out);
  if (!inline_observations && !(in.stop != nullptr && in.stop->Look())) {
    AppendObservationsTable(in, count, &out);
  }
  out +=
      "<p class=\"note\">Runs in the array's standard order; levels are numbered as in the "
      "factors table. An en dash stands for an observation not made, or a standard deviation "
      "that one observation does not give.</p>\n";
  std::string floored;
  for (const ArrayRunSummary& run : in.analysis.runs) {
    if (run.variance_floored) floored += (floored.empty() ? "" : ", ") + std::to_string(run.run);
  }
  if (!floored.empty()) {
    out += "<p class=\"note\" id=\"variance-floored\">Variance floored at the resolution's "
           "H\xC2\xB2/12 (the variance of a reading rounded to the step H) in run" +
           std::string(floored.find(',') == std::string::npos ? " " : "s ") + floored +
           "; the standard deviation shown is the one measured.</p>\n";
  }
  out += "</section>\n";
}

std::size_t ArrayPageBytes(const ArrayExperiment& experiment) {
  std::size_t cells = 0;
  for (const ArrayRun& run : experiment.runs) cells += run.observations.size() + 8;
  return 64 * 1024 + 48 * cells;
}

}  // namespace l8
