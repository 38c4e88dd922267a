// Shared records and helpers of the analysis tests.
#include "support/analysis_fixture.h"

#include <gtest/gtest.h>

#include "support/run_harness.h"

namespace l8 {

namespace {

// Level of run r (1 to 8) in column c (1 to 7) of the standard L8 array.
constexpr int kL8[9][8] = {
    {},
    {0, 1, 1, 1, 1, 1, 1, 1},
    {0, 1, 1, 1, 2, 2, 2, 2},
    {0, 1, 2, 2, 1, 1, 2, 2},
    {0, 1, 2, 2, 2, 2, 1, 1},
    {0, 2, 1, 2, 1, 2, 1, 2},
    {0, 2, 1, 2, 2, 1, 2, 1},
    {0, 2, 2, 1, 1, 2, 2, 1},
    {0, 2, 2, 1, 2, 1, 1, 2},
};

}  // namespace

// `nfact` must stay within 0 to 7, since `kNames` has 8 entries and entry 0 is only a filler that
// lets factors count from 1.
ExperimentDesign SampleDesign(int nfact) {
  static const char* const kNames[8] = {"",           "SPEED       ", "FEED        ",
                                        "DEPTH       ", "TOOL        ", "COOLANT     ",
                                        "ANGLE       ", "HARDNESS    "};
  ExperimentDesign design;
  design.TITLE = "SAMPLE EXPERIMENT";
  design.NFACT = nfact;
  for (int i = 1; i <= nfact; ++i) {
    // The letter follows from the index: factor 3 gets 'A' + 2, which is "C".
    design.FACTCHAR[i] = std::string(1, static_cast<char>('A' + i - 1));
    design.FACTNAME[i] = kNames[i];
    design.NLEVELS[i] = 2;
    design.LEVNAME[i][1] = "LOW   ";
    design.LEVNAME[i][2] = "HIGH  ";
  }
  return design;
}

ObservationTable SampleObservations() {
  ObservationTable table;
  table.QCNAME = "  ROUGHNESS ";
  table.QCUNITS = " MICRONS    ";
  return table;
}

// Element 0 of the result stays 0, because runs count from 1 as the rows of `kL8` do.
std::array<float, 9> SnFromEffects(float mu, const std::array<float, 8>& effect) {
  std::array<float, 9> sn{};
  for (int r = 1; r <= 8; ++r) {
    sn[r] = mu;
    // With mu 10, effect[1] = 1, effect[2] = 0.5 and the others 0, run 5 is at level 2 of column 1
    // and level 1 of column 2, so it gets 10 + 1 - 0.5 = 10.5.
    for (int c = 1; c <= 7; ++c) sn[r] += kL8[r][c] == 1 ? -effect[c] : effect[c];
  }
  return sn;
}

std::vector<std::string> StringReport::Lines() const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A text that ends in a line end yields no empty last line, since `start` then equals the size:
  // "a\r\n" gives one line, "a\r\nb" gives two. An empty text gives none.
  while (start < text_.size()) {
    std::size_t end = text_.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text_.substr(start));
      break;
    }
    lines.push_back(text_.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace l8
