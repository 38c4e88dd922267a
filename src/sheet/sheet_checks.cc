// The whole-sheet checks, on the experiment as read.
#include "sheet/sheet_checks.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "base/message_text.h"

namespace l8 {
namespace {

std::string FactorName(const ArrayFactor& factor) {
  return "factor " + factor.letter + " (" + QuotedSheetText(factor.name) + ")";
}

Status CheckObservedRuns(const ArrayExperiment& experiment) {
  for (const ArrayRun& run : experiment.runs) {
    const bool observed = std::any_of(run.observations.begin(), run.observations.end(),
                                      [](double y) { return Observed(y); });
    if (!observed) {
      return Status::Data("run " + std::to_string(run.run) + " (row " +
                          std::to_string(run.sheet_row) +
                          ") has no observation; every run needs one at least");
    }
  }
  return Status::Ok();
}

Status CheckTwoLevels(const ArrayExperiment& experiment) {
  for (const ArrayFactor& factor : experiment.factors) {
    if (factor.level_names.size() < 2) {
      return Status::Data(FactorName(factor) + " has the one level " +
                          QuotedSheetText(factor.level_names.at(0)) +
                          " in every run; a factor needs two levels or more");
    }
  }
  return Status::Ok();
}

// `numerator / denominator` as a whole number or a reduced fraction ("2/3").
std::string CountText(long numerator, long denominator) {
  const long divisor = std::gcd(numerator, denominator);
  if (divisor != 0) {
    numerator /= divisor;
    denominator /= divisor;
  }
  return denominator == 1 ? std::to_string(numerator)
                          : std::to_string(numerator) + "/" + std::to_string(denominator);
}

// A level text with ASCII case and blanks taken out, to find typos.
std::string Folded(const std::string& text) {
  std::string folded;
  for (const char c : text) {
    if (c == ' ' || c == '\t') continue;
    folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return folded;
}

std::string RunsText(long count) { return std::to_string(count) + (count == 1 ? " row" : " rows"); }

// "row 7 only", "rows 3 and 7", "rows 2, 3 and 7": the sheet rows of the
// runs at `level` of `factor`.
std::string RowsText(const ArrayExperiment& experiment, std::size_t factor, int level) {
  std::vector<std::string> rows;
  for (const ArrayRun& run : experiment.runs) {
    if (run.levels[factor] == level) rows.push_back(std::to_string(run.sheet_row));
  }
  if (rows.size() == 1) return "row " + rows[0] + " only";
  std::string text = "rows ";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == rows.size() ? " and " : ", ") + rows[i];
  }
  return text;
}

// What is said of a factor whose level occurs in fewer runs than another
// one: the rarest level, its rows and the level texts that differ from it
// only in ASCII case or blanks, with the likeliest meant (or, without such
// texts, the level in the most runs); empty when the levels are balanced.
std::string RareLevelText(const ArrayExperiment& experiment, std::size_t factor,
                          const std::vector<long>& counts) {
  const auto rarest = std::min_element(counts.begin(), counts.end()) - counts.begin();
  if (counts[rarest] == *std::max_element(counts.begin(), counts.end())) return "";
  const ArrayFactor& f = experiment.factors[factor];
  const std::string& odd = f.level_names[rarest];
  std::string like, likeliest;
  long most = 0;
  for (std::size_t j = 0; j < counts.size(); ++j) {
    if (static_cast<long>(j) == rarest || Folded(f.level_names[j]) != Folded(odd)) continue;
    like += (like.empty() ? "" : " and ") + QuotedSheetText(f.level_names[j]) + " is in " +
            RunsText(counts[j]);
    if (counts[j] > most) likeliest = f.level_names[j], most = counts[j];
  }
  const std::string head = "; " + FactorName(f) + ": level " + QuotedSheetText(odd) + " is in " +
                           RowsText(experiment, factor, static_cast<int>(rarest) + 1) + ", while ";
  if (like.empty()) {
    const auto most = std::max_element(counts.begin(), counts.end()) - counts.begin();
    return head + QuotedSheetText(f.level_names[most]) + " is in " + RunsText(counts[most]);
  }
  return head + like + "; did you mean " + QuotedSheetText(likeliest) + "?";
}

// The hint for a factor that holds more distinct texts than half its rows.
std::string NotesHint(const ArrayExperiment& experiment, std::size_t factor) {
  const ArrayFactor& f = experiment.factors[factor];
  if (f.level_names.size() * 2 <= experiment.runs.size()) return "";
  return "; if " + QuotedSheetText(f.name) + " is a notes column, give --ignore " +
         MessageText(f.name);
}

// What a refusal of factors a and b adds: the notes hint for either, else
// the rare level of either.
std::string PairHint(const ArrayExperiment& experiment, std::size_t a, std::size_t b,
                     const std::vector<long>& count_a, const std::vector<long>& count_b) {
  const std::string notes = NotesHint(experiment, a) + NotesHint(experiment, b);
  if (!notes.empty()) return notes;
  const std::string rare = RareLevelText(experiment, a, count_a);
  return rare.empty() ? RareLevelText(experiment, b, count_b) : rare;
}

// Factors a and b: each level pair in n_a * n_b / N runs.
Status CheckPair(const ArrayExperiment& experiment, std::size_t a, std::size_t b) {
  const ArrayFactor& first = experiment.factors[a];
  const ArrayFactor& second = experiment.factors[b];
  std::vector<long> count_a(first.level_names.size()), count_b(second.level_names.size());
  std::vector<std::vector<long>> together(count_a.size(), std::vector<long>(count_b.size()));
  for (const ArrayRun& run : experiment.runs) {
    ++count_a[run.levels[a] - 1];
    ++count_b[run.levels[b] - 1];
    ++together[run.levels[a] - 1][run.levels[b] - 1];
  }
  const long runs = static_cast<long>(experiment.runs.size());
  for (std::size_t i = 0; i < count_a.size(); ++i) {
    for (std::size_t j = 0; j < count_b.size(); ++j) {
      if (together[i][j] * runs == count_a[i] * count_b[j]) continue;
      return Status::Data(
          "factors " + first.letter + " (" + QuotedSheetText(first.name) + ") and " +
          second.letter + " (" + QuotedSheetText(second.name) +
          ") are not orthogonal: " + first.letter + " = " + QuotedSheetText(first.level_names[i]) +
          " and " + second.letter + " = " + QuotedSheetText(second.level_names[j]) +
          " occur together in " + std::to_string(together[i][j]) +
          (together[i][j] == 1 ? " run" : " runs") + " instead of " +
          CountText(count_a[i] * count_b[j], runs) + PairHint(experiment, a, b, count_a, count_b));
    }
  }
  return Status::Ok();
}

}  // namespace

Status CheckSheetExperiment(const ArrayExperiment& experiment) {
  L8_RETURN_IF_ERROR(CheckObservedRuns(experiment));
  L8_RETURN_IF_ERROR(CheckTwoLevels(experiment));
  for (std::size_t a = 0; a < experiment.factors.size(); ++a) {
    for (std::size_t b = a + 1; b < experiment.factors.size(); ++b) {
      L8_RETURN_IF_ERROR(CheckPair(experiment, a, b));
    }
  }
  return Status::Ok();
}

}  // namespace l8
