// The first lines of the reports, once the files are open: Table 4.1 and
// the headers of the other tables.
#include "classic/anova_tables.h"
#include "classic/data_tables.h"
#include "classic/experimenter_log.h"
#include "classic/factor_tables.h"
#include "classic/run_phases.h"

namespace l8 {

void WriteTableHeaders(const ExperimentDesign& design, const ObservationTable& observations,
                       ReportSet& reports) {
  WriteTable41(design, reports.Channel(1));
  WriteTable42Header(design, reports.Channel(2));
  WriteLogHeader(design, reports.Channel(3));
  WriteTable44Header(observations, reports.Channel(4));
  WriteTable45Header(design, observations, reports.Channel(5));
  WriteTable46Header(observations, reports.Channel(6));
  WriteTable49Header(observations, reports.Channel(9));
}

}  // namespace l8
