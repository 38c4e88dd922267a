// The parameter-file reader: the items in file order, the checks with their
// fatal-stop lines, the placement of noise factors, and the diagnostic echo
// as lines for the run to show. The reader has no console: it returns the
// design and the lines, and the run shows them.
#pragma once

#include <vector>

#include "base/status.h"
#include "classic/experiment_design.h"
#include "classic/input_items.h"
#include "classic/shown_line.h"

namespace l8 {

// What one reading of the parameter file gives the run.
struct DesignReading {
  ExperimentDesign design;  // as read; complete only when the reading is ok
  // True when the noise keyword was none of "0", "NOISE" and "noise": the
  // run shows `refusal` and asks for the parameter file again.
  bool ask_again = false;
  // The trace echo: one line per item read, in file order, each showing the
  // value as stored at that moment. When the trace is on the run shows each
  // after a pause of one second; when the reading fails, the lines of the
  // items read before the failure are here.
  std::vector<ShownLine> echo;
  // The two console lines of a refused noise keyword (shown whatever the
  // trace switch).
  std::vector<ShownLine> refusal;
};

// Reads the parameter file from the cursor's position into a fresh
// *reading (whatever it held before is replaced, so nothing of an earlier
// file survives). Returns ok (with `ask_again` set when the keyword was
// refused), a fatal stop carrying the exact lines of the check that failed,
// or an error naming the file and the item when the file ends early or a
// count does not fit 16 bits.
Status ReadDesign(ItemCursor& file, DesignReading* reading);

}  // namespace l8
