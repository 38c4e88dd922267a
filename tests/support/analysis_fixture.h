// Records and helpers shared by the analysis tests: a design of five to
// seven named two-level factors, S/N sets built from chosen effects, and an
// output stream over a report text.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "classic/anova_result.h"
#include "classic/experiment_design.h"
#include "classic/observation_table.h"
#include "classic/output_stream.h"
#include "support/expect_lines.h"  // ExpectLines, Row

namespace l8 {

// Factors A to G named SPEED, FEED, ... (12-character fields), levels
// "LOW   " and "HIGH  ", the first `nfact` of them control factors.
ExperimentDesign SampleDesign(int nfact);
// QCNAME "  ROUGHNESS " and QCUNITS " MICRONS    ".
ObservationTable SampleObservations();

// SN(r) = mu, then for columns 1 to 7 in order minus effect[c] on a run at
// level 1 of column c and plus effect[c] at level 2 (the standard L8 rows,
// typed here independently of the analysis). With dyadic values every sum
// is exact, so level c of column c averages mu -/+ effect[c].
std::array<float, 9> SnFromEffects(float mu, const std::array<float, 8>& effect);

// An output stream over a string, lines ended by "\r\n" as in a report.
class StringReport {
 public:
  StringReport() : sink_(&text_), out_(&sink_, 0) {}
  OutputStream& out() { return out_; }
  // The lines written so far (a final open line included).
  std::vector<std::string> Lines() const;

 private:
  class Sink : public LineSink {
   public:
    explicit Sink(std::string* text) : text_(text) {}
    void Put(std::string_view chars) override { text_->append(chars); }
    void EndLine() override { text_->append("\r\n"); }

   private:
    std::string* text_;
  };
  std::string text_;
  Sink sink_;
  OutputStream out_;
};

}  // namespace l8
