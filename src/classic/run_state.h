// RunState: the run sequence's own record of one run, in the classic
// program's capital names. The sequence fills it from what each step
// returns; no step gets it writable. At the end of the run the sequence
// hands it const to the end-of-run outputs (run_end_outputs.h), whose
// results record is gathered from it by one file outside this folder
// (results/gather_results.cc).
#pragma once

#include <cstdint>
#include <string>

#include "classic/anova_result.h"
#include "classic/experiment_design.h"
#include "classic/l8_array.h"
#include "classic/observation_table.h"
#include "classic/pooling.h"
#include "classic/run_phases.h"

namespace l8 {

struct RunState {
  bool TRACE = false;          // diagnostic trace switch (the build setting L8_TRACE)
  int16_t GRMODE = 0;          // screen mode of the plot (answer 1 becomes 2)
  bool NOGRAPH = true;         // no plot is drawn
  int16_t SN_KIND = 1;         // the SnCharacteristic, 1 to 5
  std::string RUNDATE;         // mm-dd-yy
  std::string RUNTIME;         // hh:mm
  std::string BASENAME;        // base of every file name of the run
  std::string PARNAME;         // parameter file name opened
  std::string DATNAME;         // measurement file name opened
  // The measurement file as opened in the run's working folder (an
  // absolute path for --data, which is taken from the start folder).
  std::string measurement_open_name;
  std::string RUNHEADER;       // header line of every report file

  ExperimentDesign design;
  L8Array l8;
  ObservationTable observations;
  // The analysis before pooling: the S/N ratios, level averages, analysis of
  // variance and contributions.
  AnovaResult before_pooling;
  // The analysis after pooling, with the optimum and the prediction band,
  // and the pooling decision; left empty when the verdict ended the run.
  PooledAnalysis pooled;
  // The verdict on additivity ended the run (the error is too high): only
  // the S/N ratios and the analysis of variance before pooling were computed.
  bool ABORTED = false;
  // The settings dialogue: the nominal set, if typed, and every pass that
  // predicted.
  SettingsRecord settings;
};

}  // namespace l8
