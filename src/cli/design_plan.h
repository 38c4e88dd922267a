// The plan of `design` read from its arguments: the factors with their
// level texts, the interactions, the array and each factor's column, the
// repetitions and the seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/status.h"
#include "base/stop_signal.h"
#include "cli/design_command.h"
#include "doe/orthogonal_array.h"
#include "sheet/column_assignment.h"
#include "sheet/run_sheet.h"

namespace l8 {

struct DesignPlan {
  const OrthogonalArray* array = nullptr;  // a catalogue array
  std::vector<PlannedFactor> factors;      // in letter order
  std::vector<FactorPair> interactions;    // in the order given
  std::vector<int> columns;                // per factor, 1-based
  int repetitions = 1;
  std::optional<std::uint64_t> seed;
};

// The largest --repetitions taken.
inline constexpr int kMaxRepetitions = 1000;

// Reads and checks the arguments and assigns the columns. Fails (status 2)
// with one line naming the option, the value and what is wrong; a stop
// signal that arrives during the column search (`stop`, null: never
// stopped) ends it as Status::Stopped.
Status MakeDesignPlan(const DesignArguments& arguments, DesignPlan* plan,
                      StopSignal* stop = nullptr);

// "L18: A=1 B=2 C=3".
std::string AssignmentLine(const DesignPlan& plan);

}  // namespace l8
