// The column assignment: on a regular array without interactions the set
// of least aberration, searched whole; otherwise the greedy pass in the
// order of preference and, when it gets stuck, a depth-first search in
// that order; with the reason of each refused column in words.
#include "sheet/column_assignment.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>

#include "doe/column_vectors.h"
#include "doe/factor_letter.h"

namespace l8 {
namespace {

// The number of factor placements the search tries before it gives up: far
// more than any plan that has an assignment needs, few enough to answer
// within a second or so.
constexpr long kMaxTries = 1000000;
// The most sets of columns the search of least aberration goes through.
constexpr long kMaxSets = 1000000;
// How often the searches look at the stop signal, in placements.
constexpr long kStopEvery = 10000;

enum class SearchEnd { kFound, kNone, kGaveUp, kStopped };

// The placements a search has made, with the bound and the stop signal.
struct SearchBudget {
  StopSignal* stop = nullptr;  // not owned; null: never stopped
  long placements = 0;
  long bound = kMaxTries;
  int signal_number = 0;  // the stop signal that ended the search, or 0

  // Counts one placement: kGaveUp past the bound, kStopped once the stop
  // signal has arrived (looked at every kStopEvery placements), else
  // nothing and the search goes on.
  std::optional<SearchEnd> Spend() {
    if (++placements > bound) return SearchEnd::kGaveUp;
    if (placements % kStopEvery == 0 && stop != nullptr) {
      signal_number = stop->PendingStop();
      if (signal_number != 0) return SearchEnd::kStopped;
    }
    return std::nullopt;
  }
};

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
  // `vectors`: the array's column vectors when it is regular, which order
  // the columns by preference; *vectors must outlive the placement.
  Placement(const OrthogonalArray& array, const std::vector<ColumnInteraction>& table,
            const AssignmentNeeds& needs, const std::optional<ColumnVectors>& vectors)
      : array_(array),
        needs_(needs),
        holder_(static_cast<std::size_t>(array.Columns()) + 1, -1),
        pairs_(holder_.size() * holder_.size(), nullptr) {
    for (const ColumnInteraction& entry : table) pairs_[Index(entry.first, entry.second)] = &entry;
    if (vectors) tally_.emplace(*vectors);
  }
  Placement(const Placement&) = delete;
  Placement& operator=(const Placement&) = delete;

