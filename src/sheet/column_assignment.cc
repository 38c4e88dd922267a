// The column assignment: a depth-first search in lexicographic order whose
// first path is the greedy pass, with the reason of each refused column in
// words.
#include "sheet/column_assignment.h"

#include <algorithm>
#include <map>

#include "doe/factor_letter.h"

namespace l8 {
namespace {

// The number of factor placements the search tries before it gives up: far
// more than any plan that has an assignment needs, few enough to answer
// within a second or so.
constexpr long kMaxTries = 1000000;

std::string ListOfColumns(const std::vector<int>& columns, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    if (k > 0) text += ' ';
    text += FactorLetter(k) + "=" + std::to_string(columns[static_cast<std::size_t>(k)]);
  }
  return text;
}

// Why a column would not do for the next factor, in words, and whether the
// reason is about an interaction.
struct ColumnProblem {
  std::string line;
  bool interaction = false;
};

// The factors placed so far (factors 0 ... placed() - 1) and why a column
// would not do for the next one.
class Placement {
 public:
  Placement(const OrthogonalArray& array, const std::vector<ColumnInteraction>& table,
            const AssignmentNeeds& needs)
      : array_(array),
        needs_(needs),
        holder_(static_cast<std::size_t>(array.Columns()) + 1, -1),
        pairs_(holder_.size() * holder_.size(), nullptr) {
    for (const ColumnInteraction& entry : table) pairs_[Index(entry.first, entry.second)] = &entry;
  }

  int placed() const { return static_cast<int>(columns_.size()); }
  int array_columns() const { return array_.Columns(); }
  const std::vector<int>& columns() const { return columns_; }
  void Place(int column) {
    holder_[static_cast<std::size_t>(column)] = placed();
    columns_.push_back(column);
  }
  void Unplace() {
    holder_[static_cast<std::size_t>(columns_.back())] = -1;
    columns_.pop_back();
  }

  // Why the next factor cannot go on `column`, or nothing when it can.
  std::optional<ColumnProblem> Problem(int column) const;
  // Whether the columns still free of factors and interactions leave room
  // for every factor not yet placed.
  bool RoomForTheRest() const;

 private:
  std::size_t Index(int i, int j) const {
    return static_cast<std::size_t>(std::min(i, j)) * holder_.size() +
           static_cast<std::size_t>(std::max(i, j));
  }
  int ColumnOf(int factor) const {
    return factor < placed() ? columns_[static_cast<std::size_t>(factor)] : -1;
  }
  // The entry of the pair of columns of an interaction whose two factors
  // are placed or are being placed (`next` on `column`); null when missing.
  const ColumnInteraction* PairOf(const FactorPair& pair, int column) const {
    const int a = pair.first == placed() ? column : ColumnOf(pair.first);
    const int b = pair.second == placed() ? column : ColumnOf(pair.second);
    return pairs_[Index(a, b)];
  }
  std::optional<ColumnProblem> InteractionProblem(std::size_t which, int column) const;

