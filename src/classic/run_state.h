// RunState: every run-wide record of one run, owned by the driver from start
// to end and handed to each step by reference.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "classic/anova_result.h"
#include "classic/settings_prediction.h"
#include "classic/settings_translation.h"
#include "doe/experiment_design.h"
#include "doe/l8_array.h"
#include "doe/observation_table.h"
#include "classic/input_items.h"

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
  AnovaResult anova;
  // The analysis as it stood before pooling (level averages, error degrees
  // of freedom and mean square), for the results document.
  AnovaResult anova_before_pooling;
  PoolingDecision pooling;
  // The verdict on additivity ended the run (the error is too high): only
  // the S/N ratios and the analysis of variance before pooling were computed.
  bool ABORTED = false;
  std::array<std::string, 8> FACTLABEL;  // factor labels of Tables 4.6 and 4.9

  // The settings dialogue: whether the nominal line was typed, the nominal
  // set, and every pass that predicted, in order.
  bool NOMINAL_GIVEN = false;
  LevelSet NOMSET{};
  std::vector<SettingsPass> settings_passes;

  // The measurement file, open from its dialogue to the end of the run.
  ItemCursor measurement_file{std::string()};
};

}  // namespace l8