  int placed() const { return static_cast<int>(columns_.size()); }
  int array_columns() const { return array_.Columns(); }
  const std::vector<int>& columns() const { return columns_; }
  void Place(int column) {
    holder_[static_cast<std::size_t>(column)] = placed();
    columns_.push_back(column);
    if (tally_) tally_->Add(column);
  }
  void Unplace() {
    holder_[static_cast<std::size_t>(columns_.back())] = -1;
    columns_.pop_back();
    if (tally_) tally_->RemoveLast();
  }
  // Every column of the array, the one the next factor should rather take
  // first: on a regular array by the rank it gives the placed vectors
  // (largest first), then the words of length 3 and 4 it adds (fewest
  // first), then its number; on the other arrays by number.
  std::vector<int> PreferenceOrder() const;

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
  std::optional<WordTally> tally_;               // the placed columns' words; regular arrays
};

std::vector<int> Placement::PreferenceOrder() const {
  std::vector<int> order(static_cast<std::size_t>(array_.Columns()));
  std::iota(order.begin(), order.end(), 1);
  if (!tally_) return order;
  std::vector<std::tuple<int, int, int, int>> keys;
  for (int column : order) {
    const WordGain gain = tally_->GainOf(column);
    keys.emplace_back(-gain.rank, gain.words3, gain.words4, column);
  }
  std::sort(keys.begin(), keys.end());
  for (std::size_t i = 0; i < keys.size(); ++i) order[i] = std::get<3>(keys[i]);
  return order;
}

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

// The search below the factors placed, each factor's columns in the order
// of preference; the budget counts the placements. On kFound the
// placement holds the assignment.
SearchEnd Search(Placement& placement, int factors, SearchBudget& budget) {
  if (placement.placed() == factors) return SearchEnd::kFound;
  if (!placement.RoomForTheRest()) return SearchEnd::kNone;
  for (int column : placement.PreferenceOrder()) {
    if (placement.Problem(column)) continue;
    if (std::optional<SearchEnd> end = budget.Spend()) return *end;
    placement.Place(column);
    const SearchEnd end = Search(placement, factors, budget);
    if (end != SearchEnd::kNone) return end;
    placement.Unplace();
  }
  return SearchEnd::kNone;
}

// The line of a factor that finds no column: the first reason about an
// interaction among the columns in increasing order says the most.
std::string StuckLine(const Placement& placement, const std::string& array) {
  std::optional<std::string> first_problem;
  for (int column = 1; column <= placement.array_columns() && !first_problem; ++column) {
    std::optional<ColumnProblem> problem = placement.Problem(column);
    if (problem && problem->interaction) first_problem = problem->line;
  }
  const int next = placement.placed();
  std::string line = "no column assignment on " + array + " works: ";
  if (next > 0) line += "with " + ListOfColumns(placement.columns(), next) + ", ";
  line += "factor " + FactorLetter(next) + " finds no column";
  if (first_problem) line += " (" + *first_problem + ")";
  return line;
}

// The greedy pass: each factor on the first column in the order of
// preference that works. Ends kNone with the line of the first factor that
// finds none (*line), kFound when every factor is placed.
SearchEnd Greedy(Placement& placement, int factors, const std::string& array,
                 SearchBudget& budget, std::string* line) {
  while (placement.placed() < factors) {
    int chosen = 0;
    for (int column : placement.PreferenceOrder()) {
      if (!placement.Problem(column)) {
        chosen = column;
        break;
      }
    }
    if (chosen == 0) {
      *line = StuckLine(placement, array);
      return SearchEnd::kNone;
    }
    if (std::optional<SearchEnd> end = budget.Spend()) return *end;
    placement.Place(chosen);
  }
  return SearchEnd::kFound;
}

// The number of ways to choose `chosen` of `from`, or kMaxSets + 1 when
// there are more than kMaxSets.
long SetCount(int from, int chosen) {
  long count = 1;
  for (int i = 1; i <= chosen; ++i) {
    count = count * (from - chosen + i) / i;
    if (count > kMaxSets) return kMaxSets + 1;
  }
  return count;
}

// The search of least aberration: the sets of the unit columns and
// `remaining` more, in lexicographic order of their sorted columns; a set
// is kept only when its (A_3, A_4) is less than the best so far, and a
// branch whose words already reach the best is left, since words only
// grow as columns are added.
class LeastAberration {
 public:
  LeastAberration(const ColumnVectors& vectors, SearchBudget& budget)
      : vectors_(vectors), tally_(vectors), budget_(budget) {
    std::vector<bool> unit(vectors.codes.size() + 1, false);
    for (int column : vectors.unit_columns) {
      unit[static_cast<std::size_t>(column)] = true;
      tally_.Add(column);
    }
    for (int c = 1; c <= static_cast<int>(vectors.codes.size()); ++c) {
      if (!unit[static_cast<std::size_t>(c)]) others_.push_back(c);
    }
  }

  // The columns of the best set of the unit columns and `more` others, in
  // increasing order; kStopped (or kGaveUp) when the budget ends it.
  SearchEnd Best(int more, std::vector<int>* columns) {
    const SearchEnd end = Visit(0, more);
    if (end != SearchEnd::kFound) return end;
    *columns = vectors_.unit_columns;
    columns->insert(columns->end(), best_set_.begin(), best_set_.end());
    std::sort(columns->begin(), columns->end());
    return SearchEnd::kFound;
  }

 private:
  // Goes through the sets that take `remaining` more of others_ from
  // `start` on; kFound once the branch is done, whether or not it held a
  // better set.
  SearchEnd Visit(std::size_t start, int remaining) {
    const std::pair<int, int> words{tally_.words3(), tally_.words4()};
    if (have_best_ && words >= best_) return SearchEnd::kFound;
    if (remaining == 0) {
      best_ = words;
      best_set_ = chosen_;
      have_best_ = true;
      return SearchEnd::kFound;
    }
    for (std::size_t i = start; i + static_cast<std::size_t>(remaining) <= others_.size(); ++i) {
      if (std::optional<SearchEnd> end = budget_.Spend()) return *end;
      tally_.Add(others_[i]);
      chosen_.push_back(others_[i]);
      const SearchEnd end = Visit(i + 1, remaining - 1);
      chosen_.pop_back();
      tally_.RemoveLast();
      if (end != SearchEnd::kFound) return end;
    }
    return SearchEnd::kFound;
  }

