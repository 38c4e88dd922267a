// Loading the results fixtures, and small markup searches for the tests.
#include "support/results_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace l8 {

nlohmann::json ResultsFixture(const std::string& name) {
  std::ifstream in(std::string(L8_TEST_DATA_DIR) + "/results_" + name + ".json");
  EXPECT_TRUE(in.good()) << "missing fixture " << name;
  std::ostringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

std::vector<std::string> StartTags(const std::string& markup, const std::string& opening) {
  std::vector<std::string> found;
  for (std::size_t at = markup.find(opening); at != std::string::npos;
       at = markup.find(opening, at + 1)) {
    found.push_back(markup.substr(at, markup.find('>', at) + 1 - at));
  }
  return found;
}

std::vector<std::string> ElementTexts(const std::string& markup, const std::string& opening) {
  std::vector<std::string> texts;
  for (std::size_t at = markup.find(opening); at != std::string::npos;
       at = markup.find(opening, at + 1)) {
    const std::size_t start = markup.find('>', at) + 1;
    texts.push_back(markup.substr(start, markup.find('<', start) - start));
  }
  return texts;
}

}  // namespace l8
