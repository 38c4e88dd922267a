// Words of the command line matched against the sheet's factors: letters
// for interactions, names or letters and level texts for predictions.
#include "cli/analyse_request.h"

#include <algorithm>

#include <cctype>
#include <charconv>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "base/message_text.h"
#include "sheet/sheet_number.h"

namespace l8 {
namespace {

// Turns the words of an AnalyseRequest into the ArrayAnalysisOptions of one experiment, with
// factors as zero-based indexes and levels as numbers from 1, where 0 leaves a factor out.
// AnalysisOptionsFor drives the work: it reads the S/N type, then the interactions, the
// predictions and the pooling rule, and gives back the first usage error it meets. The helpers
// share no state and only read the experiment. Lists are cut by a split that keeps empty parts, so
// "B,,D" gives three parts and an empty text gives one, which lets the callers notice a missing
// item.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// Takes off spaces and tabs at both ends and keeps those inside. A text of blanks only gives the
// empty string and must return early, since there is no first character to count from.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

Status Usage(const std::string& what) { return Status::Usage("l8static: " + what); }

// Gives the index in `experiment.factors`, not a column of the sheet. The match is exact, so case
// matters, and callers that accept any case must convert first.
std::optional<int> FactorByLetter(const ArrayExperiment& experiment, const std::string& letter) {
  for (std::size_t f = 0; f < experiment.factors.size(); ++f) {
    if (experiment.factors[f].letter == letter) return static_cast<int>(f);
  }
  return std::nullopt;
}

// Names are tried over all factors before any letter is. If the factor with letter A is named "B",
// then "B" means that factor and not the one with letter B.
std::optional<int> FactorByNameOrLetter(const ArrayExperiment& experiment, const std::string& name) {
  for (std::size_t f = 0; f < experiment.factors.size(); ++f) {
    if (experiment.factors[f].name == name) return static_cast<int>(f);
  }
  return FactorByLetter(experiment, name);
}

// Gives the two factor indexes in the order typed: with factors A, B and C, "A*C" becomes (0, 2)
// and "C*A" becomes (2, 0). Letters must match in case here, unlike in a --pool list.
Result<std::pair<int, int>> Interaction(const ArrayExperiment& experiment,
                                        const std::string& text) {
  const std::vector<std::string> letters = Split(text, '*');
  // Empty parts are kept by the split, so "A*" has two parts and passes this test. It is refused
  // below, where the empty letter finds no factor.
  if (letters.size() != 2) {
    return Usage("--interaction " + MessageText(text) +
                 ": write two factor letters joined by *, as A*B");
  }
  std::pair<int, int> pair;
  for (int k = 0; k < 2; ++k) {
    const std::optional<int> f = FactorByLetter(experiment, Trimmed(letters[k]));
    if (!f) {
      return Usage("--interaction " + MessageText(text) + ": the sheet has no factor " +
                   MessageText(Trimmed(letters[k])));
    }
    (k == 0 ? pair.first : pair.second) = *f;
  }
  return pair;
}

// A term of a --pool list as typed ("b", " a*c "): the letters of one
// factor or two joined by "*", in any case, blanks ignored.
std::optional<Term> PoolTerm(const ArrayExperiment& experiment, const std::string& typed) {
  // Blanks are dropped wherever they stand and letters are raised to capitals, so " a * c "
  // becomes "A*C" before the lookup. The cast to unsigned char is needed because toupper is
  // undefined for negative character values.
  std::string key;
  for (char c : typed) {
    if (c == ' ' || c == '\t') continue;
    key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  const std::vector<std::string> letters = Split(key, '*');
  // A term has one factor or two. None is returned for more, as for an unknown letter, and Pooling
  // makes the message for both.
  if (letters.size() > 2) return std::nullopt;
  Term term;
  for (const std::string& letter : letters) {
    const std::optional<int> f = FactorByLetter(experiment, letter);
    if (!f) return std::nullopt;
    term.factors.push_back(*f);
  }
  return letters.size() == 2 ? InteractionTerm(term.factors[0], term.factors[1]) : term;
}

// "up" or "up=ALPHA": pooling up at ALPHA (default 0.1), 0 < ALPHA < 1.
Result<PoolingRule> PoolingUp(const std::string& text) {
  // Expects a text that is "up" or begins with "up=", which Pooling has tested. Otherwise cutting
  // off the first three characters would be wrong or would throw.
  PoolingRule rule{PoolingRule::Kind::kUp, {}};
  if (text == "up") return rule;
  const std::string level = text.substr(3);
  double alpha = 0;
  const char* end = level.data() + level.size();
  const auto [ptr, ec] = std::from_chars(level.data(), end, alpha);
  // The range is written as a negated "inside" test so that a NaN, for which both comparisons are
  // false, is refused too. The bounds themselves are excluded: "up=0" and "up=1" fail, and so do
  // "up=" and "up=0.1x".
  if (level.empty() || ec != std::errc() || ptr != end || !(alpha > 0.0 && alpha < 1.0)) {
    return Usage("--pool " + MessageText(text) + ": write up=ALPHA with 0 < ALPHA < 1, as up=0.1");
  }
  rule.alpha = alpha;
  return rule;
}

// A rule word, or the list of terms it names. A term that names a factor
// the sheet does not have is a usage error; whether the terms are in the
// model is the analysis's check.
Result<PoolingRule> Pooling(const ArrayExperiment& experiment, const std::string& text) {
  // The rule words are compared before the text is taken for a list, and exactly as typed. "Half"
  // is therefore read as a list of one term and refused when no factor has that letter.
  if (text == "percent") return PoolingRule{PoolingRule::Kind::kPercent, {}};
  if (text == "half") return PoolingRule{PoolingRule::Kind::kHalf, {}};
  if (text == "none") return PoolingRule{PoolingRule::Kind::kNone, {}};
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  if (text == "up" || text.rfind("up=", 0) == 0) return PoolingUp(text);
  PoolingRule rule{PoolingRule::Kind::kList, {}};
  for (const std::string& typed : Split(text, ',')) {
    if (Trimmed(typed).empty()) {
      return Usage("--pool " + MessageText(text) + ": a term of the list is empty");
    }
    const std::optional<Term> term = PoolTerm(experiment, typed);
    if (!term) {
      return Usage("--pool names " + MessageText(Trimmed(typed)) +
                   ", which is not a term of the model");
    }
    // `terms` and `typed` grow together, so the same index gives a term and the words the user
    // wrote for it. "B, a*c" gives the terms B and A*C with the typed texts "B" and "a*c".
    rule.terms.push_back(*term);
    rule.typed.push_back(Trimmed(typed));
  }
  return rule;
}

// "first", "second", ... "tenth", then "11th", "12th", "21st", ...
std::string Ordinal(int k) {
  static const char* const kWords[] = {"first", "second", "third", "fourth", "fifth",
                                       "sixth", "seventh", "eighth", "ninth", "tenth"};
  if (k >= 1 && k <= 10) return kWords[k - 1];
  // `tens` holds the last two digits, since 11, 12 and 13 take "th" in every hundred: 21 gives
  // "21st", but 111 gives "111th".
  const int last = k % 10, tens = k % 100;
  const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                       : last == 1                 ? "st"
                       : last == 2                 ? "nd"
                       : last == 3                 ? "rd"
                                                   : "th";
  return std::to_string(k) + suffix;
}

// A whole number of at most four digits, or none.
std::optional<int> WholeNumber(const std::string& text) {
  // The limit of four digits keeps the value at 9999 or below, so stoi cannot overflow, and the
  // digit test rules out signs and blanks.
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoi(text);
}

// A level of `factor` as LEVEL is typed in NAME=LEVEL (`typed` the whole
// --predict value, `name` as typed): its text first, `#K` for the K-th level, else a whole number as
// the level's number unless a level text of the factor reads as a number.
Result<int> LevelOf(const ArrayFactor& factor, const std::string& typed, const std::string& name,
                    const std::string& text) {
  // With levels 10, 20 and 30, "20" matches a text and gives 2, and "#2" gives 2 as well. A bare
  // "2" is refused because it could be meant as a value. With levels low and high, "2" cannot be
  // mistaken and gives 2.
  const int count = static_cast<int>(factor.level_names.size());
  for (int j = 0; j < count; ++j) {
    if (factor.level_names[static_cast<std::size_t>(j)] == text) return j + 1;
  }
  const std::string prefix = "--predict " + MessageText(typed) + ": ";
  const bool numbered = !text.empty() && text[0] == '#';
  // A lone "#" leaves an empty text, which is no whole number, so it is refused as an unknown
  // level. Zero is refused here too: in the NAME=LEVEL form a factor is left out by not naming it.
  const std::optional<int> k = WholeNumber(numbered ? text.substr(1) : text);
  if (!k || *k < 1 || *k > count) {
    return Usage(prefix + "factor " + factor.letter + " has no level " + MessageText(text));
  }
  const bool numeric_texts =
      std::any_of(factor.level_names.begin(), factor.level_names.end(), [](const std::string& t) {
        return ReadSheetNumber(t).kind == SheetNumberKind::kNumber;
      });
  // Reached only by a number within range that matches no level text. The "#" form says plainly
  // that a position is meant, so it skips this refusal, and the message offers it as the way out.
  if (!numbered && numeric_texts) {
    std::string levels;
    // At most kMessageListLength levels are listed, which keeps the one-line message short for a
    // factor with many levels.
    for (int j = 0; j < count && j < static_cast<int>(kMessageListLength); ++j) {
      levels += (j > 0 ? ", " : "") + MessageText(factor.level_names[static_cast<std::size_t>(j)]);
    }
    if (count > static_cast<int>(kMessageListLength)) levels += ", \xE2\x80\xA6";
    return Usage(prefix + "the levels of " + MessageText(name) + " are " + levels +
                 "; give one of them, or #" + std::to_string(*k) + " for the " + Ordinal(*k));
  }
  return *k;
}

Result<std::vector<int>> NamedLevels(const ArrayExperiment& experiment, const std::string& text) {
  // Starting from zeros means that each factor not named is left out of the prediction. With four
  // factors, "A=2,C=#1" gives 2, 0, 1, 0.
  std::vector<int> levels(experiment.factors.size(), 0);
  for (const std::string& pair : Split(text, ',')) {
    // Cuts at the first equals sign, so a level text may hold further ones. A comma always ends
    // the pair, so a level whose text contains one has to be given as #K.
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) {
      return Usage("--predict " + MessageText(text) +
                   ": write a level number per factor or NAME=LEVEL pairs");
    }
    const std::string name = Trimmed(pair.substr(0, equals));
    const std::string level = Trimmed(pair.substr(equals + 1));
    const std::optional<int> f = FactorByNameOrLetter(experiment, name);
    if (!f) {
      return Usage("--predict " + MessageText(text) + ": the sheet has no factor " +
                   MessageText(name));
    }
    const ArrayFactor& factor = experiment.factors[static_cast<std::size_t>(*f)];
    L8_ASSIGN_OR_RETURN(const int j, LevelOf(factor, text, name, level));
    levels[static_cast<std::size_t>(*f)] = j;
  }
  return levels;
}

Result<std::vector<int>> PredictionLevels(const ArrayExperiment& experiment,
                                          const std::string& text) {
  // One equals sign anywhere selects the NAME=LEVEL form for the whole value, so the two forms
  // cannot be mixed: in "A=1,2" the second part is refused for lacking its name.
  if (text.find('=') != std::string::npos) return NamedLevels(experiment, text);
  std::vector<int> levels;
  for (const std::string& part : Split(text, ',')) {
    const std::string number = Trimmed(part);
    // Four digits at most keep stoi within range. Zero is accepted, as it leaves the factor out,
    // and no upper limit by the factor's level count is applied at this point.
    if (number.empty() || number.size() > 4 ||
        number.find_first_not_of("0123456789") != std::string::npos) {
      return Usage("--predict " + MessageText(text) + ": " + QuotedMessageText(number) +
                   " is not a level number");
    }
    levels.push_back(std::stoi(number));
  }
  // The numbers are matched to the factors by position alone, so a short or long list would shift
  // or lose levels. For four factors "1,3,0,2" fits and "1,3,2" is refused.
  if (levels.size() != experiment.factors.size()) {
    return Usage("--predict " + MessageText(text) + ": give one level per factor (" +
                 std::to_string(experiment.factors.size()) + "), 0 to leave one out");
  }
  return levels;
}

}  // namespace

Result<ArrayAnalysisOptions> AnalysisOptionsFor(const AnalyseRequest& request,
                                                const ArrayExperiment& experiment) {
  ArrayAnalysisOptions options;
  // The word is parsed here as well as on the command line, because the overload below puts a
  // response's own S/N word in its place.
  const std::optional<ArraySnType> sn = ParseArraySnType(request.sn);
  if (!sn) return Usage("--sn " + MessageText(request.sn) + ": not an S/N type");
  options.sn_type = *sn;
  options.ideal = request.ideal;
  options.target = request.target;
  options.resolution = request.resolution;
  options.confidence = request.confidence;
  options.confirmation_runs = request.confirmation_runs;
  for (const std::string& text : request.interactions) {
    Result<std::pair<int, int>> pair = Interaction(experiment, text);
    if (!pair.ok()) return pair.status();
    options.interactions.push_back(pair.value());
  }
  for (const std::string& text : request.predictions) {
    Result<std::vector<int>> levels = PredictionLevels(experiment, text);
    if (!levels.ok()) return levels.status();
    options.predictions.push_back(levels.value());
  }
  Result<PoolingRule> pooling = Pooling(experiment, request.pool);
  if (!pooling.ok()) return pooling.status();
  options.pooling = pooling.value();
  return options;
}

// Works on a copy in which the response's S/N word, ideal, target and resolution replace the
// shared ones. They are assigned even when unset, so a value in the request cannot leak into a
// response that has none. Interactions, predictions, pooling and the interval settings stay common
// to all responses.
Result<ArrayAnalysisOptions> AnalysisOptionsFor(const AnalyseRequest& request,
                                                const ArrayExperiment& experiment,
                                                const ResponseChoice& response) {
  AnalyseRequest own = request;
  own.sn = response.sn;
  own.ideal = response.ideal;
  own.target = response.target;
  own.resolution = response.resolution;
  return AnalysisOptionsFor(own, experiment);
}

}  // namespace l8
