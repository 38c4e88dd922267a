// The observation echo and the extremes line of the run log.
#include "classic/observation_log.h"

namespace l8 {

void WriteObservationLines(const ObservationTable& table, int run, OutputStream& log) {
  const std::vector<float>& measured = table.YMEASURED.at(run);
  for (std::size_t k = 1; k < measured.size(); ++k) {
    log.Text(" ").Text(table.QCNAME).Text("(").Number(static_cast<float>(run));
    log.Text(",").Number(static_cast<float>(k)).Text(")=").Number(measured[k]).EndLine();
  }
}

void WriteExtremesLine(const ObservationTable& table, OutputStream& out) {
  out.Text(" YMAX = ").Number(table.YMAX).Text(" , YMIN = ").Number(table.YMIN);
  out.Text("  AND  YIDEAL = ").Number(table.YIDEAL).EndLine();
}

}  // namespace l8
