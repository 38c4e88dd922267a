// The `arrays` command as the command line answers it: the listing, one
// array, the JSON document, the refusals, and the classic form left as it
// was for a parameter file of the same name.
#include "cli/arrays_command.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/command_line.h"
#include "doe/catalogue.h"
#include "doe/l8_rows.h"
#include "support/command_end.h"

namespace l8 {
namespace {

using ArraysArgs = std::vector<std::string>;

TEST(ArraysCommandTest, AnswersOfTheCommand) {
  const struct {
    ArraysArgs args;
    int status;
    const char* out_starts;  // the start of standard output
    const char* err;         // standard error, whole (or its start when it ends with '*')
  } kArraysCases[] = {
      {{"arrays"}, 0, "Orthogonal arrays (", ""},
      {{"arrays", "l16B"}, 0,
       "L16b: 16 runs, 5 columns (5 x 4 levels), 0 free degrees of freedom\n", ""},
      {{"arrays", "L18"}, 0,
       "L18: 18 runs, 8 columns (1 x 2, 7 x 3 levels), 2 free degrees of freedom\n", ""},
      {{"arrays", "--json", "l8"}, 0, "{\n  \"arrays\": [\n", ""},
      {{"arrays", "--help"}, 0, "Usage: l8static arrays [NAME] [--json]\n", ""},
      {{"arrays", "-h"}, 0, "Usage: l8static arrays [NAME] [--json]\n", ""},
      {{"arrays", "L5"}, 2, "",
       "l8static: arrays: no array named 'L5' in the catalogue (L4, L8, L9, L12, L16, L16b, "
       "L18, L27, L32, L36)\n"},
      {{"arrays", ""}, 2, "", "l8static: arrays: no array named '' in the catalogue*"},
      {{"arrays", "L\n8"}, 2, "", "l8static: arrays: no array named 'L?8' in the catalogue*"},
      {{"arrays", "L4", "L8"}, 2, "",
       "l8static: L8 is an argument too many for arrays\n*"},
      {{"arrays", "-q"}, 2, "", "l8static: -q is not an option of arrays\n*"},
      {{"arrays", "--sn", "2"}, 2, "", "l8static: --sn is not an option of arrays\n*"},
      // A command comes first: in the classic form a parameter file of that
      // name is given as ./arrays.
      {{"-q", "arrays"}, 2, "",
       "l8static: arrays is a command and comes first; a parameter file of that name is given "
       "as ./arrays\n*"},
  };
  for (const auto& c : kArraysCases) {
    std::string shown;
    for (const std::string& a : c.args) shown += "[" + a + "]";
    const CommandEnd answer = EndOf(ReadCommandLine(c.args));
    EXPECT_EQ(answer.exit_status, c.status) << shown << answer.err;
    EXPECT_EQ(answer.out.rfind(c.out_starts, 0), 0u) << shown << "\n" << answer.out;
    const std::string err = c.err;
    if (!err.empty() && err.back() == '*') {
      EXPECT_EQ(answer.err.rfind(err.substr(0, err.size() - 1), 0), 0u) << shown << answer.err;
    } else {
      EXPECT_EQ(answer.err, err) << shown;
    }
    if (c.status != 0) {
      EXPECT_EQ(answer.out, "") << shown;
    }
  }
}

TEST(ArraysCommandTest, JsonOfTheL8AndTheL18ReadsBack) {
  const nlohmann::json l8 =
      nlohmann::json::parse(EndOf(ReadCommandLine({"arrays", "L8", "--json"})).out);
  ASSERT_EQ(l8.at("arrays").size(), 1u);
  const nlohmann::json& array = l8["arrays"][0];
  EXPECT_EQ(array.at("name"), "L8");
  EXPECT_EQ(array.at("runs"), 8);
  EXPECT_EQ(array.at("levels"), nlohmann::json(std::vector<int>(7, 2)));
  EXPECT_EQ(array.at("free_dof"), 0);
  for (int r = 1; r <= kRuns; ++r) {
    for (int c = 1; c <= kColumns; ++c) EXPECT_EQ(array["rows"][r - 1][c - 1], L8Level(r, c));
  }
  ASSERT_EQ(array.at("interactions").size(), 21u);
  for (const nlohmann::json& pair : array["interactions"]) {
    const int i = pair.at("columns")[0], j = pair.at("columns")[1];
    EXPECT_EQ(pair.at("carried_by"), nlohmann::json({i ^ j})) << i << "x" << j;
    EXPECT_EQ(pair.at("clean"), true) << i << "x" << j;
  }

  const nlohmann::json l18 =
      nlohmann::json::parse(EndOf(ReadCommandLine({"arrays", "l18", "--json"})).out);
  const nlohmann::json& array18 = l18.at("arrays").at(0);
  EXPECT_EQ(array18.at("name"), "L18");
  EXPECT_EQ(array18.at("runs"), 18);
  EXPECT_EQ(array18.at("levels"), nlohmann::json({2, 3, 3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(array18.at("free_dof"), 2);
  EXPECT_EQ(array18.at("rows").size(), 18u);
  EXPECT_EQ(array18["rows"][9], nlohmann::json({2, 1, 1, 3, 3, 2, 2, 1}));
  const nlohmann::json& first = array18.at("interactions").at(0);
  EXPECT_EQ(first.at("columns"), nlohmann::json({1, 2}));
  EXPECT_EQ(first.at("carried_by"), nlohmann::json::array());
  EXPECT_EQ(first.at("clean"), true);
  EXPECT_EQ(array18["interactions"][1].at("clean"), false);  // 1 x 3
}

TEST(ArraysCommandTest, JsonOfTheWholeCatalogue) {
  const nlohmann::json all =
      nlohmann::json::parse(EndOf(ReadCommandLine({"arrays", "--json"})).out);
  const std::vector<OrthogonalArray>& catalogue = Catalogue();
  ASSERT_EQ(all.at("arrays").size(), catalogue.size());
  for (std::size_t a = 0; a < catalogue.size(); ++a) {
    const nlohmann::json& array = all["arrays"][a];
    EXPECT_EQ(array.at("name"), catalogue[a].name);
    EXPECT_EQ(array.at("rows").get<std::vector<std::vector<int>>>(), catalogue[a].rows);
    const std::size_t n = catalogue[a].levels.size();
    EXPECT_EQ(array.at("interactions").size(), n * (n - 1) / 2) << catalogue[a].name;
  }
}

// Values of the classic options and a parameter file given as ./arrays stay
// the classic form's.
TEST(ArraysCommandTest, TheClassicFormTakesTheNameElsewhere) {
  const Result<CommandLine> dotted = ReadCommandLine({"./arrays"});
  ASSERT_TRUE(dotted.ok() && dotted.value().options.batch) << dotted.status().message();
  EXPECT_EQ(dotted.value().options.batch->parameter_file, "arrays");
  const Result<CommandLine> read =
      ReadCommandLine({"--json", "arrays", "-d", "arrays", "--html", "arrays.html", "X.PAR"});
  ASSERT_TRUE(read.ok() && read.value().options.batch) << read.status().message();
  const CommandLine& values = read.value();
  EXPECT_EQ(values.options.json_path, "arrays");
  EXPECT_EQ(values.options.batch->measurement_file, "arrays");
  EXPECT_EQ(values.options.batch->parameter_file, "X.PAR");
  const Result<CommandLine> capital = ReadCommandLine({"Arrays"});  // commands are lower case
  ASSERT_TRUE(capital.ok() && capital.value().options.batch) << capital.status().message();
  EXPECT_EQ(capital.value().options.batch->parameter_file, "Arrays");
}

TEST(ArraysCommandTest, TheProgramsHelpNamesTheCommand) {
  const std::string help = EndOf(ReadCommandLine({"--help"})).out;
  EXPECT_NE(help.find("\n       l8static arrays [NAME] [--json]\n"), std::string::npos) << help;
  EXPECT_NE(help.find("given as ./arrays."), std::string::npos) << help;
}

}  // namespace
}  // namespace l8
