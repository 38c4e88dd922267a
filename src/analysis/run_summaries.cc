// Mean, standard deviation and eta of each run.
#include "analysis/run_summaries.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace l8 {
namespace {

Status RunError(int run, const std::string& why) {
  return Status::Data("l8static: run " + std::to_string(run) + ": " + why);
}

}  // namespace

std::vector<double> UsedValues(const ArrayRun& run, const ArrayAnalysisOptions& options) {
  std::vector<double> y;
  ForEachUsed(run, options, [&y](double v) { y.push_back(v); });
  return y;
}

double MeanOf(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += v;
  return sum / static_cast<double>(values.size());
}

namespace {

// Mean of f(y) over y, f a reciprocal; nullopt when a y is 0.
template <typename F>
std::optional<double> ReciprocalMean(const std::vector<double>& y, F f) {
  double sum = 0;
  for (double v : y) {
    if (v == 0) return std::nullopt;
    sum += f(v);
  }
  return sum / static_cast<double>(y.size());
}

// Why the ratios built on the variance are undefined, or nullopt. A
// variance of 0 is floored rather than refused when a resolution is given.
std::optional<std::string> VarianceProblem(const ArrayRunSummary& s, const char* ratio,
                                           const ArrayAnalysisOptions& options) {
  if (!s.std_dev) {
    return std::string("it has one observation, so ") + ratio +
           " has no standard deviation to work with";
  }
  if (*s.std_dev == 0 && !options.resolution) {
    return std::string("all its observations are equal, so ") + ratio +
           " needs the logarithm of a variance of 0";
  }
  return std::nullopt;
}

// The variance of the nominal types' eta: s^2 as measured, or H^2 / 12
// when a resolution H is given and s^2 lies below it (flagged in s).
double RatioVariance(const ArrayAnalysisOptions& options, ArrayRunSummary* s) {
  const double measured = *s->std_dev * *s->std_dev;
  if (!options.resolution) return measured;
  const double floor = *options.resolution * *options.resolution / 12.0;
  if (!(measured < floor)) return measured;
  s->variance_floored = true;
  return floor;
}

// eta of run s (mean and std_dev set) into s->sn_db, or why it is undefined.
std::optional<std::string> SetEta(const ArrayAnalysisOptions& options, const std::vector<double>& y,
                                  ArrayRunSummary* s) {
  const ArraySnType type = options.sn_type;
  switch (type) {
    case ArraySnType::kSmaller: {
      double square = 0;
      for (double v : y) square += v * v;
      square /= static_cast<double>(y.size());
      if (square == 0) {
        return "all its observations are 0, so the smaller ratio needs the logarithm of 0";
      }
      s->sn_db = -10.0 * std::log10(square);
      return std::nullopt;
    }
    case ArraySnType::kLarger: {
      const std::optional<double> m = ReciprocalMean(y, [](double v) { return 1.0 / (v * v); });
      if (!m) return "an observation is 0, so the larger ratio needs a division by 0";
      s->sn_db = -10.0 * std::log10(*m);
      return std::nullopt;
    }
    case ArraySnType::kNominal: {
      if (auto problem = VarianceProblem(*s, "the nominal ratio", options)) return problem;
      if (s->mean == 0) {
        return "the mean of its observations is 0, so the nominal ratio needs the logarithm "
               "of 0";
      }
      s->sn_db = 10.0 * std::log10(s->mean * s->mean / RatioVariance(options, s));
      return std::nullopt;
    }
    case ArraySnType::kMean:
      if (s->mean <= 0) {
        return "the mean of its observations is not above 0, so the mean ratio has no "
               "logarithm";
      }
      s->sn_db = 10.0 * std::log10(s->mean);
      return std::nullopt;
    case ArraySnType::kInverseMean: {
      const std::optional<double> m = ReciprocalMean(y, [](double v) { return 1.0 / v; });
      if (!m) return "an observation is 0, so the inverse-mean ratio needs a division by 0";
      if (*m <= 0) {
        return "the mean of the reciprocals of its observations is not above 0, so the "
               "inverse-mean ratio has no logarithm";
      }
      s->sn_db = -10.0 * std::log10(*m);
      return std::nullopt;
    }
    case ArraySnType::kNominalVariance:
      if (auto problem = VarianceProblem(*s, "the nominal-variance ratio", options)) return problem;
      s->sn_db = -10.0 * std::log10(RatioVariance(options, s));
      return std::nullopt;
    case ArraySnType::kRaw:
    case ArraySnType::kRawSmaller:
      s->sn_db = s->mean;
      return std::nullopt;
  }
  return std::nullopt;
}

// The summary of `run`; eta formed by the S/N type, or *given as it is
// (given null for none). *used holds the values used, in place of a new
// vector for every run.
Result<ArrayRunSummary> Summarise(const ArrayRun& run, const ArrayAnalysisOptions& options,
                                  const double* given, std::vector<double>* used) {
  ArrayRunSummary s;
  s.run = run.run;
  s.levels = run.levels;
  // One pass for the values used, their sum (MeanOf's) and whether they
  // are all the same double: equal readings then have a spread of exactly
  // 0, whatever the rounding of their mean.
  used->resize(run.observations.size());
  double* out = used->data();
  std::size_t n = 0;
  double sum = 0, first = 0;
  bool equal = true;
  ForEachUsed(run, options, [&](double v) {
    first = n == 0 ? v : first;
    equal &= v == first;
    sum += v;
    out[n++] = v;
  });
  used->resize(n);
  const std::vector<double>& y = *used;
  if (y.empty()) return RunError(run.run, "it has no observation");
  s.mean = sum / static_cast<double>(y.size());
  if (y.size() >= 2) {
    double squares = 0;
    if (!equal) {
      for (double v : y) squares += (v - s.mean) * (v - s.mean);
    }
    s.std_dev = std::sqrt(squares / static_cast<double>(y.size() - 1));
  }
  if (given) {
    s.sn_db = *given;
  } else if (std::optional<std::string> why = SetEta(options, y, &s)) {
    return RunError(run.run, *why);
  }
  const bool finite =
      std::isfinite(s.mean) && std::isfinite(s.sn_db) && (!s.std_dev || std::isfinite(*s.std_dev));
  if (!finite) {
    return RunError(run.run, "its statistics are beyond the range of numbers");
  }
  return s;
}

Result<std::vector<ArrayRunSummary>> SummariseAll(const ArrayExperiment& experiment,
                                                  const ArrayAnalysisOptions& options,
                                                  const std::vector<double>* eta,
                                                  StopSignal* stop) {
  std::vector<ArrayRunSummary> runs;
  runs.reserve(experiment.runs.size());
  std::vector<double> used;
  for (std::size_t r = 0; r < experiment.runs.size(); ++r) {
    L8_RETURN_IF_ERROR(StopStatus(stop));
    const double* given = eta ? &(*eta)[r] : nullptr;
    Result<ArrayRunSummary> s = Summarise(experiment.runs[r], options, given, &used);
    if (!s.ok()) return s.status();
    runs.push_back(std::move(s.value()));
  }
  return runs;
}

}  // namespace

Result<std::vector<ArrayRunSummary>> SummariseRuns(const ArrayExperiment& experiment,
                                                   const ArrayAnalysisOptions& options,
                                                   StopSignal* stop) {
  return SummariseAll(experiment, options, nullptr, stop);
}

Result<std::vector<ArrayRunSummary>> SummariseRunsWithEta(const ArrayExperiment& experiment,
                                                          const ArrayAnalysisOptions& options,
                                                          const std::vector<double>& eta,
                                                          StopSignal* stop) {
  return SummariseAll(experiment, options, &eta, stop);
}

}  // namespace l8
