// The plan of `design`: each option text read and checked, then the
// columns assigned by hand or found.
#include "cli/design_plan.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/text_encoding.h"
#include "doe/catalogue.h"
#include "doe/factor_letter.h"
#include "doe/interaction_table.h"
#include "sheet/column_headers.h"

namespace l8 {
namespace {

// Puts the program's name in front, so callers pass the line without it.
Status Refused(const std::string& line) { return Status::Usage("l8static: " + line); }

// Strips blanks and tabs only. A text of nothing else gives "", which callers refuse as empty; two
// blanks, "Temp" and a tab give first 2, last 5 and so 4 characters.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// Keeps empty parts, so n commas give n + 1 parts: "10,,30" gives "10", "" and "30", and an empty
// text gives one empty part. Callers rely on this to refuse a gap instead of closing it up.
std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    // For the last part `comma` is npos, and the huge length that results is cut by substr at the
    // end of the text.
    parts.push_back(Trimmed(text.substr(start, comma - start)));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

std::string PlanLower(std::string text) {
  // The cast matters: std::tolower is undefined for a negative char, which a byte above 127 can
  // be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Why a factor name would not read back as that factor from the sheet.
std::optional<std::string> NameProblem(const std::string& name) {
  if (name.empty()) return "the factor name is empty";
  switch (KindOfHeader(name)) {
    case HeaderKind::kRun:
    case HeaderKind::kOrder:
      return name + " is a column the sheet keeps for itself, not a factor name";
    case HeaderKind::kResponse:
      return name + " names a response column, not a factor";
    case HeaderKind::kFactor:
      break;
  }
  return std::nullopt;
}

// One --factor "NAME=LEVEL1,LEVEL2[,...]"; names and level texts are
// trimmed of blanks, as the sheet reader trims its cells.
Status ReadFactor(const std::string& text, const std::vector<PlannedFactor>& earlier,
                  PlannedFactor* factor) {
  // The sheet is read back as UTF-8: other bytes would not read back.
  if (!IsValidUtf8(text)) return Refused("--factor: the text is not valid UTF-8");
  // Built only after the UTF-8 check, so a refusal never echoes bytes that are not valid text.
  const std::string option = "--factor \"" + text + "\": ";
  // The first = divides name from levels; later ones belong to the levels, so "Mix=a=1,b=2" has
  // the levels "a=1" and "b=2".
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) return Refused(option + "give NAME=LEVEL1,LEVEL2[,...]");
  factor->name = Trimmed(std::string_view(text).substr(0, equals));
  if (std::optional<std::string> problem = NameProblem(factor->name)) {
    return Refused(option + *problem);
  }
  for (const PlannedFactor& other : earlier) {
    // Names are compared exactly, after trimming, so "Temp" and "temp" count as two factors.
    if (other.name == factor->name)
      return Refused(option + "factor " + factor->name + " is given twice");
  }
  factor->levels = SplitAtCommas(std::string_view(text).substr(equals + 1));
  // "Temp=" ends here and not at the check for empty levels, because splitting an empty text gives
  // one part.
  if (factor->levels.size() < 2) return Refused(option + "a factor needs at least two levels");
  for (std::size_t i = 0; i < factor->levels.size(); ++i) {
    const std::string& level = factor->levels[i];
    if (level.empty()) return Refused(option + "level " + std::to_string(i + 1) + " is empty");
    // Looks only among the levels before this one, so a repeat is reported at its second place.
    // Levels are compared as texts: "1" and "1.0" are different.
    if (std::find(factor->levels.begin(), factor->levels.begin() + static_cast<std::ptrdiff_t>(i),
                  level) != factor->levels.begin() + static_cast<std::ptrdiff_t>(i)) {
      return Refused(option + "level " + level + " is given twice");
    }
  }
  return Status::Ok();
}

// The index of the factor with this letter (any case), or -1.
int FactorOfLetter(const std::string& letter, int factors) {
  std::string upper = letter;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (int k = 0; k < factors; ++k) {
    if (FactorLetter(k) == upper) return k;
  }
  return -1;
}

// One --interaction A*B (B*A is the same), of two different known factors,
// not given before.
Status ReadInteraction(const std::string& text, int factors, const std::vector<FactorPair>& earlier,
                       FactorPair* pair) {
  const std::string option = "--interaction " + text + ": ";
  const std::size_t star = text.find('*');
  // Exactly one star is taken: "AB" and "A*B*C" are both refused.
  if (star == std::string::npos || text.find('*', star + 1) != std::string::npos) {
    return Refused(option + "give two factor letters joined by *, as A*B");
  }
  const std::string sides[2] = {Trimmed(text.substr(0, star)), Trimmed(text.substr(star + 1))};
  int index[2];
  for (int s = 0; s < 2; ++s) {
    index[s] = FactorOfLetter(sides[s], factors);
    if (index[s] < 0) {
      // Needs at least one factor for the last letter to exist; ReadFactorsAndInteractions has
      // refused an empty list before it reads interactions.
      return Refused(option + "there is no factor " + sides[s] + " (the factors are A to " +
                     FactorLetter(factors - 1) + ")");
    }
  }
  if (index[0] == index[1]) return Refused(option + "an interaction needs two different factors");
  *pair = {std::min(index[0], index[1]), std::max(index[0], index[1])};
  // Each pair is stored with the lower index first, so one comparison finds both spellings: after
  // A*B, the text B*A also becomes {0, 1} and is refused.
  for (const FactorPair& other : earlier) {
    if (other.first == pair->first && other.second == pair->second) {
      return Refused(option + InteractionName(*pair) + " is given twice");
    }
  }
  return Status::Ok();
}

// A whole number of `text` alone, without sign or blanks.
template <typename Number>
bool WholeNumber(const std::string& text, Number* number) {
  // The digit check comes first because from_chars would take a minus sign for a signed Number.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // A number too large for the type comes back as an error, not wrapped: 18446744073709551616 is
  // refused as a 64-bit seed. Leading zeros pass, so "007" is 7.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *number);
  return error == std::errc() && end == text.data() + text.size();
}

Status ReadCounts(const DesignArguments& arguments, DesignPlan* plan) {
  if (arguments.repetitions) {
    // The number is read straight into the plan, and the range is looked at only once it has been
    // read; a refused value such as 5000 can stay there, so a plan must not be used after a
    // failure.
    if (!WholeNumber(*arguments.repetitions, &plan->repetitions) || plan->repetitions < 1 ||
        plan->repetitions > kMaxRepetitions) {
      return Refused("--repetitions " + *arguments.repetitions + ": a whole number from 1 to " +
                     std::to_string(kMaxRepetitions));
    }
  }
  if (arguments.seed) {
    // Read into a local first, so that plan->seed is set only by a valid seed; no seed at all
    // stays distinct from the seed 0.
    std::uint64_t seed = 0;
    if (!WholeNumber(*arguments.seed, &seed)) {
      return Refused("--randomize " + *arguments.seed +
                     ": the seed is a whole number from 0 to 18446744073709551615");
    }
    plan->seed = seed;
  }
  return Status::Ok();
}

// Factors come first because an interaction names them by letter, which is their position in the
// finished list. Each item is added only after its check, so it is compared with the earlier ones
// and not with itself.
Status ReadFactorsAndInteractions(const DesignArguments& arguments, DesignPlan* plan) {
  if (arguments.factors.empty()) return Refused("design needs at least one --factor");
  for (const std::string& text : arguments.factors) {
    PlannedFactor factor;
    L8_RETURN_IF_ERROR(ReadFactor(text, plan->factors, &factor));
    plan->factors.push_back(std::move(factor));
  }
  const int factors = static_cast<int>(plan->factors.size());
  for (const std::string& text : arguments.interactions) {
    FactorPair pair;
    L8_RETURN_IF_ERROR(ReadInteraction(text, factors, plan->interactions, &pair));
    plan->interactions.push_back(pair);
  }
  return Status::Ok();
}

// The columns of --columns: whole numbers separated by commas.
Status ReadColumnList(const std::string& text, std::vector<int>* columns) {
  // Appends to `columns`, which must start empty. The number of columns is not looked at here;
  // AssignArray passes the list on to CheckColumns with the needs.
  for (const std::string& part : SplitAtCommas(text)) {
    int column = 0;
    if (!WholeNumber(part, &column)) {
      return Refused("--columns " + text +
                     ": give one column number per factor, separated by commas");
    }
    columns->push_back(column);
  }
  return Status::Ok();
}

std::string PlanCatalogueNames() {
  std::string names;
  for (const OrthogonalArray& array : Catalogue()) names += array.name + ", ";
  return names + "or auto";
}

// The end of a column search: a refusal with `prefix` before its line, a
// stop as it came.
Status Searched(const Status& searched, const std::string& prefix) {
  // A stop must keep its code: turned into a refusal, it would end the program as a usage error.
  if (searched.ok() || searched.code() == Status::Code::kStopped) return searched;
  return Refused(prefix + searched.lines()[0]);
}

// The array and the columns: by hand with --columns, else found.
// A stop signal ends it as Status::Stopped.
Status AssignArray(const DesignArguments& arguments, const AssignmentNeeds& needs,
                   StopSignal* stop, DesignPlan* plan) {
  // Handled before the lookup by name, since here ChooseArray sets both the array and the columns.
  if (PlanLower(arguments.array) == "auto") {
    if (arguments.columns) {
      return Refused("--columns " + *arguments.columns +
                     ": auto chooses the columns itself; name the array to give them");
    }
    Status chosen = ChooseArray(Catalogue(), needs, &plan->array, &plan->columns, stop);
    return Searched(chosen, "auto: ");
  }
  plan->array = FindArray(arguments.array);
  // Past this check the array is not null, which InteractionTable here and AssignmentLine later
  // need, as they dereference it.
  if (plan->array == nullptr) {
    return Refused("unknown array " + arguments.array + ": give " + PlanCatalogueNames());
  }
  const std::vector<ColumnInteraction> table = InteractionTable(*plan->array);
  if (!arguments.columns) {
    Status found = AssignColumns(*plan->array, table, needs, &plan->columns, stop);
    return Searched(found, "");
  }
  L8_RETURN_IF_ERROR(ReadColumnList(*arguments.columns, &plan->columns));
  Status checked = CheckColumns(*plan->array, table, needs, plan->columns);
  return checked.ok() ? checked
                      : Refused("--columns " + *arguments.columns + ": " + checked.lines()[0]);
}

}  // namespace

// The text checks run before the column search, so a bad --repetitions is refused without waiting
// for it. The first failure ends the reading.
Status MakeDesignPlan(const DesignArguments& arguments, DesignPlan* plan, StopSignal* stop) {
  L8_RETURN_IF_ERROR(ReadFactorsAndInteractions(arguments, plan));
  L8_RETURN_IF_ERROR(ReadCounts(arguments, plan));
  AssignmentNeeds needs;
  for (const PlannedFactor& factor : plan->factors) {
    // The assignment needs only how many levels each factor has, in letter order: a second factor
    // "Temp=1,2,3" gives level_counts[1] = 3.
    needs.level_counts.push_back(static_cast<int>(factor.levels.size()));
  }
  needs.interactions = plan->interactions;
  return AssignArray(arguments, needs, stop, plan);
}

std::string AssignmentLine(const DesignPlan& plan) {
  std::string line = plan.array->name + ":";
  for (std::size_t k = 0; k < plan.columns.size(); ++k) {
    line += " " + FactorLetter(static_cast<int>(k)) + "=" + std::to_string(plan.columns[k]);
  }
  return line;
}

}  // namespace l8
