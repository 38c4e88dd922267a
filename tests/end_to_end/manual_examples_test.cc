// The manual's examples, run: every block of the README and of docs/*.md
// fenced as ```console holds commands (a line "$ COMMAND", continued by the
// lines "> ..." after it) each followed by its output. The blocks of one
// manual run in order in one scratch folder that starts as a copy of
// examples/, each command through /bin/sh with the built program first on
// the PATH, the date fixed by SOURCE_DATE_EPOCH, standard input from
// /dev/null and standard error sent where standard output goes (2>&1). The
// output must be the block's lines exactly, a line "..." matching any lines.
// Blocks fenced otherwise (text, sh) are not run. The links between the
// manuals must name files that exist.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace l8 {
namespace {

namespace fs = std::filesystem;

// One command of a console block, with the line of the manual it is on.
struct ExampleCommand {
  int block = 0;                       // line of its block's opening fence
  int line = 0;                        // line of its "$ " in the manual
  std::string text;                    // the command, continuation lines joined by \n
  std::vector<std::string> expected;  // its output lines, "..." for any lines
};

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string TextOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The commands of the console blocks of `markdown`, in order. A fence may be
// indented (a block in a list item); its lines lose that indentation.
std::vector<ExampleCommand> ConsoleCommands(const std::string& markdown) {
  std::vector<ExampleCommand> commands;
  const std::vector<std::string> lines = LinesOf(markdown);
  std::optional<std::string> fence_info;  // set inside a fenced block
  std::size_t indent = 0;
  int block = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& raw = lines[i];
    const std::size_t first = raw.find_first_not_of(' ');
    const bool is_fence = first != std::string::npos && raw.compare(first, 3, "```") == 0;
    if (is_fence) {
      if (fence_info) {
        fence_info.reset();
      } else {
        fence_info = raw.substr(first + 3);
        indent = first;
        block = static_cast<int>(i + 1);
      }
      continue;
    }
    if (!fence_info || *fence_info != "console") continue;
    std::size_t strip = 0;
    while (strip < indent && strip < raw.size() && raw[strip] == ' ') ++strip;
    const std::string line = raw.substr(strip);
    if (line.rfind("$ ", 0) == 0) {
      commands.push_back({block, static_cast<int>(i + 1), line.substr(2), {}});
    } else if (line.rfind("> ", 0) == 0 && !commands.empty() &&
               commands.back().expected.empty()) {
      commands.back().text += "\n" + line.substr(2);
    } else if (commands.empty()) {
      commands.push_back({block, static_cast<int>(i + 1), "", {line}});  // output with no command
    } else {
      commands.back().expected.push_back(line);
    }
  }
  return commands;
}

// Empty when `actual` matches `expected` ("..." matching any run of lines,
// none included); otherwise the first expected line that finds no match and
// the line of the output it was looked for at.
std::optional<std::string> Mismatch(const std::vector<std::string>& expected,
                                    const std::vector<std::string>& actual) {
  auto quoted = [&](std::size_t at) {
    return at < actual.size() ? "\"" + actual[at] + "\"" : std::string("the end of the output");
  };
  std::size_t at = 0;
  std::size_t e = 0;
  while (e < expected.size()) {
    if (expected[e] != "...") {
      if (at >= actual.size() || actual[at] != expected[e]) {
        return "output line " + std::to_string(at + 1) + ": expected \"" + expected[e] +
               "\", got " + quoted(at);
      }
      ++at, ++e;
      continue;
    }
    // The lines up to the next "..." (or the end) must follow somewhere later,
    // at the very end when no "..." follows them.
    std::size_t end = e + 1;
    while (end < expected.size() && expected[end] != "...") ++end;
    const std::vector<std::string> piece(expected.begin() + e + 1, expected.begin() + end);
    if (piece.empty()) return std::nullopt;  // a closing "..." takes the rest
    std::optional<std::size_t> found;
    const std::size_t last_start = actual.size() >= piece.size() ? actual.size() - piece.size() : 0;
    for (std::size_t start = at; start <= last_start && actual.size() >= piece.size(); ++start) {
      if (end == expected.size() && start != last_start) continue;
      if (std::equal(piece.begin(), piece.end(), actual.begin() + start)) {
        found = start;
        break;
      }
    }
    if (!found) {
      return "expected \"" + piece.front() + "\" after output line " + std::to_string(at) +
             (end == expected.size() ? ", ending the output" : "") + ", not found";
    }
    at = *found + piece.size();
    e = end;
  }
  if (at < actual.size()) {
    return "output line " + std::to_string(at + 1) + ": expected the end, got " + quoted(at);
  }
  return std::nullopt;
}

