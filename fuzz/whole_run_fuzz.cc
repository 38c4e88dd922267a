// Fuzz target: a whole run in memory in which the fuzzer chooses the
// answers as well as the two input files. The input is an 8-byte header of
// answers, then the parameter file and the measurement file split at the
// first NUL byte:
//   byte 0  bits 0-1: the graphics answer: Enter, 1, 0 or 9;
//           bits 2-4: the output files asked for: --json, --html, --effects-svg;
//           bits 5-6: which of them goes to "-" (none, the JSON, the page, the
//           picture; only when it is asked for);
//           bit 7: --confidence 0.9999 and --confirmation-runs 1
//   byte 1  the S/N answer, 1 to 5
//   byte 2  the number of new-settings passes after the optimum, 0 to 3
//   byte 3  the number of levels in each settings answer, 5 to 7
//   bytes 4 to 7  the seed of the levels typed (0, 1 or 2 each)
// Every input must end with an exit status of 0, 1 or 2 and outputs of the
// right shape: every line of every report ends with CR LF, the saved picture
// (when one is drawn) is well-formed UTF-8 XML, a run that does not end
// normally (an error or a fatal stop) ends with exactly one error line and a
// normal run with none. A run that ends normally writes every output file
// asked for, a run ended by an error none (a fatal stop after the analysis,
// too high an error, writes them too); the JSON parses, the page is valid
// UTF-8 without a script element, and the picture is well-formed XML.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/run_outputs.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_output_files.h"
#include "fakes/scripted_console.h"
#include "platform/clock.h"
#include "support/utf8_check.h"
#include "support/xml_check.h"

namespace {

constexpr std::size_t kHeader = 8;

// One settings answer of `count` levels drawn from *seed.
std::string Levels(int count, uint32_t* seed) {
  std::string answer;
  for (int i = 0; i < count; ++i) {
    *seed = *seed * 1103515245u + 12345u;
    if (i > 0) answer += ',';
    answer += static_cast<char>('0' + (*seed >> 16) % 3);
  }
  return answer;
}

std::vector<std::string> Answers(const uint8_t* header) {
  static const char* const kGraphics[] = {"", "1", "0", "9"};
  const int count = 5 + header[3] % 3;
  uint32_t seed = header[4] | header[5] << 8 | header[6] << 16 |
                  static_cast<uint32_t>(header[7]) << 24;
  std::vector<std::string> answers = {kGraphics[header[0] % 4], "F.PAR", "",
                                      std::to_string(1 + header[1] % 5)};
  answers.push_back(Levels(count, &seed));  // nominal settings
  // The optimum settings, the new settings, then zeros to end the dialogue.
  for (int pass = 0; pass <= header[2] % 4; ++pass) answers.push_back(Levels(count, &seed));
  std::string zeros = "0";
  for (int i = 1; i < count; ++i) zeros += ",0";
  answers.push_back(zeros);
  return answers;
}

// Every line of a report ends with CR LF, the last one included.
bool ReportLinesEndWithCrLf(const std::string& text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    if (at == 0 || text[at - 1] != '\r') return false;
  }
  return text.empty() || text.back() == '\n';
}

// The output options of header byte 0 (the paths are those of a run
// started in the folder of the files, "-" being standard output).
l8::RunOptions OutputOptions(uint8_t choice) {
  l8::RunOptions options;
  const int dash = choice >> 5 & 3;
  if (choice & 0x04) options.json_path = dash == 1 ? "-" : "out.json";
  if (choice & 0x08) options.html_path = dash == 2 ? "-" : "out.html";
  if (choice & 0x10) options.effects_svg_path = dash == 3 ? "-" : "out.svg";
  return options;
}

// The statistics options of header byte 0.
l8::StatisticsOptions StatisticsChoice(uint8_t choice) {
  l8::StatisticsOptions statistics;
  if (choice & 0x80) {
    statistics.confidence = 0.9999;
    statistics.confirmation_runs = 1;
  }
  return statistics;
}

bool HoldsScript(std::string page) {
  for (char& c : page) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return page.find("<script") != std::string::npos;
}

// Every output file asked for is there after a normal run, and after a run
// that too high an error aborted (status 1, the document saying so), and of
// the right shape; no other run writes any.
bool OutputsHold(const l8::RunOptions& options, const l8::MemoryOutputFiles& outputs,
                 int status) {
  const std::string* paths[] = {&options.json_path, &options.html_path,
                                &options.effects_svg_path};
  bool written = status == 0;
  if (status == 1) {
    for (const std::string* path : paths) written = written || outputs.Exists(*path);
  }
  for (int kind = 0; kind < 3; ++kind) {
    const std::string& path = *paths[kind];
    if (path.empty()) continue;
    if (outputs.Exists(path) != written) return false;
    if (!written) continue;
    if (kind == 0) {
      const nlohmann::json doc = nlohmann::json::parse(outputs.Contents(path), nullptr, false);
      if (doc.is_discarded() || doc.value("aborted", true) != (status == 1)) return false;
    }
    const std::string& text = outputs.Contents(path);
    if (kind == 0 && !nlohmann::json::accept(text)) return false;
    if (kind == 1 && (!l8::ValidUtf8(text) || HoldsScript(text))) return false;
    if (kind == 2 && !l8::XmlProblem(text).empty()) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeader) return 0;
  std::string input(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);
  std::size_t split = input.find('\0');
  std::string parameters = input.substr(0, split);
  std::string measurements = split == std::string::npos ? "" : input.substr(split + 1);
  l8::MemoryFileSystem files;
  files.Add("F.PAR", parameters);
  files.Add("F.DAT", measurements);
  l8::ScriptedConsole console(Answers(data));
  l8::FixedClock clock(l8::ClockReading{});
  const l8::RunOptions options = OutputOptions(data[0]);
  l8::MemoryOutputFiles outputs;
  int status =
      l8::RunProgram(console, files, clock, options, StatisticsChoice(data[0]), outputs);
  if (status < 0 || status > 2) __builtin_trap();
  if (!OutputsHold(options, outputs, status)) __builtin_trap();
  // Every run that does not end normally says why in one line.
  if (console.errors().size() != (status == 0 ? 0u : 1u)) __builtin_trap();
  for (int n = 1; n <= 9; ++n) {
    const std::string name = "F" + std::to_string(n) + ".OUT";
    if (!ReportLinesEndWithCrLf(files.Contents(name))) __builtin_trap();
  }
  if (files.Exists("FPLOT.SVG") && !l8::XmlProblem(files.Contents("FPLOT.SVG")).empty()) {
    __builtin_trap();
  }
  return 0;
}
