// The settings block and the prediction lines of the settings dialogue. The
// prediction lines are a table of line layouts per S/N type, one for the
// console and one for the run log (the two differ in leading blanks and
// formats), walked by one short loop.
#include "classic/settings_report.h"

#include <span>

#include "classic/anova_result.h"
#include "classic/number_cells.h"

namespace l8 {
namespace {

constexpr const char* kRangeLead = "                 RANGE ==> ( ";
constexpr const char* kRatioLabel = " IMPROVEMENT IN RATIO = OPTIMUM / NOMINAL = ";
constexpr const char* kTwoDecimals = "#####.##";
constexpr const char* kWideTwoDecimals = "#######.##";
constexpr const char* kSevenDecimals = "##.#######";

using Value = float CharacteristicValues::*;

// One item of a prediction line. Each item is written as one stream item,
// so the console's 80-column rule breaks a long line where it always did.
struct Item {
  enum Kind {
    kText,        // `text`
    kName,        // QCNAME
    kUnits,       // QCUNITS
    kRatioUnits,  // RATIOUNITS
    kDifference,  // " IMPROVEMENT = OPTIMUM-NOMINAL = " or NOMINAL-OPTIMUM
    kCell,        // the observation cell of `value`
    kField,       // `value` in the numeric format `text`
    kEnd,         // ends the line
  };
  // A default item ends the line and carries no text or value.
  Kind kind = kEnd;
  const char* text = "";
  // Read for kCell and kField alone, so it may stay null in the other kinds; those two must get a
  // member, as Cell() and Field() ensure.
  Value value = nullptr;
};

constexpr Item T(const char* text) { return {Item::kText, text, nullptr}; }
constexpr Item Cell(Value value) { return {Item::kCell, "", value}; }
constexpr Item Field(const char* format, Value value) { return {Item::kField, format, value}; }
constexpr Item kQ{Item::kName};
constexpr Item kU{Item::kUnits};
constexpr Item kRU{Item::kRatioUnits};
constexpr Item kDiff{Item::kDifference};
constexpr Item kEnd{Item::kEnd};

// Pointers to members, not values: the tables can be built at compile time, and WriteLayout picks
// the number from the values of the current pass.
constexpr Value kNom = &CharacteristicValues::nominal;
constexpr Value kNew = &CharacteristicValues::predicted;
constexpr Value kLow = &CharacteristicValues::low;
constexpr Value kHigh = &CharacteristicValues::high;
constexpr Value kImp = &CharacteristicValues::improvement;
// Not to be confused with kMean, which is the S/N type 4 tested in WriteSettingsPrediction.
constexpr Value kMeanValue = &CharacteristicValues::mean;

// The layouts, one line of the report per row of each table.
constexpr Item kSmallerConsole[] = {
    kQ, T(" FOR NOMINAL = "), Cell(kNom), kU, kEnd,
    kQ, T(" FOR OPTIMUM = "), Cell(kNew), kU, kEnd,
    T(kRangeLead), Cell(kLow), T(" -TO-"), Cell(kHigh), T(" ) "), kU, kEnd,
    kEnd,
    kDiff, Field(kTwoDecimals, kImp), kU, kEnd,
    kEnd,
    T(" MEAN "), kQ, T(" ="), Field(kTwoDecimals, kMeanValue), kU, kEnd};
// A kEnd with no item before it on its line writes an empty line; with those two, the table makes
// seven lines.
constexpr Item kSmallerLog[] = {
    T(" "), kQ, T(" FOR NOMINAL = "), Cell(kNom), T(" "), kU, kEnd,
    T(" "), kQ, T(" PREDICTION FOR OPTIMUM = "), Cell(kNew), T(" "), kU, kEnd,
    T(kRangeLead), Cell(kLow), T(" -TO-"), Cell(kHigh), T(" ) "), kU, kEnd,
    kEnd,
    kDiff, Field(kTwoDecimals, kImp), T(" "), kU, kEnd,
    kEnd,
    T(" MEAN "), kQ, T(" ="), Field(kTwoDecimals, kMeanValue), kU, kEnd};
// Here the nominal value goes through a fixed two-decimal format, while the trial value and the
// range stay observation cells.
constexpr Item kLargerLog[] = {
    T(" "), kQ, T(" FOR NOMINAL = "), Field(kTwoDecimals, kNom), T(" "), kU, kEnd,
    T(" "), kQ, T(" FOR OPTIMUM = "), Cell(kNew), kU, kEnd,
    T(kRangeLead), Cell(kLow), T(" -TO-"), Cell(kHigh), T(" ) "), T(" "), kU, kEnd,
    kEnd,
    kDiff, Field(kTwoDecimals, kImp), T(" "), kU, kEnd,
    kEnd,
    T(" MEAN "), kQ, T(" ="), Field(kTwoDecimals, kMeanValue), T(" "), kU, kEnd};
// Six lines, with no kDiff: the improvement of this type is a ratio, nominal over trial.
// Variations of 0.2 and 0.05 give 4, shown before " TIMES ".
constexpr Item kNominalConsole[] = {
    kQ, T(" FRACTIONAL VARIATION FOR NOMINAL = "), Cell(kNom), kRU, kEnd,
    kQ, T(" FRACTIONAL VARIATION FOR OPTIMUM = "), Cell(kNew), kRU, kEnd,
    T(kRangeLead), Cell(kLow), T(" -TO-"), Cell(kHigh), T(" ) "), kU, kEnd,
    T(kRatioLabel), Field(kWideTwoDecimals, kImp), T(" TIMES "), kEnd,
    kEnd,
    T(" MEAN FRACTIONAL VARIATION IN "), kQ, T(" ="), Field(kSevenDecimals, kMeanValue), kRU,
    kEnd};
// The spacer line holds one blank here, where the console's is empty. kRatioLabel brings its own
// leading blank, so its line starts with two.
constexpr Item kNominalLog[] = {
    T(" "), kQ, T(" FRACTIONAL VARIATION FOR NOMINAL = "), Field(kSevenDecimals, kNom), T(" "),
    kRU, kEnd,
    T(" "), kQ, T(" FRACTIONAL VARIATION FOR OPTIMUM = "), Cell(kNew), kRU, kEnd,
    T(kRangeLead), Cell(kLow), T(" -TO-"), Cell(kHigh), T(" ) "), kU, kEnd,
    T(" "), T(kRatioLabel), Field(kWideTwoDecimals, kImp), T(" "), T(" TIMES "), kEnd,
    T(" "), kEnd,
    T(" "), T(" MEAN FRACTIONAL VARIATION IN "), kQ, T(" ="), Field(kSevenDecimals, kMeanValue),
    T(" "), kRU, kEnd};
// Same order of lines as the smaller-the-better console table, but the nominal value has a fixed
// format instead of an observation cell.
constexpr Item kMeanConsole[] = {
    kQ, T(" FOR NOMINAL = "), Field(kTwoDecimals, kNom), kU, kEnd,
    kQ, T(" FOR OPTIMUM = "), Cell(kNew), kU, kEnd,
    T(kRangeLead), Cell(kLow), T(" -TO-"), Cell(kHigh), T(" ) "), kU, kEnd,
    kEnd,
    kDiff, Field(kTwoDecimals, kImp), kU, kEnd,
    kEnd,
    T(" MEAN "), kQ, T(" ="), Field(kTwoDecimals, kMeanValue), kU, kEnd};
// Both spacer lines hold one blank, and the improvement and mean lines start with two, one from
// the T(" ") item and one from their own text.
constexpr Item kMeanLog[] = {
    T(" "), kQ, T(" FOR NOMINAL = "), Field(kTwoDecimals, kNom), T(" "), kU, kEnd,
    T(" "), kQ, T(" FOR OPTIMUM = "), Cell(kNew), kU, kEnd,
    T(kRangeLead), Cell(kLow), T(" -TO-"), Cell(kHigh), T(" ) "), kU, kEnd,
    T(" "), kEnd,
    T(" "), kDiff, Field(kTwoDecimals, kImp), T(" "), kU, kEnd,
    T(" "), kEnd,
    T(" "), T(" MEAN "), kQ, T(" ="), Field(kTwoDecimals, kMeanValue), T(" "), kU, kEnd};

// The tables differ in length, so each is held as a span that knows its count. The spans own
// nothing; they stay valid because the tables are namespace constants that live for the whole
// program.
struct Layout {
  std::span<const Item> console;
  std::span<const Item> runlog;
};

// By S/N type 1 to 4; larger-the-better shares the smaller-the-better
// console lines. Index 0 is unused.
constexpr Layout kLayouts[] = {
    {},
    {kSmallerConsole, kSmallerLog},
    {kSmallerConsole, kLargerLog},
    {kNominalConsole, kNominalLog},
    {kMeanConsole, kMeanLog},
};

// Writes one table from first item to last. `difference` is chosen by the caller because it
// depends on the data, which a constant table cannot know.
void WriteLayout(std::span<const Item> layout, const ObservationTable& obs,
                 const char* difference, const CharacteristicValues& values,
                 OutputStream& out) {
  for (const Item& item : layout) {
    // Only kEnd finishes a line, so a new table must close with it, or the next output would carry
    // on in the same line.
    switch (item.kind) {
      case Item::kText: out.Text(item.text); break;
      case Item::kName: out.Text(obs.QCNAME); break;
      case Item::kUnits: out.Text(obs.QCUNITS); break;
      case Item::kRatioUnits: out.Text(RATIOUNITS); break;
      case Item::kDifference: out.Text(difference); break;
      // `values.*item.value` reads the member the item points to: Cell(kLow) gives values.low.
      case Item::kCell: out.Text(OBSCELL(values.*item.value)); break;
      case Item::kField: out.Using(item.text, values.*item.value); break;
      case Item::kEnd: out.EndLine(); break;
    }
  }
}

}  // namespace

// The caller passes finished texts. Those made by SettingsText end in a blank, so five factors
// show as "(A1 B2 C1 D2 E1 )".
void WriteSettingsBlock(OutputStream& out, const std::string& nominal,
                        const std::string& optimum, const std::string& trial) {
  out.Line("");
  out.Line(" *******");
  // This line holds one blank, unlike the empty first and last lines of the block.
  out.Line(" ");
  out.Text(" NOMINAL = (").Text(nominal).Text(")").EndLine();
  out.Text(" OPTIMUM = (").Text(optimum).Text(")").EndLine();
  out.Text(" NEW SETTINGS = (").Text(trial).Text(")").EndLine();
  out.Line("");
}

void WriteSettingsPrediction(const ObservationTable& obs, int16_t sn_kind,
                             const CharacteristicValues& values, OutputStream& console,
                             OutputStream& runlog) {
  // Also keeps the index into kLayouts in range: the table has entries 0 to 4, so type 5 would
  // read past its end.
  if (sn_kind < kSmallerTheBetter || sn_kind > kMean) return;
  // The improvement of type 1 is d(nominal) - d(trial), so the label must follow the side of the
  // ideal. With deviations 3 and 1 the improvement is 2. For an ideal of 10 above the data the
  // values are 7 and 9, and 2 is optimum minus nominal; for an ideal of 0 below them the values
  // are 3 and 1, and 2 is nominal minus optimum.
  const char* difference = sn_kind == kSmallerTheBetter && !IdealAtOrAboveData(obs)
                               ? " IMPROVEMENT = NOMINAL-OPTIMUM = "
                               : " IMPROVEMENT = OPTIMUM-NOMINAL = ";
  const Layout& layout = kLayouts[sn_kind];
  // Both streams get the same values and difference label; only the layout differs.
  WriteLayout(layout.console, obs, difference, values, console);
  WriteLayout(layout.runlog, obs, difference, values, runlog);
}

}  // namespace l8