TEST(ManualExamplesTest, DotsMatchAnyLinesAndNothingElseIsLoose) {
  using Lines = std::vector<std::string>;
  struct Case {
    Lines expected;
    Lines actual;
    bool matches;
  };
  const Case cases[] = {
      {{"a", "b"}, {"a", "b"}, true},
      {{"a", "b"}, {"a", "c"}, false},
      {{"a"}, {"a", "b"}, false},
      {{"a", "b"}, {"a"}, false},
      {{"a", "..."}, {"a", "b", "c"}, true},
      {{"a", "...", "c"}, {"a", "c"}, true},
      {{"a", "...", "c"}, {"a", "b", "c", "c"}, true},
      {{"a", "...", "c"}, {"a", "c", "b"}, false},
      {{"...", "b", "...", "d"}, {"a", "b", "c", "d"}, true},
      {{"...", "x", "..."}, {"a", "b"}, false},
      {{}, {}, true},
      {{}, {"a"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!Mismatch(c.expected, c.actual), c.matches)
        << ::testing::PrintToString(c.expected) << " vs " << ::testing::PrintToString(c.actual);
  }
  const std::vector<ExampleCommand> commands = ConsoleCommands(
      "text\n```console\n$ echo a \\\n> b\na b\n```\n```text\n$ not run\n```\n"
      "- item\n\n  ```console\n  $ true\n  > x\n  ```\n");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].block, 2);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[0].text, "echo a \\\nb");
  EXPECT_EQ(commands[0].expected, std::vector<std::string>{"a b"});
  EXPECT_EQ(commands[1].text, "true\nx");
}

// The manuals, relative to the top of the source tree.
const fs::path kSourceTop = fs::path(L8_DOCS_DIR).parent_path();

std::vector<std::string> Manuals() {
  std::vector<std::string> manuals{"README.md"};
  for (const fs::directory_entry& entry : fs::directory_iterator(L8_DOCS_DIR)) {
    if (entry.path().extension() != ".md") continue;
    manuals.push_back("docs/" + entry.path().filename().string());
  }
  std::sort(manuals.begin() + 1, manuals.end());
  return manuals;
}

// Runs `command` in `folder` as the manual's reader would, and returns what
// it wrote on standard output and standard error together.
std::string RunInFolder(const ExampleCommand& command, const fs::path& folder,
                        const ScratchFolder& outside) {
  std::ofstream(outside / "command.sh", std::ios::binary) << command.text << "\n";
  const std::string bin = fs::path(L8_BINARY).parent_path().string();
  const std::string line = "cd '" + folder.string() + "' && PATH='" + bin +
                           "':\"$PATH\" SOURCE_DATE_EPOCH=814457100 LC_ALL=C TZ=UTC /bin/sh '" +
                           (outside / "command.sh").string() + "' < /dev/null > '" +
                           (outside / "output.txt").string() + "' 2>&1";
  const int status = std::system(line.c_str());
  EXPECT_TRUE(WIFEXITED(status)) << command.text;
  return TextOf(outside / "output.txt");
}

class ManualExamplesRun : public ::testing::TestWithParam<std::string> {};

TEST_P(ManualExamplesRun, EveryConsoleBlockShowsWhatItsCommandsWrite) {
  const std::string manual = GetParam();
  const std::vector<ExampleCommand> commands = ConsoleCommands(TextOf(kSourceTop / manual));
  ScratchFolder folder("l8manual");
  ScratchFolder outside("l8manualout");
  for (const fs::directory_entry& entry : fs::directory_iterator(L8_EXAMPLES_DIR)) {
    fs::copy_file(entry.path(), folder / entry.path().filename().string());
  }
  for (const ExampleCommand& command : commands) {
    ASSERT_FALSE(command.text.empty())
        << manual << " line " << command.line << ": output without a \"$ \" command before it";
    const std::string output = RunInFolder(command, folder.path(), outside);
    if (const std::optional<std::string> mismatch = Mismatch(command.expected, LinesOf(output))) {
      ADD_FAILURE() << manual << ", the block at line " << command.block << ", line "
                    << command.line << ": $ " << command.text << "\n"
                    << *mismatch << "\nThe whole output:\n"
                    << output;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Manuals, ManualExamplesRun,
                         ::testing::Values("README.md", "docs/analyse.md", "docs/arrays.md",
                                           "docs/classic.md", "docs/design.md",
                                           "docs/developers.md", "docs/json.md",
                                           "docs/outputs.md"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = fs::path(info.param).stem().string();
                           name[0] = static_cast<char>(std::toupper(name[0]));
                           return name;
                         });

TEST(ManualExamplesTest, EveryManualIsRunAndEveryLinkNamesAFile) {
  EXPECT_EQ(Manuals(), (std::vector<std::string>{"README.md", "docs/analyse.md", "docs/arrays.md",
                                                 "docs/classic.md", "docs/design.md",
                                                 "docs/developers.md", "docs/json.md",
                                                 "docs/outputs.md"}))
      << "a manual added to docs/ is added to the list the examples are run from";
  const std::regex link(R"(\]\(([^)#:]+)(#[^)]*)?\))");
  for (const std::string& manual : Manuals()) {
    const std::string text = TextOf(kSourceTop / manual);
    EXPECT_FALSE(ConsoleCommands(text).empty() && manual != "docs/developers.md")
        << manual << " shows no example";
    const fs::path folder = (kSourceTop / manual).parent_path();
    for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
      EXPECT_TRUE(fs::exists(folder / (*it)[1].str())) << manual << " links to " << (*it)[1];
    }
  }
}

}  // namespace
}  // namespace l8
