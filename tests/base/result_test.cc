// Result<T>: a step's value or the Status that ends the run, and the macro
// that hands a failure on to the caller.
#include "base/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace l8 {
namespace {

Result<int> HalfOfEven(int n) {
  if (n % 2 != 0) return Status::FatalStop({}, std::to_string(n) + " is odd");
  return n / 2;
}

// Halves twice; the first odd number ends it with that step's Status.
Result<int> QuarterOf(int n, int* steps) {
  L8_ASSIGN_OR_RETURN(const int half, HalfOfEven(n));
  ++*steps;
  L8_ASSIGN_OR_RETURN(const int quarter, HalfOfEven(half));
  ++*steps;
  return quarter;
}

TEST(ResultTest, AValueOrTheStatusOfTheFirstFailingStep) {
  const struct {
    int n;
    bool ok;
    int steps;
    const char* reason;
  } cases[] = {{12, true, 2, ""}, {6, false, 1, "3 is odd"}, {7, false, 0, "7 is odd"}};
  for (const auto& c : cases) {
    int steps = 0;
    const Result<int> result = QuarterOf(c.n, &steps);
    EXPECT_EQ(result.ok(), c.ok) << c.n;
    EXPECT_EQ(steps, c.steps) << c.n;
    if (c.ok) {
      EXPECT_TRUE(result.status().ok());
      EXPECT_EQ(result.value(), c.n / 4);
    } else {
      EXPECT_EQ(result.status().exit_status(), 1) << c.n;
      EXPECT_EQ(result.status().reason(), c.reason) << c.n;
    }
  }
}

// A value that can only be moved is moved out whole; a Status function
// hands the failure on as well.
Status TakeName(Result<std::unique_ptr<std::string>> made, std::string* name) {
  L8_ASSIGN_OR_RETURN(std::unique_ptr<std::string> taken, std::move(made));
  *name = *taken;
  return Status::Ok();
}

TEST(ResultTest, MovesItsValueAndHandsOnAFailureToAStatusFunction) {
  std::string name;
  ASSERT_TRUE(TakeName(std::make_unique<std::string>("T.PAR"), &name).ok());
  EXPECT_EQ(name, "T.PAR");
  const Status failed = TakeName(Status::Error("l8static: no file"), &name);
  EXPECT_EQ(failed.exit_status(), 2);
  EXPECT_EQ(failed.lines().at(0), "l8static: no file");
}

// A value built in place from its parts, as a large record is returned.
TEST(ResultTest, BuildsAValueInPlace) {
  struct Parts {
    std::string name;
    std::unique_ptr<int> count;
  };
  const Result<Parts> result(std::in_place, "T.PAR", std::make_unique<int>(3));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value().name, "T.PAR");
  EXPECT_EQ(*result.value().count, 3);
}

// A step that returns an ok Status without a value has made nothing: that
// is an error, never a silent success.
TEST(ResultTest, AnOkStatusWithoutAValueIsAnError) {
  const Result<int> result = Status::Ok();
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.status().exit_status(), 2);
}

}  // namespace
}  // namespace l8