  const OrthogonalArray& array_;
  const AssignmentNeeds& needs_;
  std::vector<int> columns_;                     // per placed factor
  std::vector<int> holder_;                      // per column: its factor, or -1
  std::vector<const ColumnInteraction*> pairs_;  // by Index(i, j)
};

std::optional<ColumnProblem> Placement::Problem(int column) const {
  const int next = placed();
  const int levels = array_.levels[static_cast<std::size_t>(column - 1)];
  const int wanted = needs_.level_counts[static_cast<std::size_t>(next)];
  if (levels != wanted) {
    return ColumnProblem{"column " + std::to_string(column) + " of " + array_.name + " has " +
                         std::to_string(levels) + " levels, factor " + FactorLetter(next) +
                         " has " + std::to_string(wanted)};
  }
  const int holder = holder_[static_cast<std::size_t>(column)];
  if (holder >= 0) {
    return ColumnProblem{"column " + std::to_string(column) + " is given to both " +
                         FactorLetter(holder) + " and " + FactorLetter(next)};
  }
  for (std::size_t i = 0; i < needs_.interactions.size(); ++i) {
    const FactorPair& pair = needs_.interactions[i];
    if (pair.second > next) continue;
    if (pair.second < next) {
      // Placed before: the new factor may not sit on its columns.
      const std::vector<int>& carried = PairOf(pair, column)->carried_by;
      if (std::find(carried.begin(), carried.end(), column) != carried.end()) {
        return ColumnProblem{InteractionName(pair) + " would be confounded with factor " +
                                 FactorLetter(next) + " (column " + std::to_string(column) + ")",
                             true};
      }
      continue;
    }
    if (auto problem = InteractionProblem(i, column)) return problem;
  }
  return std::nullopt;
}

// Why the interaction `which`, complete once the next factor sits on
// `column`, would not work: not clean, or a carried_by column that holds a
// factor or carries an interaction before it.
std::optional<ColumnProblem> Placement::InteractionProblem(std::size_t which, int column) const {
  const FactorPair& pair = needs_.interactions[which];
  const ColumnInteraction* entry = PairOf(pair, column);
  if (entry == nullptr || !entry->clean) {
    return ColumnProblem{InteractionName(pair) + " on columns " +
                             std::to_string(std::min(column, ColumnOf(pair.first))) + " and " +
                             std::to_string(std::max(column, ColumnOf(pair.first))) + " of " +
                             array_.name + " would be spread over other columns",
                         true};
  }
  for (int carried : entry->carried_by) {
    const int holder = holder_[static_cast<std::size_t>(carried)];
    if (holder >= 0) {
      return ColumnProblem{InteractionName(pair) + " would be confounded with factor " +
                               FactorLetter(holder) + " (column " + std::to_string(carried) + ")",
                           true};
    }
    // Against every interaction complete before it: those of factors
    // placed earlier, and those the next factor completes that come
    // earlier in the list.
    for (std::size_t other = 0; other < needs_.interactions.size(); ++other) {
      const FactorPair& earlier = needs_.interactions[other];
      const bool complete =
          earlier.second < placed() || (earlier.second == placed() && other < which);
      if (!complete) continue;
      const std::vector<int>& theirs = PairOf(earlier, column)->carried_by;
      if (std::find(theirs.begin(), theirs.end(), carried) != theirs.end()) {
        return ColumnProblem{InteractionName(pair) + " would be confounded with " +
                                 InteractionName(earlier) + " (column " + std::to_string(carried) +
                                 ")",
                             true};
      }
    }
  }
  return std::nullopt;
}

bool Placement::RoomForTheRest() const {
  std::vector<bool> taken(holder_.size(), false);
  for (int c = 1; c < static_cast<int>(holder_.size()); ++c) taken[c] = holder_[c] >= 0;
  for (const FactorPair& pair : needs_.interactions) {
    if (pair.second >= placed()) continue;
    for (int carried : PairOf(pair, -1)->carried_by)
      taken[static_cast<std::size_t>(carried)] = true;
  }
  std::map<int, int> room;  // level count: free columns minus factors to place
  for (int c = 1; c < static_cast<int>(holder_.size()); ++c) {
    if (!taken[static_cast<std::size_t>(c)]) ++room[array_.levels[static_cast<std::size_t>(c - 1)]];
  }
  for (std::size_t k = columns_.size(); k < needs_.level_counts.size(); ++k) {
    if (--room[needs_.level_counts[k]] < 0) return false;
  }
  return true;
}

enum class SearchEnd { kFound, kNone, kGaveUp };

// The search below the factors placed, in lexicographic order; *tries
// counts the placements. On kFound the placement holds the assignment.
SearchEnd Search(Placement& placement, int factors, long* tries) {
  if (placement.placed() == factors) return SearchEnd::kFound;
  if (!placement.RoomForTheRest()) return SearchEnd::kNone;
  for (int column = 1; column <= placement.array_columns(); ++column) {
    if (placement.Problem(column)) continue;
    if (++*tries > kMaxTries) return SearchEnd::kGaveUp;
    placement.Place(column);
    const SearchEnd end = Search(placement, factors, tries);
    if (end != SearchEnd::kNone) return end;
    placement.Unplace();
  }
  return SearchEnd::kNone;
}

// The greedy pass: each factor on its lowest column that works. Returns
// the line of the first factor that finds none, or nothing when every
// factor is placed.
std::optional<std::string> Greedy(Placement& placement, int factors, const std::string& array) {
  while (placement.placed() < factors) {
    std::optional<std::string> first_problem;
    int chosen = 0;
    for (int column = 1; column <= placement.array_columns() && chosen == 0; ++column) {
      std::optional<ColumnProblem> problem = placement.Problem(column);
      if (!problem) chosen = column;
      // The first reason that is about interactions says the most.
      else if (!first_problem && problem->interaction)
        first_problem = problem->line;
    }
    if (chosen == 0) {
      const int next = placement.placed();
      std::string line = "no column assignment on " + array + " works: ";
      if (next > 0) line += "with " + ListOfColumns(placement.columns(), next) + ", ";
      line += "factor " + FactorLetter(next) + " finds no column";
      if (first_problem) line += " (" + *first_problem + ")";
      return line;
    }
    placement.Place(chosen);
  }
  return std::nullopt;
}

// Why `array` cannot hold the factors whatever the interactions: a level
// count without columns, or more factors of a level count than columns.
std::optional<std::string> ShapeProblem(const OrthogonalArray& array,
                                        const AssignmentNeeds& needs) {
  std::map<int, int> columns_of, factors_of;
  for (int levels : array.levels) ++columns_of[levels];
  for (int levels : needs.level_counts) ++factors_of[levels];
  for (std::size_t k = 0; k < needs.level_counts.size(); ++k) {
    const int levels = needs.level_counts[k];
    if (columns_of[levels] == 0) {
      return array.name + " has no column of " + std::to_string(levels) + " levels (factor " +
             FactorLetter(static_cast<int>(k)) + " has " + std::to_string(levels) + ")";
    }
  }
  for (const auto& [levels, count] : factors_of) {
    if (count > columns_of[levels]) {
      return array.name + " has " + std::to_string(columns_of[levels]) + " columns of " +
             std::to_string(levels) + " levels, too few for " + std::to_string(count) +
             " factors of " + std::to_string(levels) + " levels";
    }
  }
  return std::nullopt;
}

// The assignment of AssignColumns, with how the search ended.
SearchEnd Assign(const OrthogonalArray& array, const std::vector<ColumnInteraction>& table,
                 const AssignmentNeeds& needs, std::vector<int>* columns, std::string* line) {
  if (std::optional<std::string> problem = ShapeProblem(array, needs)) {
    *line = *problem;
    return SearchEnd::kNone;
  }
  const int factors = static_cast<int>(needs.level_counts.size());
  Placement greedy(array, table, needs);
  std::optional<std::string> greedy_problem = Greedy(greedy, factors, array.name);
  if (!greedy_problem) {
    *columns = greedy.columns();
    return SearchEnd::kFound;
  }
  Placement search(array, table, needs);
  long tries = 0;
  const SearchEnd end = Search(search, factors, &tries);
  if (end == SearchEnd::kFound) *columns = search.columns();
  if (end == SearchEnd::kNone) *line = *greedy_problem;
  if (end == SearchEnd::kGaveUp) {
    *line = "no column assignment on " + array.name + " found after " + std::to_string(kMaxTries) +
            " tries; give the columns with --columns";
  }
  return end;
}

}  // namespace

