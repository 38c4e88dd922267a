// The analysis documents streamed: byte for byte the texts of the documents
// built whole as trees (one response, with confirmation sets, several
// responses with and without the compromise, missing observations, texts
// to escape), the same into a sink that takes them piece by piece, and a
// stop raised at any check ends the writing with the stop's status.
#include "results/analysis_json.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "analysis/array_analysis.h"
#include "analysis/several_responses.h"
#include "doe/catalogue.h"
#include "sheet/array_identity.h"
#include "sheet/confirmation_sheet.h"
#include "sheet/sheet_reader.h"
#include "support/large_sheet.h"
#include "support/stop_at.h"
#include "support/tree_analysis_json.h"

namespace l8 {
namespace {

// An L9 with a roughness Ra and a removal rate MRR, two readings each; one
// reading of MRR missing, and texts that need escaping.
constexpr const char* kMachining =
    "A,\"B \"\"feed\"\"\",C\\,D,Ra1,Ra2,MRR1,MRR2\n"
    "1,lo\xC3\xA9,1,1,2.1,2.3,10,11\n"
    "1,mid,2,2,3.2,3.0,12,\n"
    "1,hi\t,3,3,4.1,4.4,15,14\n"
    "2,lo\xC3\xA9,2,3,1.5,1.7,9,9.5\n"
    "2,mid,3,1,2.5,2.2,14,15\n"
    "2,hi\t,1,2,3.6,3.9,16,17\n"
    "3,lo\xC3\xA9,3,2,1.1e-3,1.2,7,8\n"
    "3,mid,1,3,2.9,3.1,11,10\n"
    "3,hi\t,2,1,3.3,3.5,13,12.000000000000002\n";

constexpr const char* kConfirmation =
    "A,\"B \"\"feed\"\"\",C\\,D,Ra1,Ra2,MRR1,MRR2\n"
    "3,lo\xC3\xA9,3,2,1.2,1.3,7.5,8\n"
    "3,lo\xC3\xA9,3,2,1.0,1.1,8,8.5\n"
    "1,hi\t,3,3,4.0,4.2,15,15\n";

// An L8 of three factors and up to two readings a run.
constexpr const char* kL8 =
    "Temp,Time,Gas,y1,y2\n150,short,N2,10.2,10.6\n150,short,Ar,11.0,\n150,long,N2,12.5,12.1\n"
    "150,long,Ar,,13.3\n180,short,N2,9.1,9.5\n180,short,Ar,9.8,9.4\n180,long,N2,14.2,14.6\n"
    "180,long,Ar,15.1,14.7\n";

ArrayExperiment ReadExperiment(const std::string& sheet, const std::string& response,
                               const std::vector<std::string>& others) {
  SheetOptions options;
  options.response = response;
  options.other_responses = others;
  Result<ArrayExperiment> read = ReadSheet(sheet, options);
  EXPECT_TRUE(read.ok()) << read.status().message();
  ArrayExperiment experiment = read.ok() ? read.value() : ArrayExperiment();
  if (const auto identity = IdentifyArray(experiment, Catalogue())) {
    ApplyArrayIdentity(*identity, &experiment);
  }
  return experiment;
}

// Each response of `names` read and analysed with `options`; `columns`
// the responses the sheet has columns of.
std::vector<ResponseAnalysis> Analysed(const std::string& sheet,
                                       const std::vector<std::string>& names,
                                       const std::vector<ArrayAnalysisOptions>& options,
                                       const std::vector<std::string>& columns = {"Ra", "MRR"}) {
  std::vector<ResponseAnalysis> out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::vector<std::string> others;
    for (const std::string& other : columns) {
      if (other != names[i]) others.push_back(other);
    }
    ArrayExperiment experiment = ReadExperiment(sheet, names[i], others);
    Result<ArrayAnalysis> analysis = AnalyseArray(experiment, options[i]);
    EXPECT_TRUE(analysis.ok()) << analysis.status().message();
    out.push_back({names[i], experiment, analysis.ok() ? analysis.value() : ArrayAnalysis()});
  }
  return out;
}

// The confirmation sets of kConfirmation, as the analyse command checks them.
std::vector<ConfirmationSet> Confirmations(const std::vector<ResponseAnalysis>& responses) {
  std::vector<std::string> names;
  std::vector<int> counts;
  for (const ResponseAnalysis& response : responses) {
    names.push_back(response.name);
    counts.push_back(static_cast<int>(response.experiment.response_names.size()));
  }
  Result<std::vector<ConfirmationRow>> read = ReadConfirmationSheet(
      kConfirmation, responses[0].experiment, names, counts, std::nullopt);
  EXPECT_TRUE(read.ok()) << read.status().message();
  const std::vector<std::vector<ArrayRun>> runs =
      ConfirmationRuns(read.ok() ? read.value() : std::vector<ConfirmationRow>(), responses.size());
  Result<std::vector<ConfirmationSet>> sets = CheckConfirmations(responses, runs);
  EXPECT_TRUE(sets.ok()) << sets.status().message();
  return sets.ok() ? sets.value() : std::vector<ConfirmationSet>();
}

AnalysisSource Source(const std::string& title) {
  AnalysisSource source;
  source.sheet = "m\xE9.csv";  // Latin-1: written with U+FFFD
  source.version = "1.2.3";
  source.title = title;
  source.characteristic = "Ra \"avg\"";
  source.units = "\xC2\xB5m\n";
  source.response = "Ra";
  return source;
}

ArrayAnalysisOptions Options(ArraySnType type) {
  ArrayAnalysisOptions options;
  options.sn_type = type;
  return options;
}

TEST(AnalysisJsonStreamTest, OneResponseIsTheTreeBuiltDocument) {
  ArrayAnalysisOptions nominal = Options(ArraySnType::kNominal);
  nominal.target = 2.5;
  nominal.resolution = 0.05;
  nominal.predictions = {{1, 2, 0, 3}, {3, 1, 3, 2}};
  ArrayAnalysisOptions half = Options(ArraySnType::kRaw);
  half.pooling = PoolingRule(PoolingRule::Kind::kHalf);
  ArrayAnalysisOptions ideal = Options(ArraySnType::kLarger);
  ideal.ideal = 0.5;
  ideal.confidence = 0.9;
  ideal.confirmation_runs = 3;
  const ArrayAnalysisOptions options[] = {Options(ArraySnType::kSmaller), nominal, half, ideal};
  for (const ArrayAnalysisOptions& o : options) {
    const std::vector<ResponseAnalysis> ra = Analysed(kMachining, {"Ra"}, {o});
    const ArrayExperiment& experiment = ra[0].experiment;
    const ArrayAnalysis& analysis = ra[0].analysis;
    const AnalysisSource source = Source("Machining \x01 trial");
    EXPECT_EQ(AnalysisJsonText(source, experiment, analysis),
              TreeAnalysisJsonText(source, experiment, analysis));
    const std::vector<ConfirmationSet> sets = Confirmations(ra);
    EXPECT_EQ(AnalysisJsonText(source, experiment, analysis, sets),
              TreeAnalysisJsonText(source, experiment, analysis, sets));
  }
  ArrayAnalysisOptions with_interaction = Options(ArraySnType::kSmaller);
  with_interaction.interactions = {{0, 1}};
  for (const ArrayAnalysisOptions& o : {Options(ArraySnType::kSmaller), with_interaction}) {
    const ArrayExperiment experiment = ReadExperiment(kL8, "y", {});
    const Result<ArrayAnalysis> analysis = AnalyseArray(experiment, o);
    ASSERT_TRUE(analysis.ok()) << analysis.status().message();
    EXPECT_EQ(AnalysisJsonText(AnalysisSource{}, experiment, analysis.value()),
              TreeAnalysisJsonText(AnalysisSource{}, experiment, analysis.value()));
  }
}

TEST(AnalysisJsonStreamTest, SeveralResponsesAreTheTreeBuiltDocument) {
  ArrayAnalysisOptions nominal = Options(ArraySnType::kNominal);
  nominal.target = 2.5;
  const std::vector<ResponseAnalysis> responses =
      Analysed(kMachining, {"Ra", "MRR"}, {nominal, Options(ArraySnType::kLarger)});
  const std::vector<AnalysisSource> sources = {Source("Ra"), Source("MRR \xFF")};
  Result<CombinedAnalysis> combined =
      CombineResponses(responses, {2, 1}, 0.4, responses[0].analysis.options);
  ASSERT_TRUE(combined.ok()) << combined.status().message();
  const std::vector<ConfirmationSet> sets = Confirmations(responses);
  const AnalysisSource source = Source("Two responses");
  for (const bool with_combined : {false, true}) {
    for (const bool with_sets : {false, true}) {
      const std::optional<CombinedAnalysis> c =
          with_combined ? std::optional(combined.value()) : std::nullopt;
      const std::optional<std::vector<ConfirmationSet>> s =
          with_sets ? std::optional(sets) : std::nullopt;
      EXPECT_EQ(SeveralAnalysisJsonText(source, sources, responses, c, s),
                TreeSeveralAnalysisJsonText(source, sources, responses, c, s))
          << with_combined << with_sets;
    }
  }
}

// A sink that keeps the pieces apart and fails from piece `fail_at` on (0:
// never).
class PieceSink : public TextSink {
 public:
  explicit PieceSink(std::size_t fail_at = 0) : fail_at_(fail_at) {}
  void Append(std::string_view text) override {
    if (failed_ || (fail_at_ != 0 && pieces.size() + 1 >= fail_at_)) {
      failed_ = true;
      return;
    }
    pieces.emplace_back(text);
  }
  bool failed() const override { return failed_; }
  std::string Whole() const {
    std::string out;
    for (const std::string& piece : pieces) out += piece;
    return out;
  }
  std::vector<std::string> pieces;

