// The parts of the page of several responses: the compromise by grey
// relational analysis and the confirmation runs with their verdicts.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"
#include "page/array_page_sections.h"

namespace l8 {
namespace {

// Three states: confirmed, not confirmed, and an en dash where no verdict could be given. The last
// must not be read as a failure.
HtmlCell VerdictCell(const std::optional<bool>& verdict) {
  if (!verdict) return TextCell("\xE2\x80\x93");
  return TextCell(*verdict ? "confirmed" : "not confirmed");
}

// Both ends take the same count of decimals, so 1.5 and 2.25 at three decimals read "[1.500,
// 2.250]".
HtmlCell RangeCell(const std::optional<ArrayInterval>& interval, int decimals) {
  if (!interval) return TextCell("\xE2\x80\x93");
  return TextCell("[" + FixedDecimals((*interval)[0], decimals) + ", " +
                  FixedDecimals((*interval)[1], decimals) + "]");
}

std::string GradeTable(const CombinedAnalysis& combined) {
  const HtmlRow head = {HeaderCell("Run"), HeaderCell("Grade")};
  std::vector<HtmlRow> body;
  // The run number is the position in the list of grades plus one; the relation's order is taken
  // as the order of the runs.
  for (std::size_t k = 0; k < combined.relation.grade.size(); ++k) {
    body.push_back({TextCell(std::to_string(k + 1)), NumberCell(combined.relation.grade[k], 4)});
  }
  return HtmlTable("grade-table", "", "Grey relational grade of each run", {head}, body);
}

std::string AtOptimumTable(const CombinedAnalysis& combined) {
  const HtmlRow head = {HeaderCell("Response"), HeaderCell("Predicted S/N (dB)"),
                        HeaderCell("Predicted mean")};
  std::vector<HtmlRow> body;
  for (const ResponseAtLevels& response : combined.at_optimum) {
    body.push_back({TextCell(CleanUtf8(response.name)), NumberCell(response.predicted_db, 3),
                    NumberCell(response.predicted_mean, 4)});
  }
  return HtmlTable("compromise-responses", "", "Each response at the compromise optimum",
                   {head}, body);
}

}  // namespace

// The null stop means the copy is never cut short, so the result holds the whole markup.
std::string PrefixedIds(const std::string& markup, const std::string& prefix) {
  std::string out;
  AppendPrefixedIds(markup, prefix, nullptr, &out);
  return out;
}

void AppendPrefixedIds(std::string_view markup, std::string_view prefix, RenderStop* stop,
                       std::string* out) {
  // The leading space keeps the search from matching an attribute whose name merely ends in id,
  // such as one written with a hyphen before it.
  constexpr std::string_view kAttribute = " id=\"";
  // Each search covers about 1 MiB, so that markup with few ids still comes back to the loop's
  // head, where the stop is looked at.
  constexpr std::size_t kPart = std::size_t{1} << 20;
  std::size_t at = 0;         // copied up to here
  std::size_t from = 0;       // searched up to here
  std::size_t next_look = 0;  // where the stop is looked at next
  while (from < markup.size()) {
    if (stop != nullptr && from >= next_look) {
      // On a stop the output keeps what was copied so far and is incomplete; the caller has to
      // check the stop itself before using it.
      if (stop->Look()) return;
      next_look = from + kPart;
    }
    // An attribute that starts before `end` lies within `part`.
    const std::size_t end = std::min(markup.size(), from + kPart);
    // The part reaches four characters past `end`, one less than the five of the attribute text. A
    // match starting at end - 1 still fits whole, while one starting at `end` does not and is left
    // to the next round, so none is missed or found twice. At the end of the markup substr
    // shortens the part.
    const std::string_view part = markup.substr(0, end + kAttribute.size() - 1);
    const std::size_t found = part.find(kAttribute, from);
    if (found == std::string_view::npos) {
      // Copying stops at `end`, not at the end of the part: the four extra characters belong to
      // the next round and would otherwise appear twice.
      out->append(markup.substr(at, end - at));
      at = from = end;
      continue;
    }
    // The text before the match, the attribute's opening and the prefix go out in that order, and
    // the search goes on right after the opening quote. The old value is then copied as ordinary
    // text, so "effects" with the prefix "grade-" becomes "grade-effects".
    out->append(markup.substr(at, found - at));
    out->append(kAttribute);
    out->append(prefix);
    at = found + kAttribute.size();
    from = at;
  }
  out->append(markup.substr(at));
}

std::string CompromiseGroup(const AnalysisSource& source, const CombinedAnalysis& combined) {
  // A copy is changed so that the shared sections label their values "grade" without units, while
  // the caller's source stays as it was. The input below holds references, so this copy has to
  // live until the sections have returned their strings.
  AnalysisSource grade = source;
  grade.characteristic = "grade";
  grade.units.clear();
  // The stop is left at its default of null, so these sections are drawn to the end.
  const ArrayPageInput in{grade, combined.experiment, combined.analysis};
  return "<section class=\"response-group\" id=\"compromise\">\n<h1>Compromise: grey relational "
         "grade</h1>\n" +
         GradeTable(combined) +
         PrefixedIds(ArrayResponseSection(in) + ArrayEffectsSection(in) + ArrayPredictionsSection(in),
                     "grade-") +
         AtOptimumTable(combined) + "</section>\n";
}

std::string ConfirmationsSection(const ArrayExperiment& experiment,
                                 const std::vector<ConfirmationSet>& sets) {
  const HtmlRow head = {HeaderCell("Levels"), HeaderCell("Rows"), HeaderCell("Response"),
                        HeaderCell("Observed S/N"), HeaderCell("Predicted S/N"),
                        HeaderCell("Prediction interval"), HeaderCell("S/N"),
                        HeaderCell("Observed mean"), HeaderCell("Predicted mean"),
                        HeaderCell("Prediction interval"), HeaderCell("Mean")};
  std::vector<HtmlRow> body;
  bool any_not = false;
  for (const ConfirmationSet& set : sets) {
    // The levels' text belongs to the set, so it is built once and repeated in the row of each of
    // its responses, as "A = high, B = fine". A set without responses adds no row.
    std::string levels;
    for (std::size_t f = 0; f < set.levels.size(); ++f) {
      levels += (f == 0 ? "" : ", ") + experiment.factors[f].letter + " = " +
                ArrayLevelName(experiment.factors[f], set.levels[f]);
    }
    for (const ConfirmationCheck& c : set.responses) {
      // Comparing an optional with false holds only when a verdict exists and is negative. A check
      // without a verdict therefore does not bring up the note, while one failed S/N or mean in
      // any set does.
      any_not = any_not || c.confirmed_db == false || c.confirmed_mean == false;
      // The cells must keep the order of the head above: the four for the S/N ratio, then the four
      // for the mean, each ending in its verdict. Two heads share the text "Prediction interval",
      // so only the position tells them apart.
      body.push_back({TextCell(levels), TextCell(std::to_string(set.sheet_rows.size())),
                      TextCell(CleanUtf8(c.name)), NumberCell(c.observed_db, 3),
                      NumberCell(c.predicted_db, 3), RangeCell(c.prediction_interval_db, 3),
                      VerdictCell(c.confirmed_db), NumberCell(c.observed_mean, 4),
                      NumberCell(c.predicted_mean, 4), RangeCell(c.mean_prediction_interval, 4),
                      VerdictCell(c.confirmed_mean)});
    }
  }
  std::string out = "<section id=\"confirmations\">\n<h2>Confirmation runs</h2>\n" +
                    HtmlTable("confirmation-table", "", "Confirmation sets", {head}, body);
  if (any_not) {
    out += NoteParagraph(std::string(
        "A set that is not confirmed usually means that the model left out an interaction that "
        "matters, that a noise condition changed between the experiment and the confirmation "
        "runs, or that a level was not held as set."));
  }
  return out + "</section>\n";
}

}  // namespace l8
