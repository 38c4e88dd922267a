// The classic experiment as a sheet: the names checked against the sheet
// reader's rules, then the rows written.
#include "cli/classic_sheet.h"

#include <utility>
#include <vector>

#include "base/shortest_decimal.h"
#include "doe/l8_rows.h"
#include "results/json_text.h"
#include "sheet/column_headers.h"
#include "sheet/csv_writer.h"

namespace l8 {
namespace {

// Serves only the refusal messages: a quote inside `text` is not escaped, so the result is not a
// CSV field. The sheet's own quoting is left to CsvText.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The reader trims blanks (spaces and tabs); DocumentText has dropped the
// spaces at the ends already, so a tab there is what would still be lost.
bool TrimmedByReader(const std::string& text) {
  // The empty test must come first, since front() and back() are undefined on an empty string.
  return !text.empty() && (text.front() == '\t' || text.back() == '\t');
}

// `i` counts from 1. The checks and the writer both take names through here and LevelName, so the
// text that was checked is the text that is written.
std::string FactorName(const ExperimentDesign& design, int i) {
  return DocumentText(design.FACTNAME_WHOLE[i]);
}

std::string LevelName(const ExperimentDesign& design, int i, int level) {
  return DocumentText(design.LEVNAME_WHOLE[i][level]);
}

// Gives the first problem found, or none. The empty name goes first so that the later messages
// have a name to quote.
std::optional<std::string> NameProblem(const ExperimentDesign& design, int i) {
  const std::string name = FactorName(design, i);
  const std::string factor = "control factor " + std::to_string(i);
  if (name.empty()) return "the name of " + factor + " is empty; a sheet needs a header per factor";
  if (TrimmedByReader(name)) {
    return "the name " + Quoted(name) + " of " + factor +
           " begins or ends with a tab, which a sheet's reader drops";
  }
  const HeaderKind kind = KindOfHeader(name);
  if (kind == HeaderKind::kRun || kind == HeaderKind::kOrder) {
    return "the name " + Quoted(name) + " of " + factor + " would be read as the sheet's " +
           std::string(kind == HeaderKind::kRun ? kRunHeader : kOrderHeader) + " column";
  }
  if (kind == HeaderKind::kResponse) {
    return "the name " + Quoted(name) + " of " + factor +
           " would be read as a response column (y or Y, alone or with digits)";
  }
  // Looking back only at earlier factors reports a clash once, at the later one: if factors 2 and
  // 5 share a name, 2 passes and 5 is refused. The names are compared as DocumentText gives them,
  // so "Speed" and "Speed " clash, while "speed" and "Speed" do not.
  for (int earlier = 1; earlier < i; ++earlier) {
    if (FactorName(design, earlier) == name) {
      return "control factors " + std::to_string(earlier) + " and " + std::to_string(i) +
             " are both named " + Quoted(name) + "; a sheet needs a name per factor";
    }
  }
  return std::nullopt;
}

std::optional<std::string> LevelProblem(const ExperimentDesign& design, int i) {
  const std::string factor = "control factor " + std::to_string(i);
  for (int level = 1; level <= 2; ++level) {
    const std::string name = LevelName(design, i, level);
    const std::string which = "level " + std::to_string(level) + " of " + factor;
    if (name.empty()) return "the name of " + which + " is empty; a sheet needs a level in every run";
    if (TrimmedByReader(name)) {
      return "the name " + Quoted(name) + " of " + which +
             " begins or ends with a tab, which a sheet's reader drops";
    }
  }
  if (LevelName(design, i, 1) == LevelName(design, i, 2)) {
    return "levels 1 and 2 of " + factor + " are both named " + Quoted(LevelName(design, i, 1)) +
           "; a sheet tells levels apart by their names";
  }
  return std::nullopt;
}

}  // namespace

// Goes factor by factor, name before levels, so a bad level of factor 1 is reported ahead of a bad
// name of factor 2.
std::optional<std::string> ClassicSheetProblem(const ExperimentDesign& design) {
  for (int i = 1; i <= design.NFACT; ++i) {
    if (auto problem = NameProblem(design, i)) return problem;
    if (auto problem = LevelProblem(design, i)) return problem;
  }
  return std::nullopt;
}

std::string ClassicSheetText(const ExperimentDesign& design, const ObservationTable& observations) {
  const int nobs = static_cast<int>(observations.NOBS);
  std::vector<std::vector<std::string>> rows(1);
  rows[0].push_back(std::string(kRunHeader));
  for (int i = 1; i <= design.NFACT; ++i) rows[0].push_back(FactorName(design, i));
  for (int k = 1; k <= nobs; ++k) rows[0].push_back(ResponseHeader(k));
  for (int r = 1; r <= kRuns; ++r) {
    std::vector<std::string> row{std::to_string(r)};
    // Factor i takes its level from column i of the array; L8Level's result is used directly as
    // the index of the level name.
    for (int i = 1; i <= design.NFACT; ++i) row.push_back(LevelName(design, i, L8Level(r, i)));
    const std::vector<float>& values = observations.YMEASURED[r];
    // Index 0 holds no observation. The header has NOBS response columns but this loop follows the
    // size of the run's vector, so the two line up only when that size is NOBS + 1: 4 entries for
    // `y1` to `y3`.
    for (std::size_t k = 1; k < values.size(); ++k) {
      row.push_back(ShortestDecimal(SingleNumber(values[k])));
    }
    rows.push_back(std::move(row));
  }
  return CsvText(rows);
}

}  // namespace l8
