// What a sheet's header makes of its column: the one rule the reader,
// `design`, the classic --sheet and the check for measured values follow.
#include "sheet/column_headers.h"

#include <gtest/gtest.h>

namespace l8 {
namespace {

// Runs a table of headers through KindOfHeader and, for responses, ResponseNumberOf, then checks
// that the headers sheets are written with come back as their own kind. Letter case does not
// matter. A run or order header must match whole, so "runs" and "order " are factors. A response
// is the given name alone or followed by digits, with at most one blank, underscore, point or
// hyphen between.
TEST(ColumnHeadersTest, EachHeaderHasOneKind) {
  const struct {
    const char* header;
    const char* response;
    HeaderKind kind;
    const char* number;  // the response's number, for responses
  } kCases[] = {
      {"run", "y", HeaderKind::kRun, ""},         {"RUN", "y", HeaderKind::kRun, ""},
      {"Run", "Ra", HeaderKind::kRun, ""},        {"order", "y", HeaderKind::kOrder, ""},
      {"ORDER", "y", HeaderKind::kOrder, ""},     {"runs", "y", HeaderKind::kFactor, ""},
      {"run1", "y", HeaderKind::kFactor, ""},     {"order ", "y", HeaderKind::kFactor, ""},
      {"Y1", "y", HeaderKind::kResponse, "1"},    {"y1", "y", HeaderKind::kResponse, "1"},
      {"y12", "y", HeaderKind::kResponse, "12"},  {"y0", "y", HeaderKind::kResponse, "0"},
      {"Y07", "y", HeaderKind::kResponse, "7"},   {"y", "y", HeaderKind::kResponse, ""},
      {"Y", "y", HeaderKind::kResponse, ""},      {"y_1", "y", HeaderKind::kResponse, "1"},
      {"y.2", "y", HeaderKind::kResponse, "2"},   {"y-3", "y", HeaderKind::kResponse, "3"},
      {"y 4", "y", HeaderKind::kResponse, "4"},   {"y  4", "y", HeaderKind::kFactor, ""},
      {"y_-1", "y", HeaderKind::kFactor, ""},     {"y_", "y", HeaderKind::kFactor, ""},
      {"y1a", "y", HeaderKind::kFactor, ""},      {"ya", "y", HeaderKind::kFactor, ""},
      {"yield", "y", HeaderKind::kFactor, ""},    {" y1", "y", HeaderKind::kFactor, ""},
      {"1y", "y", HeaderKind::kFactor, ""},       {"x1", "y", HeaderKind::kFactor, ""},
      {"", "y", HeaderKind::kFactor, ""},         {"Ra", "Ra", HeaderKind::kResponse, ""},
      {"Ra 1", "Ra", HeaderKind::kResponse, "1"}, {"Ra_2", "Ra", HeaderKind::kResponse, "2"},
      {"ra.3", "Ra", HeaderKind::kResponse, "3"}, {"RA-04", "Ra", HeaderKind::kResponse, "4"},
      {"y1", "Ra", HeaderKind::kFactor, ""},      {"Rate", "Ra", HeaderKind::kFactor, ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(KindOfHeader(c.header, c.response), c.kind) << '"' << c.header << '"';
    // The number is compared for responses only; in the other rows the empty text is a filler.
    // Leading zeros drop out, so Y07 gives 7, while y0 keeps its 0 and a bare y gives an empty
    // number.
    if (c.kind == HeaderKind::kResponse) {
      EXPECT_EQ(ResponseNumberOf(c.header, c.response), c.number) << '"' << c.header << '"';
    }
  }
}

// KindOfHeader is called here without a response name, so its default must fit the prefix that
// ResponseHeader writes, or y1000 would read back as a factor.
TEST(ColumnHeadersTest, TheHeadersASheetIsWrittenWithReadBackAsTheirKind) {
  EXPECT_EQ(KindOfHeader(kRunHeader), HeaderKind::kRun);
  EXPECT_EQ(KindOfHeader(kOrderHeader), HeaderKind::kOrder);
  EXPECT_EQ(ResponseHeader(1), "y1");
  EXPECT_EQ(ResponseHeader(12), "y12");
  EXPECT_EQ(KindOfHeader(ResponseHeader(1000)), HeaderKind::kResponse);
}

}  // namespace
}  // namespace l8
