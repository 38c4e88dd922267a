// Fuzz target: the whole `analyse` command in memory, its options as well
// as its sheet chosen by the fuzzer. The input's first line holds the
// options, split at blanks and read by the command line as the program
// reads `l8static analyse s.csv OPTIONS...`; the rest is the sheet's bytes,
// and after a NUL byte, when there is one, those of the confirmation sheet
// c.csv (for --confirm c.csv). Inputs and outputs live in memory: nothing
// touches the disk.
// Every input must end with an exit status of 0 to 3, a failure with at
// least one line and a first line that starts "l8static: ". A run that
// ends well (0, or 3 for a set not confirmed) writes every output asked
// for: the JSON parses and holds no number that is not finite and no
// "nan" or "inf" that the input does not hold, the page is valid UTF-8
// without a script element, every picture is well-formed XML, and neither
// the page nor the summary prints nan or inf as a word the input does not
// hold. A run that fails writes no output.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/analyse_command.h"
#include "cli/command_line.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_output_files.h"
#include "support/utf8_check.h"
#include "support/xml_check.h"

namespace {

constexpr const char* kSheet = "s.csv";
constexpr const char* kConfirmation = "c.csv";

// The words of the option line, split at spaces, tabs and carriage
// returns, and at NUL bytes, which no argument of a program can hold.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : line) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\0') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

// Every number of the document is finite, and no text value reads as a
// number that is not (nan, inf, infinity, with a sign or not) unless the
// input holds that text, as a level or a name may.
bool FiniteDocument(const nlohmann::json& value, const std::string& input_lower) {
  if (value.is_number_float()) return std::isfinite(value.get<double>());
  if (value.is_string()) {
    std::string text = Lower(value.get<std::string>());
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.erase(0, 1);
    const bool not_finite = text == "nan" || text == "inf" || text == "infinity";
    return !not_finite || input_lower.find(text) != std::string::npos;
  }
  if (!value.is_structured()) return true;
  for (const nlohmann::json& element : value) {
    if (!FiniteDocument(element, input_lower)) return false;
  }
  return true;
}

// Whether `text` holds nan, inf or infinity (any case) as a word of its
// own, not one the input holds (lower-cased): a number printed that is
// not finite.
bool PrintsNotFinite(const std::string& text, const std::string& input_lower) {
  const std::string lower = Lower(text);
  const auto letter = [&](std::size_t at) {
    return at < lower.size() && ((lower[at] >= 'a' && lower[at] <= 'z') ||
                                 (lower[at] >= '0' && lower[at] <= '9') || lower[at] == '_');
  };
  for (const std::string word : {"nan", "inf", "infinity"}) {
    if (input_lower.find(word) != std::string::npos) continue;
    for (std::size_t at = lower.find(word); at != std::string::npos;
         at = lower.find(word, at + 1)) {
      if ((at == 0 || !letter(at - 1)) && !letter(at + word.size())) return true;
    }
  }
  return false;
}

// The outputs the request asks for, each of the right shape.
bool OutputsHold(const l8::AnalyseRequest& request, const l8::MemoryOutputFiles& outputs,
                 const std::string& input_lower) {
  if (!request.json.empty()) {
    if (!outputs.Exists(request.json)) return false;
    const nlohmann::json doc =
        nlohmann::json::parse(outputs.Contents(request.json), nullptr, false);
    if (doc.is_discarded() || !FiniteDocument(doc, input_lower)) return false;
  }
  if (!request.html.empty()) {
    if (!outputs.Exists(request.html)) return false;
    const std::string& page = outputs.Contents(request.html);
    if (!l8::ValidUtf8(page) || Lower(page).find("<script") != std::string::npos ||
        PrintsNotFinite(page, input_lower)) {
      return false;
    }
  }
  if (!request.effects_svg.empty()) {
    if (!outputs.Exists(request.effects_svg)) return false;
    if (!l8::XmlProblem(outputs.Contents(request.effects_svg)).empty()) return false;
  }
  // The files of --plots: every other output written, each a picture.
  for (const std::string& path : outputs.writes()) {
    if (path != request.json && path != request.html &&
        !l8::XmlProblem(outputs.Contents(path)).empty()) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t line_end = input.find('\n');
  if (line_end == std::string::npos) return 0;
  std::vector<std::string> arguments = {"analyse", kSheet};
  for (std::string& word : Words(std::string_view(input).substr(0, line_end))) {
    arguments.push_back(std::move(word));
  }
  const l8::Result<l8::CommandLine> line = l8::ReadCommandLine(arguments);
  if (!line.ok()) {
    if (line.status().exit_status() != 2 || line.status().lines().empty()) __builtin_trap();
    return 0;
  }
  if (!line.value().analyse) return 0;  // --help
  const l8::AnalyseRequest& request = *line.value().analyse;
  const std::string rest = input.substr(line_end + 1);
  const std::size_t split = rest.find('\0');
  l8::MemoryFileSystem files;
  files.Add(kSheet, rest.substr(0, split));
  if (split != std::string::npos) files.Add(kConfirmation, rest.substr(split + 1));
  l8::MemoryOutputFiles outputs;
  const l8::Result<l8::CommandOutput> ended = l8::RunAnalyse(request, files, outputs, "0");
  const l8::Status status = ended.ok() ? ended.value().ending : ended.status();
  const int exit_status = status.exit_status();
  if (exit_status < 0 || exit_status > 3) __builtin_trap();
  if (!ended.ok()) {
    if (status.lines().empty() || status.lines()[0].rfind("l8static: ", 0) != 0) {
      __builtin_trap();
    }
    if (!outputs.writes().empty()) __builtin_trap();
    return 0;
  }
  const std::string input_lower = Lower(input);
  if (!OutputsHold(request, outputs, input_lower)) __builtin_trap();
  if (PrintsNotFinite(ended.value().out, input_lower)) __builtin_trap();
  return 0;
}
