// Tolerant reading of a results document: missing members and values of the
// wrong kind read as absent.
#include "support/json_fields.h"

#include <gtest/gtest.h>

namespace l8 {
namespace {

TEST(JsonFieldsTest, MissingOrWrongKindReadsAsAbsent) {
  const nlohmann::json doc = nlohmann::json::parse(
      R"({"a": {"b": [1, 2.5, "x", true, null, 3.0, 1e300]}, "t": "A\u001bB", "f": true})");
  const nlohmann::json& list = Field(Field(doc, "a"), "b");
  EXPECT_EQ(Count(list), 7u);
  EXPECT_EQ(NumberOf(Element(list, 1)), 2.5);
  EXPECT_EQ(WholeOf(Element(list, 0)), 1);
  EXPECT_EQ(WholeOf(Element(list, 5)), 3);
  EXPECT_FALSE(WholeOf(Element(list, 1)));   // a fraction
  EXPECT_FALSE(WholeOf(Element(list, 6)));   // beyond an int
  EXPECT_FALSE(NumberOf(Element(list, 2)));  // a string
  EXPECT_FALSE(NumberOf(Element(list, 3)));  // a boolean is no number
  EXPECT_TRUE(Element(list, 9).is_null());
  EXPECT_TRUE(Field(Field(doc, "missing"), "deeper").is_null());
  EXPECT_TRUE(Field(list, "b").is_null());  // not an object
  EXPECT_EQ(Count(Field(doc, "t")), 0u);
  EXPECT_EQ(TextOf(Field(doc, "t")), "A\xEF\xBF\xBD" "B");
  EXPECT_EQ(TextOf(Element(list, 0)), "");
  EXPECT_TRUE(FlagOf(Field(doc, "f")));
  EXPECT_FALSE(FlagOf(Element(list, 0)));
}

}  // namespace
}  // namespace l8
