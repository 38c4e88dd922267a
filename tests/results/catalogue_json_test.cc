// The catalogue document: its whole text for a small array, and every array
// of the catalogue read back against the array it was written from.
#include "results/catalogue_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "doe/catalogue.h"

namespace l8 {
namespace {

// Checks the text written by CatalogueJson in two ways: character by character for one array, and
// by parsing it and comparing each field for two others. Both tests take their entries from this
// helper, which looks an array up by name and derives its free degrees of freedom and interaction
// table. The second test compares with the same entries that were written, so it tests the
// writing, not those derivations.
CatalogueEntry CatalogueEntryOf(const char* name) {
  const OrthogonalArray* array = FindArray(name);
  EXPECT_NE(array, nullptr) << name;
  return {array, FreeDof(*array), InteractionTable(*array)};
}

// Pins layout and key order as well as values. Column 3 is 1 where columns 1 and 2 agree and 2
// where they differ, so it carries their interaction; three two-level columns use all 3 degrees of
// freedom of 4 runs, leaving 0.
TEST(CatalogueJsonTest, WholeTextOfTheL4) {
  EXPECT_EQ(CatalogueJson({CatalogueEntryOf("L4")}),
            "{\n"
            "  \"arrays\": [\n"
            "    {\n"
            "      \"free_dof\": 0,\n"
            "      \"interactions\": [\n"
            "        {\n"
            "          \"carried_by\": [3],\n"
            "          \"clean\": true,\n"
            "          \"columns\": [1, 2]\n"
            "        },\n"
            "        {\n"
            "          \"carried_by\": [2],\n"
            "          \"clean\": true,\n"
            "          \"columns\": [1, 3]\n"
            "        },\n"
            "        {\n"
            "          \"carried_by\": [1],\n"
            "          \"clean\": true,\n"
            "          \"columns\": [2, 3]\n"
            "        }\n"
            "      ],\n"
            "      \"levels\": [2, 2, 2],\n"
            "      \"name\": \"L4\",\n"
            "      \"rows\": [\n"
            "        [1, 1, 1],\n"
            "        [1, 2, 2],\n"
            "        [2, 1, 2],\n"
            "        [2, 2, 1]\n"
            "      ],\n"
            "      \"runs\": 4\n"
            "    }\n"
            "  ]\n"
            "}\n");
}

// An empty carried_by is written as an empty list, and the entries keep the
// order they are given in.
TEST(CatalogueJsonTest, ReadsBackAsTheArraysGiven) {
  // L18 comes first so that sorting by name or by runs would fail the comparisons.
  const std::vector<CatalogueEntry> entries = {CatalogueEntryOf("L18"), CatalogueEntryOf("L12")};
  const nlohmann::json document = nlohmann::json::parse(CatalogueJson(entries));
  ASSERT_EQ(document.size(), 1u);
  ASSERT_EQ(document.at("arrays").size(), 2u);
  for (std::size_t a = 0; a < entries.size(); ++a) {
    const nlohmann::json& written = document["arrays"][a];
    const CatalogueEntry& entry = entries[a];
    // at() throws on a missing key, so a renamed key fails the test.
    EXPECT_EQ(written.at("name"), entry.array->name);
    EXPECT_EQ(written.at("runs"), entry.array->Runs());
    EXPECT_EQ(written.at("levels").get<std::vector<int>>(), entry.array->levels);
    EXPECT_EQ(written.at("free_dof"), entry.free_dof);
    EXPECT_EQ(written.at("rows").get<std::vector<std::vector<int>>>(), entry.array->rows);
    // Must hold before the loop, which indexes both lists with p.
    ASSERT_EQ(written.at("interactions").size(), entry.interactions.size());
    for (std::size_t p = 0; p < entry.interactions.size(); ++p) {
      const nlohmann::json& pair = written["interactions"][p];
      // With the three at() lookups below, a size of 3 rules out extra keys.
      EXPECT_EQ(pair.size(), 3u);
      EXPECT_EQ(pair.at("columns").get<std::vector<int>>(),
                (std::vector<int>{entry.interactions[p].first, entry.interactions[p].second}));
      EXPECT_TRUE(pair.at("carried_by").is_array());
      EXPECT_EQ(pair.at("carried_by").get<std::vector<int>>(), entry.interactions[p].carried_by);
      EXPECT_EQ(pair.at("clean"), entry.interactions[p].clean);
    }
  }
  // A fixed expectation, independent of the entries: in the L12 an interaction is spread over
  // other columns, so it is not clean.
  EXPECT_EQ(document["arrays"][1]["interactions"][0]["clean"], false);  // L12 1 x 2
}

}  // namespace
}  // namespace l8