 private:
  std::size_t fail_at_;
  bool failed_ = false;
};

TEST(AnalysisJsonStreamTest, PiecesStopsAndFailures) {
  const std::vector<ResponseAnalysis> responses =
      Analysed(L9Sheet(4000), {"y"}, {Options(ArraySnType::kSmaller)}, {"y"});
  const ArrayExperiment& experiment = responses[0].experiment;
  const ArrayAnalysis& analysis = responses[0].analysis;
  const std::string whole = TreeAnalysisJsonText(AnalysisSource{}, experiment, analysis);
  // Never stopped: the whole text, in pieces of about 64 KiB; the stop is
  // looked at before every piece.
  StopAt never(0);
  PieceSink sink;
  ASSERT_TRUE(WriteAnalysisJson(AnalysisSource{}, experiment, analysis, nullptr, sink, &never).ok());
  EXPECT_EQ(sink.Whole(), whole);
  ASSERT_GE(sink.pieces.size(), 4u);
  for (std::size_t i = 0; i + 1 < sink.pieces.size(); ++i) {
    EXPECT_GE(sink.pieces[i].size(), 64u * 1024u);
    EXPECT_LT(sink.pieces[i].size(), 65u * 1024u);
  }
  const int checks = never.checks();
  EXPECT_EQ(checks, static_cast<int>(sink.pieces.size()));
  // Stopped at check K: the K - 1 pieces before it are handed over, then
  // nothing, and the status is the stop's; one check later: the whole text.
  for (const int at : {1, 2, checks / 2, checks, checks + 1}) {
    StopAt stop(at);
    PieceSink stopped;
    const Status status =
        WriteAnalysisJson(AnalysisSource{}, experiment, analysis, nullptr, stopped, &stop);
    if (at > checks) {
      EXPECT_TRUE(status.ok());
      EXPECT_EQ(stopped.Whole(), whole);
      continue;
    }
    EXPECT_EQ(status.code(), Status::Code::kStopped) << at;
    EXPECT_EQ(status.signal_number(), SIGTERM) << at;
    EXPECT_EQ(stopped.pieces.size(), static_cast<std::size_t>(at - 1)) << at;
    EXPECT_EQ(stop.checks(), at) << "no check after the stop was seen";
  }
  // A sink that fails: nothing more is handed to it, and the status is ok
  // (the failure is the sink's to report).
  PieceSink failing(3);
  EXPECT_TRUE(WriteAnalysisJson(AnalysisSource{}, experiment, analysis, nullptr, failing).ok());
  EXPECT_EQ(failing.pieces.size(), 2u);
}

}  // namespace
}  // namespace l8
