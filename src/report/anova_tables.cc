// Tables 4.6 and 4.9 (to be written).
#include "report/anova_tables.h"

namespace l8 {

// Slot 0 stays an empty string, so a factor number from 1 to 7 indexes its own label directly, as
// it does FACTCHAR and FACTNAME.
std::array<std::string, 8> BuildFactorLabels(const ExperimentDesign& design) {
  std::array<std::string, 8> labels;
  for (int i = 1; i <= 7; ++i) labels[i] = design.FACTCHAR[i] + "." + design.FACTNAME[i];
  return labels;
}

void WriteTable46Header(const ObservationTable&, OutputStream&) {}
void WriteTable49Header(const ObservationTable&, OutputStream&) {}

}  // namespace l8
