// The analysis ended by a stop signal at each of the checks it makes: every
// analysis asked for ends with the stop's status wherever the stop comes,
// and one that is never stopped gives what an analysis without a stop
// signal gives.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "analysis/array_analysis.h"
#include "analysis/several_responses.h"
#include "doe/orthogonal_array.h"
#include "support/stop_at.h"

namespace l8 {
namespace {

// The L8 with factors A to D on its columns 1, 2, 4 and 7 (column 3 holds
// A*B), three made-up readings a run (times `scale`).
ArrayExperiment StopL8(double scale = 1.0) {
  ArrayExperiment e;
  for (const char* letter : {"A", "B", "C", "D"}) e.factors.push_back({letter, letter, {"1", "2"}, {}});
  e.response_names = {"y1", "y2", "y3"};
  const OrthogonalArray& l8 = L8OrthogonalArray();
  for (int r = 0; r < 8; ++r) {
    ArrayRun run;
    run.run = r + 1;
    run.levels = {l8.rows[r][0], l8.rows[r][1], l8.rows[r][3], l8.rows[r][6]};
    run.observations = {scale * (10.0 + r), scale * (11.5 + 0.3 * r * r), scale * (9.0 + r % 3)};
    e.runs.push_back(run);
  }
  return e;
}

struct StopCase {
  const char* what;
  std::function<void(ArrayAnalysisOptions*)> options;
};

const StopCase kStopCases[] = {
    {"the defaults", [](ArrayAnalysisOptions*) {}},
    {"pooling up with interactions",
     [](ArrayAnalysisOptions* o) {
       o->interactions = {{0, 1}};
       o->pooling.kind = PoolingRule::Kind::kUp;
       o->pooling.alpha = 0.9;
     }},
    {"a target and adjustment factors",
     [](ArrayAnalysisOptions* o) {
       o->sn_type = ArraySnType::kNominal;
       o->target = 12.0;
       o->pooling.kind = PoolingRule::Kind::kHalf;
     }},
    {"predictions", [](ArrayAnalysisOptions* o) { o->predictions = {{1, 2, 0, 1}}; }},
};

// Ends with the stop at every check from the first to the last an
// unstopped run makes, and looks at it no more after it has come.
void ExpectStoppedAtEveryCheck(const char* what,
                               const std::function<Status(StopSignal*)>& analyse) {
  StopAt never(0);
  ASSERT_TRUE(analyse(&never).ok()) << what;
  ASSERT_GT(never.checks(), 2) << what;
  for (int at = 1; at <= never.checks(); ++at) {
    StopAt stop(at);
    const Status status = analyse(&stop);
    EXPECT_EQ(status.code(), Status::Code::kStopped) << what << " at " << at;
    EXPECT_EQ(status.signal_number(), SIGTERM) << what << " at " << at;
    EXPECT_EQ(stop.checks(), at) << what;
  }
}

TEST(ArrayAnalysisStopTest, EndsOnAStopAtEveryCheck) {
  const ArrayExperiment e = StopL8();
  for (const StopCase& c : kStopCases) {
    ArrayAnalysisOptions o;
    c.options(&o);
    ExpectStoppedAtEveryCheck(c.what, [&](StopSignal* stop) {
      return AnalyseArray(e, o, stop).status();
    });
    GivenRunValues given;
    for (int r = 0; r < 8; ++r) given.eta.push_back(1.0 + 0.5 * r);
    ExpectStoppedAtEveryCheck(c.what, [&](StopSignal* stop) {
      return AnalyseArrayWithEta(e, o, given, stop).status();
    });
  }
}

TEST(ArrayAnalysisStopTest, AStopThatNeverComesChangesNothing) {
  const ArrayExperiment e = StopL8();
  for (const StopCase& c : kStopCases) {
    ArrayAnalysisOptions o;
    c.options(&o);
    StopAt never(0);
    const Result<ArrayAnalysis> watched_result = AnalyseArray(e, o, &never);
    const Result<ArrayAnalysis> alone_result = AnalyseArray(e, o);
    ASSERT_TRUE(watched_result.ok() && alone_result.ok()) << c.what;
    const ArrayAnalysis& watched = watched_result.value();
    const ArrayAnalysis& alone = alone_result.value();
    EXPECT_EQ(watched.anova.total_ss, alone.anova.total_ss) << c.what;
    EXPECT_EQ(watched.anova_mean.after_pooling.error_ss, alone.anova_mean.after_pooling.error_ss)
        << c.what;
    EXPECT_EQ(watched.optimum.levels, alone.optimum.levels) << c.what;
    EXPECT_EQ(watched.optimum.predicted_db, alone.optimum.predicted_db) << c.what;
  }
}

TEST(ArrayAnalysisStopTest, TheCompromiseEndsOnAStopAtEveryCheck) {
  ArrayAnalysisOptions o;
  o.sn_type = ArraySnType::kRaw;
  std::vector<ResponseAnalysis> responses;
  for (double scale : {1.0, 2.5}) {
    const ArrayExperiment e = StopL8(scale);
    responses.push_back({"y" + std::to_string(responses.size() + 1), e, AnalyseArray(e, o).value()});
  }
  ExpectStoppedAtEveryCheck("the compromise", [&](StopSignal* stop) {
    return CombineResponses(responses, {1.0, 1.0}, 0.5, o, stop).status();
  });
}

}  // namespace
}  // namespace l8
