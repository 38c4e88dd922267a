// ResultsFromJson, section by section, over the tolerant accessors.
#include "support/results_reader.h"

#include "support/json_fields.h"

namespace l8 {
namespace {

using Json = nlohmann::json;

// Turns a parsed JSON document into a RunResults record, with one function for each section. Data
// runs from ResultsFromJson down through the section readers, which reach members by Field and
// array entries by Element. A converter then either fills in a default (Text, Whole, Number) or
// keeps the absence visible (OptionalText, IntervalOf, and NumberOf and WholeOf used directly). No
// state is shared, so each section is read independently of the others. Choosing between the two
// kinds of converter decides whether a test can tell a missing value from a zero.
double Number(const Json& value) { return NumberOf(value).value_or(0); }
int Whole(const Json& value) { return WholeOf(value).value_or(0); }

// Only a JSON string counts: the number 5 is not turned into "5". An empty string is still a
// present value, distinct from nullopt.
std::optional<std::string> OptionalText(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

// Absent, of the wrong kind and empty all come out as "", so use OptionalText where the difference
// matters.
std::string Text(const Json& value) { return OptionalText(value).value_or(""); }

// Gives one entry per array element. An element that is not a number becomes 0 instead of being
// dropped, so later levels keep their position: [1, "x", 2] reads as {1, 0, 2}.
std::vector<int> Levels(const Json& array) {
  std::vector<int> levels;
  for (std::size_t i = 0; i < Count(array); ++i) levels.push_back(Whole(Element(array, i)));
  return levels;
}

// Both ends are needed: [1.5] or [null, 2] gives no interval at all, not one with a zero end. The
// ends are kept in the order given.
std::optional<Interval> IntervalOf(const Json& pair) {
  const auto low = NumberOf(Element(pair, 0)), high = NumberOf(Element(pair, 1));
  if (!low || !high) return std::nullopt;
  return Interval{*low, *high};
}

ResultsExperiment Experiment(const Json& e) {
  ResultsExperiment out;
  out.title = Text(Field(e, "title"));
  out.characteristic = Text(Field(e, "characteristic"));
  out.units = Text(Field(e, "units"));
  out.observations_per_run = Whole(Field(e, "observations_per_run"));
  out.ideal = Number(Field(e, "ideal"));
  out.ideal_in_force = Number(Field(e, "ideal_in_force"));
  const Json& factors = Field(e, "factors");
  for (std::size_t i = 0; i < Count(factors); ++i) {
    const Json& f = Element(factors, i);
    // A control factor takes exactly two level names. A missing one reads as "", and entries after
    // the second are not looked at.
    out.factors.push_back({Text(Field(f, "letter")), Text(Field(f, "name")), Whole(Field(f, "column")),
                           {Text(Element(Field(f, "levels"), 0)), Text(Element(Field(f, "levels"), 1))}});
  }
  const Json& noise = Field(e, "noise_factors");
  for (std::size_t i = 0; i < Count(noise); ++i) {
    const Json& n = Element(noise, i);
    NoiseFactor factor{Text(Field(n, "name")), Whole(Field(n, "column")), {}};
    // Unlike a control factor, a noise factor takes as many level names as the document lists, so
    // the list starts empty and grows.
    for (std::size_t l = 0; l < Count(Field(n, "levels")); ++l) {
      factor.levels.push_back(Text(Element(Field(n, "levels"), l)));
    }
    out.noise_factors.push_back(factor);
  }
  return out;
}

std::vector<ResultsRunRow> Runs(const Json& runs) {
  std::vector<ResultsRunRow> out;
  for (std::size_t r = 0; r < Count(runs); ++r) {
    const Json& run = Element(runs, r);
    ResultsRunRow row;
    // A run without a usable number is numbered by its place in the array, counted from 1: the
    // third element becomes run 3.
    row.run = WholeOf(Field(run, "run")).value_or(static_cast<int>(r) + 1);
    // Seven columns are filled whatever the array's length; places the document does not give read
    // as 0.
    for (int c = 0; c < 7; ++c) row.columns[c] = Whole(Element(Field(run, "columns"), c));
    const Json& observations = Field(run, "observations");
    for (std::size_t k = 0; k < Count(observations); ++k) {
      // An observation that is not a number is stored as 0, so the row keeps its length and the
      // later observations their places.
      row.observations.push_back(Number(Element(observations, k)));
    }
    // The mean and the S/N ratio are taken as written, not worked out from the observations. A
    // test that edits an observation has to edit these too if they should agree.
    row.mean = Number(Field(run, "mean"));
    row.sn_db = Number(Field(run, "sn_db"));
    out.push_back(row);
  }
  return out;
}

std::vector<AnalysedFactor> Factors(const Json& factors) {
  std::vector<AnalysedFactor> out;
  for (std::size_t i = 0; i < Count(factors); ++i) {
    const Json& f = Element(factors, i);
    AnalysedFactor factor;
    factor.letter = Text(Field(f, "letter"));
    for (int l = 0; l < 2; ++l) factor.level_means_db[l] = Number(Element(Field(f, "level_means_db"), l));
    factor.ss = Number(Field(f, "ss"));
    factor.ms = Number(Field(f, "ms"));
    // These stay optional, so a null percent or F ratio is kept apart from a real 0.
    factor.percent = WholeOf(Field(f, "percent"));
    factor.f_ratio = WholeOf(Field(f, "f_ratio"));
    // Assigned only for a true or false in the document; otherwise the member keeps the state
    // AnalysedFactor gave it.
    if (Field(f, "pooled").is_boolean()) factor.pooled = FlagOf(Field(f, "pooled"));
    factor.optimum_level = WholeOf(Field(f, "optimum_level"));
    factor.sd_db = NumberOf(Field(f, "sd_db"));
    out.push_back(factor);
  }
  return out;
}

// There is no check for an object here, unlike Settings and Statistics: a missing section gives a
// record of zeros with no additivity text and no note.
ResultsAnova Anova(const Json& a) {
  ResultsAnova out;
  out.total_ss = Number(Field(a, "total_ss"));
  out.factor_ss = Number(Field(a, "factor_ss"));
  out.error_ss = Number(Field(a, "error_ss"));
  out.error_dof = Whole(Field(a, "error_dof"));
  out.error_ms = Number(Field(a, "error_ms"));
  out.error_percent = Number(Field(a, "error_percent"));
  out.additivity = OptionalText(Field(a, "additivity"));
  out.note = OptionalText(Field(a, "note"));
  return out;
}

// Nothing at all is returned unless the member is an object; an empty object gives settings with
// no levels and no passes.
std::optional<ResultsSettings> Settings(const Json& s) {
  if (!s.is_object()) return std::nullopt;
  ResultsSettings out{Levels(Field(s, "nominal")), {}};
  const Json& passes = Field(s, "passes");
  for (std::size_t i = 0; i < Count(passes); ++i) {
    const Json& p = Element(passes, i);
    ResultsSettingsPass pass{Levels(Field(p, "levels")), Number(Field(p, "nominal_db")),
                             Number(Field(p, "predicted_db")), std::nullopt};
    // The prediction in the characteristic's own units exists only when the document has an object
    // for it. Once it does, each missing number inside reads as 0.
    if (const Json& c = Field(p, "characteristic"); c.is_object()) {
      pass.characteristic = CharacteristicPrediction{
          Number(Field(c, "nominal")), Number(Field(c, "predicted")), Number(Field(c, "low")),
          Number(Field(c, "high")), Number(Field(c, "improvement")), Number(Field(c, "mean"))};
    }
    out.passes.push_back(pass);
  }
  return out;
}

// Reads the block before pooling and the one after it alike. A missing error_dof becomes 0, while
// the mean square and the pure error percentage stay empty.
ErrorAnalysis Analysis(const Json& a) {
  ErrorAnalysis out;
  out.error_dof = Whole(Field(a, "error_dof"));
  out.error_ms = NumberOf(Field(a, "error_ms"));
  out.error_percent_pure = NumberOf(Field(a, "error_percent_pure"));
  const Json& factors = Field(a, "factors");
  for (std::size_t i = 0; i < Count(factors); ++i) {
    const Json& f = Element(factors, i);
    // Filled by position, so the order must follow the struct's members. The sum of squares
    // defaults to 0; the F ratio, p value and percentages stay empty when null.
    out.factors.push_back({Text(Field(f, "letter")), Number(Field(f, "ss")),
                           NumberOf(Field(f, "f_ratio")), NumberOf(Field(f, "p_value")),
                           NumberOf(Field(f, "percent_raw")), NumberOf(Field(f, "percent_pure"))});
  }
  out.note = OptionalText(Field(a, "note"));
  return out;
}

// Shared by the optimum and by each pass, so a member added here is read for both.
PredictionStatistics Prediction(const Json& p) {
  PredictionStatistics out;
  out.levels = Levels(Field(p, "levels"));
  out.predicted_db = Number(Field(p, "predicted_db"));
  out.effective_replications = Number(Field(p, "effective_replications"));
  out.t = NumberOf(Field(p, "t"));
  out.confidence_interval_db = IntervalOf(Field(p, "confidence_interval_db"));
  out.prediction_interval_db = IntervalOf(Field(p, "prediction_interval_db"));
  out.confidence_interval = IntervalOf(Field(p, "confidence_interval"));
  out.prediction_interval = IntervalOf(Field(p, "prediction_interval"));
  // Narrowed to float, so the stored value can differ from the document's double beyond about
  // seven digits.
  out.classic_band_db = static_cast<float>(Number(Field(p, "classic_band_db")));
  out.note = OptionalText(Field(p, "note"));
  return out;
}

std::vector<ResponseRow> Response(const Json& rows) {
  std::vector<ResponseRow> out;
  for (std::size_t i = 0; i < Count(rows); ++i) {
    const Json& r = Element(rows, i);
    out.push_back({Text(Field(r, "letter")),
                   {Number(Element(Field(r, "levels"), 0)), Number(Element(Field(r, "levels"), 1))},
                   Number(Field(r, "delta")), Whole(Field(r, "rank"))});
  }
  return out;
}

std::optional<CompanionStatistics> Statistics(const Json& s) {
  if (!s.is_object()) return std::nullopt;
  CompanionStatistics out;
  // Worked out, not read: the statistics count as aborted when there is no after_pooling object.
  // Analysis is still called on it below and then gives zeros and empty optionals.
  out.aborted = !Field(s, "after_pooling").is_object();
  // The fallbacks here are 0.95 and 4 rather than the usual 0.
  out.confidence = NumberOf(Field(s, "confidence")).value_or(0.95);
  out.confirmation_runs = WholeOf(Field(s, "confirmation_runs")).value_or(4);
  out.before_pooling = Analysis(Field(s, "before_pooling"));
  out.after_pooling = Analysis(Field(s, "after_pooling"));
  out.optimum = Prediction(Field(s, "optimum"));
  const Json& passes = Field(s, "passes");
  for (std::size_t i = 0; i < Count(passes); ++i) out.passes.push_back(Prediction(Element(passes, i)));
  const Json& response = Field(s, "response");
  out.response_sn_db = Response(Field(response, "sn_db"));
  out.response_mean = Response(Field(response, "mean"));
  // An absent or empty table leaves this member unassigned instead of storing a table with no
  // rows.
  if (Count(Field(response, "std_dev")) > 0) out.response_std_dev = Response(Field(response, "std_dev"));
  return out;
}

}  // namespace

// Works on any JSON value, since each lookup tolerates a missing parent: an empty object gives a
// record of defaults.
RunResults ResultsFromJson(const Json& d) {
  RunResults r;
  r.aborted = FlagOf(Field(d, "aborted"));
  // Without a name in the document the record keeps the name it was built with. The version, by
  // contrast, is overwritten with "".
  if (const auto name = OptionalText(Field(Field(d, "program"), "name"))) r.program.name = *name;
  r.program.version = Text(Field(Field(d, "program"), "version"));
  const Json& run = Field(d, "run");
  // Filled by position, so a member added to the run record must be added here in the same place.
  r.run = {Text(Field(run, "date")), Text(Field(run, "time")), Text(Field(run, "basename")),
           Text(Field(run, "parameter_file")), Text(Field(run, "measurement_file")),
           Whole(Field(run, "sn_type")), Text(Field(run, "sn_name")),
           Whole(Field(run, "graphics_mode"))};
  r.experiment = Experiment(Field(d, "experiment"));
  r.runs = Runs(Field(d, "runs"));
  r.overall_mean_db = Number(Field(d, "overall_mean_db"));
  r.sd_factor_db = NumberOf(Field(d, "sd_factor_db"));
  r.factors = Factors(Field(d, "factors"));
  r.anova = Anova(Field(d, "anova"));
  // An object is what makes the pooled error present; null or a missing member leaves it unset.
  if (const Json& p = Field(d, "pooled_error"); p.is_object()) {
    r.pooled_error = PooledError{Whole(Field(p, "dof")), Number(Field(p, "ss")),
                                 Number(Field(p, "ms")), FlagOf(Field(p, "pooled"))};
  }
  r.pooling_rule = OptionalText(Field(d, "pooling_rule"));
  if (const Json& o = Field(d, "optimum"); o.is_object()) {
    r.optimum = ResultsOptimum{Levels(Field(o, "levels")), Text(Field(o, "setting")),
                               Number(Field(o, "effective_replications")),
                               Number(Field(o, "sd_prediction_db"))};
  }
  r.settings = Settings(Field(d, "settings"));
  r.statistics = Statistics(Field(d, "statistics"));
  return r;
}

}  // namespace l8
