// The alias lines of a plan, from the interaction table of its array.
#include "cli/design_aliases.h"

#include <algorithm>
#include <optional>
#include <set>

#include "doe/column_vectors.h"
#include "doe/factor_letter.h"

namespace l8 {
namespace {

// What a column of the array holds and carries under the plan.
struct ColumnContents {
  int factor = -1;                   // the factor on it, or -1
  // The factor on it stands on a unit column of a regular array: one of
  // the columns the runs are the coordinates of. Its line is left out: a
  // word of length three among the factors always holds a factor off the
  // unit columns, whose line shows that word.
  bool basic = false;
  std::vector<std::string> asked;    // asked interactions it carries
  std::vector<std::string> unasked;  // two-factor interactions not asked for
};

bool IsAsked(const std::vector<FactorPair>& asked, int first, int second) {
  return std::ranges::any_of(asked, [first, second](const FactorPair& pair) {
    return pair.first == first && pair.second == second;
  });
}

// The line of one column, or empty when it shows nothing worth a line.
std::string ColumnLine(int column, const ColumnContents& contents) {
  if (contents.unasked.empty() || contents.basic) return "";
  const bool used = contents.factor >= 0 || !contents.asked.empty();
  if (!used && contents.unasked.size() < 2) return "";
  std::vector<std::string> parts;
  if (contents.factor >= 0) parts.push_back(FactorLetter(contents.factor));
  for (const std::string& name : contents.asked) parts.push_back(name + " (asked)");
  parts.insert(parts.end(), contents.unasked.begin(), contents.unasked.end());
  std::string line = "  column " + std::to_string(column) + ": ";
  for (std::size_t i = 0; i < parts.size(); ++i) line += (i > 0 ? " = " : "") + parts[i];
  return line;
}

// "  runs: 8 distinct settings of 16".
std::string RunsLine(const OrthogonalArray& array, const std::vector<int>& columns) {
  std::set<std::vector<int>> settings;
  for (int r = 1; r <= array.Runs(); ++r) {
    std::vector<int> setting;
    for (int column : columns) setting.push_back(array.Level(r, column));
    settings.insert(std::move(setting));
  }
  return "  runs: " + std::to_string(settings.size()) + " distinct settings of " +
         std::to_string(array.Runs());
}

}  // namespace

std::vector<std::string> AliasLines(const OrthogonalArray& array,
                                    const std::vector<ColumnInteraction>& table,
                                    const std::vector<int>& columns,
                                    const std::vector<FactorPair>& asked) {
  const auto spread = [](const ColumnInteraction& entry) { return entry.carried_by.empty(); };
  if (std::ranges::any_of(table, spread)) {
    return {"  two-factor interactions on " + array.name +
            " are spread over other columns (see l8static arrays " + array.name + ")"};
  }
  std::vector<ColumnContents> contents(static_cast<std::size_t>(array.Columns()) + 1);
  const int factors = static_cast<int>(columns.size());
  for (int k = 0; k < factors; ++k) contents[static_cast<std::size_t>(columns[k])].factor = k;
  if (const std::optional<ColumnVectors> vectors = RegularColumnVectors(array)) {
    for (int column : vectors->unit_columns) {
      ColumnContents& unit = contents[static_cast<std::size_t>(column)];
      unit.basic = unit.factor >= 0;
    }
  }
  for (int first = 0; first < factors; ++first) {
    for (int second = first + 1; second < factors; ++second) {
      const std::string name = InteractionName({first, second});
      const bool was_asked = IsAsked(asked, first, second);
      for (int carried : Interaction(table, columns[first], columns[second]).carried_by) {
        ColumnContents& column = contents[static_cast<std::size_t>(carried)];
        (was_asked ? column.asked : column.unasked).push_back(name);
      }
    }
  }
  std::vector<std::string> lines;
  for (int c = 1; c <= array.Columns(); ++c) {
    std::string line = ColumnLine(c, contents[static_cast<std::size_t>(c)]);
    if (!line.empty()) lines.push_back(std::move(line));
  }
  lines.push_back(RunsLine(array, columns));
  return lines;
}

}  // namespace l8
