// The results the page, plot and output tests draw from, written by the
// program itself: a batch run of a bundled example in memory, with the
// typed record its end built and the results document it wrote from that
// record; and small markup searches for the tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "results/run_results.h"

namespace l8 {

struct ExampleRun {
  int exit_status = -1;      // the run's exit status
  RunResults results;        // the record the end of the run built
  nlohmann::json document;   // the results document the run wrote (--json)
};

// A batch run of the bundled example `base` ("SPLD7") with S/N type `sn`,
// the nominal levels `nominal` ("1,1,1,1,1"; none: no settings block) and a
// settings pass per entry of `trials` after the optimum's, on the fixed
// clock of the run harness.
ExampleRun RunExample(const std::string& base, int sn, const std::optional<std::string>& nominal,
                      const std::vector<std::string>& trials);
// The same with the texts of the parameter file BASE.PAR and the
// measurement file BASE.DAT given.
ExampleRun RunExample(const std::string& base, const std::string& parameters,
                      const std::string& measurements, int sn,
                      const std::optional<std::string>& nominal,
                      const std::vector<std::string>& trials);

// SPLD7 smaller-the-better with the nominal levels 1,1,1,1,1 and the trials
// 2,2,2,2,2 and 0,1,2,0,1: the run the outputs master keeps as SPLD7_sn1
// (three settings passes, the optimum's first). Run once per test program.
const ExampleRun& Spld7Run();

// FILLWT larger-the-better: the verdict on additivity ends the run (status
// 1), whose record holds nothing after the analysis of variance before
// pooling. Run once per test program.
const ExampleRun& AbortedFillwtRun();

// The elements of `markup` that start with `opening` (e.g. "<td class=\"num sn\""),
// each up to the end of its start tag.
std::vector<std::string> StartTags(const std::string& markup, const std::string& opening);

// The texts of the elements whose start tag begins with `opening`: what
// stands between the end of the start tag and the next "<".
std::vector<std::string> ElementTexts(const std::string& markup, const std::string& opening);

}  // namespace l8
