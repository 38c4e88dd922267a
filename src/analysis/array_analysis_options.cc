// The words of the S/N types and of the pooling rules.
#include "analysis/array_analysis_options.h"

#include <cctype>

#include "base/shortest_decimal.h"

namespace l8 {
namespace {

// One row serves all three lookups below, so the word written, the spellings accepted and the menu
// number of a type stay together.
struct SnTypeName {
  ArraySnType type;
  const char* word;       // the results' word, also accepted as input
  const char* long_form;  // the classic long form, or a second spelling
  char digit;             // the classic menu digit, or 0
};

// The spellings are in lower case because the parser lowers its input before comparing; a row with
// a capital in it would not match.
constexpr SnTypeName kSnTypeNames[] = {
    {ArraySnType::kSmaller, "smaller", "smaller-the-better", '1'},
    {ArraySnType::kLarger, "larger", "larger-the-better", '2'},
    {ArraySnType::kNominal, "nominal", "nominal-the-best", '3'},
    {ArraySnType::kMean, "mean", "mean", '4'},
    {ArraySnType::kInverseMean, "inverse-mean", "inverse-mean", '5'},
    {ArraySnType::kNominalVariance, "nominal-variance", "nominal-variance", 0},
    {ArraySnType::kRaw, "raw", "raw", 0},
    {ArraySnType::kRawSmaller, "raw-smaller", "raw-smaller", 0},
};

// The cast to unsigned char matters: std::tolower is undefined for a negative value other than
// EOF, which a plain char can hold for bytes above 127.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

const char* ArraySnTypeWord(ArraySnType type) {
  for (const SnTypeName& name : kSnTypeNames) {
    if (name.type == type) return name.word;
  }
  return "smaller";
}

std::optional<ArraySnType> ParseArraySnType(const std::string& text) {
  const std::string lower = Lower(text);
  for (const SnTypeName& name : kSnTypeNames) {
    if (lower == name.word || lower == name.long_form) return name.type;
    // The test for 0 keeps a type without a menu digit from matching a one-character text that
    // holds a NUL.
    if (name.digit != 0 && text.size() == 1 && text[0] == name.digit) return name.type;
  }
  return std::nullopt;
}

int ArraySnTypeMenuNumber(ArraySnType type) {
  for (const SnTypeName& name : kSnTypeNames) {
    // Subtracting '0' turns the character into its number, so '3' gives 3.
    if (name.type == type) return name.digit == 0 ? 0 : name.digit - '0';
  }
  return 0;
}

std::string PoolingRuleText(const PoolingRule& rule, const ArrayExperiment& experiment) {
  switch (rule.kind) {
    case PoolingRule::Kind::kPercent:
      return "percent";
    case PoolingRule::Kind::kHalf:
      return "half";
    case PoolingRule::Kind::kNone:
      return "none";
    case PoolingRule::Kind::kUp:
      return "up=" + ShortestDecimal(rule.alpha);
    case PoolingRule::Kind::kList:
      break;
  }
  // An empty or incomplete typed list falls back to the experiment's letters for the whole list,
  // so the two forms are not mixed.
  const bool as_typed = rule.typed.size() == rule.terms.size();
  std::string text;
  for (std::size_t t = 0; t < rule.terms.size(); ++t) {
    text += (text.empty() ? "" : ",") +
            (as_typed ? rule.typed[t] : TermText(rule.terms[t], experiment));
  }
  return text;
}

}  // namespace l8
