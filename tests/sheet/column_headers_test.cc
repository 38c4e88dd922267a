// What a sheet's header makes of its column: the one rule the reader,
// `design`, the classic --sheet and the check for measured values follow.
#include "sheet/column_headers.h"

#include <gtest/gtest.h>

namespace l8 {
namespace {

TEST(ColumnHeadersTest, EachHeaderHasOneKind) {
  const struct {
    const char* header;
    HeaderKind kind;
  } kCases[] = {
      {"run", HeaderKind::kRun},        {"RUN", HeaderKind::kRun},
      {"Run", HeaderKind::kRun},        {"order", HeaderKind::kOrder},
      {"ORDER", HeaderKind::kOrder},    {"runs", HeaderKind::kFactor},
      {"run1", HeaderKind::kFactor},    {"order ", HeaderKind::kFactor},
      {"Y1", HeaderKind::kResponse},    {"y1", HeaderKind::kResponse},
      {"y12", HeaderKind::kResponse},   {"y0", HeaderKind::kResponse},
      {"Y07", HeaderKind::kResponse},   {"y", HeaderKind::kFactor},
      {"Y", HeaderKind::kFactor},       {"y1a", HeaderKind::kFactor},
      {"ya", HeaderKind::kFactor},      {"yield", HeaderKind::kFactor},
      {"y-1", HeaderKind::kFactor},     {"y 1", HeaderKind::kFactor},
      {" y1", HeaderKind::kFactor},     {"1y", HeaderKind::kFactor},
      {"x1", HeaderKind::kFactor},      {"", HeaderKind::kFactor},
  };
  for (const auto& c : kCases) EXPECT_EQ(KindOfHeader(c.header), c.kind) << '"' << c.header << '"';
}

TEST(ColumnHeadersTest, TheHeadersASheetIsWrittenWithReadBackAsTheirKind) {
  EXPECT_EQ(KindOfHeader(kRunHeader), HeaderKind::kRun);
  EXPECT_EQ(KindOfHeader(kOrderHeader), HeaderKind::kOrder);
  EXPECT_EQ(ResponseHeader(1), "y1");
  EXPECT_EQ(ResponseHeader(12), "y12");
  EXPECT_EQ(KindOfHeader(ResponseHeader(1000)), HeaderKind::kResponse);
}

}  // namespace
}  // namespace l8