std::string InteractionName(const FactorPair& pair) {
  return FactorLetter(pair.first) + "*" + FactorLetter(pair.second);
}

Status AssignColumns(const OrthogonalArray& array, const std::vector<ColumnInteraction>& table,
                     const AssignmentNeeds& needs, std::vector<int>* columns) {
  std::string line;
  if (Assign(array, table, needs, columns, &line) == SearchEnd::kFound) return Status::Ok();
  return Status::Error(line);
}

Status CheckColumns(const OrthogonalArray& array, const std::vector<ColumnInteraction>& table,
                    const AssignmentNeeds& needs, const std::vector<int>& columns) {
  const std::size_t factors = needs.level_counts.size();
  if (columns.size() != factors) {
    return Status::Error(std::to_string(factors) + " factors need " + std::to_string(factors) +
                         " columns, not " + std::to_string(columns.size()));
  }
  for (int column : columns) {
    if (column < 1 || column > array.Columns()) {
      return Status::Error(array.name + " has no column " + std::to_string(column) +
                           " (its columns are 1 to " + std::to_string(array.Columns()) + ")");
    }
  }
  Placement placement(array, table, needs);
  for (int column : columns) {
    if (std::optional<ColumnProblem> problem = placement.Problem(column)) {
      return Status::Error(problem->line);
    }
    placement.Place(column);
  }
  return Status::Ok();
}

Status ChooseArray(const std::vector<OrthogonalArray>& candidates, const AssignmentNeeds& needs,
                   const OrthogonalArray** array, std::vector<int>* columns) {
  std::vector<const OrthogonalArray*> by_runs;
  for (const OrthogonalArray& candidate : candidates) by_runs.push_back(&candidate);
  std::stable_sort(
      by_runs.begin(), by_runs.end(),
      [](const OrthogonalArray* a, const OrthogonalArray* b) { return a->Runs() < b->Runs(); });
  for (const OrthogonalArray* candidate : by_runs) {
    if (ShapeProblem(*candidate, needs)) continue;
    // The interaction table is only needed, and only worked out, when
    // interactions are asked for.
    const std::vector<ColumnInteraction> table = needs.interactions.empty()
                                                     ? std::vector<ColumnInteraction>()
                                                     : InteractionTable(*candidate);
    std::string line;
    const SearchEnd end = Assign(*candidate, table, needs, columns, &line);
    if (end == SearchEnd::kGaveUp) return Status::Error(line);
    if (end == SearchEnd::kFound) {
      *array = candidate;
      return Status::Ok();
    }
  }
  const std::size_t factors = needs.level_counts.size();
  const std::size_t interactions = needs.interactions.size();
  return Status::Error("no array of the catalogue has a column assignment for " +
                       std::to_string(factors) + (factors == 1 ? " factor" : " factors") +
                       (interactions == 0 ? std::string()
                        : interactions == 1
                            ? std::string(" and 1 interaction")
                            : " and " + std::to_string(interactions) + " interactions"));
}

}  // namespace l8