  const ColumnVectors& vectors_;
  WordTally tally_;          // the unit columns and chosen_
  SearchBudget& budget_;
  std::vector<int> others_;  // the columns other than the unit columns, increasing
  std::vector<int> chosen_;  // of others_, on the path of the search
  std::vector<int> best_set_;
  std::pair<int, int> best_{0, 0};  // (A_3, A_4) of the best set
  bool have_best_ = false;
};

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

// The assignment of a regular array without interactions, when it is
// settled without the passes: the unit columns, or the set of least
// aberration. Nothing when there are too many sets to search.
std::optional<SearchEnd> PlainAssignment(const ColumnVectors& vectors, int factors,
                                         SearchBudget& budget, std::vector<int>* columns) {
  const int units = static_cast<int>(vectors.unit_columns.size());
  if (factors <= units) {
    columns->assign(vectors.unit_columns.begin(), vectors.unit_columns.begin() + factors);
    return SearchEnd::kFound;
  }
  const int others = static_cast<int>(vectors.codes.size()) - units;
  if (SetCount(others, factors - units) > kMaxSets) return std::nullopt;
  // The count of sets bounds this search, not the placements of the
  // passes.
  SearchBudget sets = budget;
  sets.bound = std::numeric_limits<long>::max();
  LeastAberration search(vectors, sets);
  const SearchEnd end = search.Best(factors - units, columns);
  budget.signal_number = sets.signal_number;
  return end;
}

// The assignment of AssignColumns, with how the search ended.
SearchEnd Assign(const OrthogonalArray& array, const std::vector<ColumnInteraction>& table,
                 const AssignmentNeeds& needs, std::vector<int>* columns, std::string* line,
                 SearchBudget& budget) {
  if (std::optional<std::string> problem = ShapeProblem(array, needs)) {
    *line = *problem;
    return SearchEnd::kNone;
  }
  const int factors = static_cast<int>(needs.level_counts.size());
  const std::optional<ColumnVectors> vectors = RegularColumnVectors(array);
  if (vectors && needs.interactions.empty()) {
    if (std::optional<SearchEnd> end = PlainAssignment(*vectors, factors, budget, columns)) {
      return *end;
    }
  }
  Placement greedy(array, table, needs, vectors);
  std::string greedy_problem;
  SearchEnd end = Greedy(greedy, factors, array.name, budget, &greedy_problem);
  if (end == SearchEnd::kFound) *columns = greedy.columns();
  if (end == SearchEnd::kNone) {
    Placement search(array, table, needs, vectors);
    end = Search(search, factors, budget);
    if (end == SearchEnd::kFound) *columns = search.columns();
    if (end == SearchEnd::kNone) *line = greedy_problem;
  }
  if (end == SearchEnd::kGaveUp) {
    *line = "no column assignment on " + array.name + " found after " + std::to_string(kMaxTries) +
            " tries; give the columns with --columns";
  }
  return end;
}

// The status of a search that ended `end`.
Status EndStatus(SearchEnd end, const std::string& line, const SearchBudget& budget) {
  if (end == SearchEnd::kFound) return Status::Ok();
  if (end == SearchEnd::kStopped) return Status::Stopped(budget.signal_number);
  return Status::Error(line);
}

}  // namespace

std::string InteractionName(const FactorPair& pair) {
  return FactorLetter(pair.first) + "*" + FactorLetter(pair.second);
}

Status AssignColumns(const OrthogonalArray& array, const std::vector<ColumnInteraction>& table,
                     const AssignmentNeeds& needs, std::vector<int>* columns, StopSignal* stop) {
  std::string line;
  SearchBudget budget{stop};
  const SearchEnd end = Assign(array, table, needs, columns, &line, budget);
  return EndStatus(end, line, budget);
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
  Placement placement(array, table, needs, std::nullopt);
  for (int column : columns) {
    if (std::optional<ColumnProblem> problem = placement.Problem(column)) {
      return Status::Error(problem->line);
    }
    placement.Place(column);
  }
  return Status::Ok();
}

Status ChooseArray(const std::vector<OrthogonalArray>& candidates, const AssignmentNeeds& needs,
                   const OrthogonalArray** array, std::vector<int>* columns,
                   StopSignal* stop) {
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
    SearchBudget budget{stop};
    const SearchEnd end = Assign(*candidate, table, needs, columns, &line, budget);
    if (end == SearchEnd::kGaveUp || end == SearchEnd::kStopped) {
      return EndStatus(end, line, budget);
    }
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
