// RunOptions: what the command line asks of one classic run. A batch run
// carries the answers of the whole dialogue in advance; every run may write
// the results document, the report page and the effects picture at its end
// (through the outputs it is handed), and may keep standard output silent.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace l8 {

// The answers of a batch run, each as the dialogue receives it (the text
// after "? " in the transcript), with the option text each came from for
// the error line when the dialogue cannot take it. The file names are taken
// as given: the run does not pass them through the dialogue's name rules.
struct BatchAnswers {
  std::string graphics;          // the graphics answer: "" (no plot), "1", or --graphics=ANSWER
  std::string parameter_file;    // PARFILE's file name, its folder removed
  std::string parameter_path;    // PARFILE as given
  // --data as given, or "" for BASENAME.DAT (BASENAME.dat when only that
  // exists) in PARFILE's folder.
  std::string measurement_file;
  // The path the run's working folder opens --data by ("" for
  // measurement_file itself): --data is relative to the start folder.
  std::string measurement_path;
  std::string sn_type = "1";     // the S/N menu answer, "1" to "5"
  std::string sn_option;         // --sn as given ("larger" for the answer "2")
  // --nominal as given; none: the nominal and optimum lines are all zeros
  // and no settings block is written.
  std::optional<std::string> nominal;
  std::vector<std::string> trials;  // --try, one more settings pass each, in order
};

struct RunOptions {
  // The answers of a batch run; none for the interactive dialogue.
  std::optional<BatchAnswers> batch;
  // The working folder of the run: PARFILE's folder, or "" for the folder
  // the program was started in. The parameter file is read and the reports
  // are written there; the paths of the options (--data, --json, --html,
  // --effects-svg) are relative to the start folder.
  std::string folder;
  // Files written at the end of a normal run, taken from the folder the
  // program was started in; "" writes none; "-" (one of them at most) is
  // standard output.
  std::string json_path;         // --json: the results document
  std::string html_path;         // --html: the report page
  std::string effects_svg_path;  // --effects-svg: the presentation plot alone
  std::string sheet_path;        // --sheet (batch runs): the experiment as an analysis sheet
  bool quiet = false;            // --quiet (or an output on -): no transcript on standard output
};

}  // namespace l8
