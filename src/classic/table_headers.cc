// The first lines of the reports, once the files are open: Table 4.1 and
// the headers of the other tables.
#include "classic/anova_tables.h"
#include "classic/data_tables.h"
#include "classic/experimenter_log.h"
#include "classic/factor_tables.h"
#include "classic/run_phases.h"

namespace l8 {

Status WriteTableHeaders(RunState& state, ReportSet& reports) {
  WriteTable41(state.design, reports.Channel(1));
  WriteTable42Header(state.design, reports.Channel(2));
  WriteLogHeader(state.design, reports.Channel(3));
  WriteTable44Header(state.observations, reports.Channel(4));
  WriteTable45Header(state.design, state.observations, reports.Channel(5));
  WriteTable46Header(state.observations, reports.Channel(6));
  state.FACTLABEL = BuildFactorLabels(state.design);
  WriteTable49Header(state.observations, reports.Channel(9));
  return Status::Ok();
}

}  // namespace l8
