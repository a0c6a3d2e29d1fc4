#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "values/c_numbers.h"

namespace kexa {
namespace {

TEST(CNumbersTest, WholeNumbersReadLikeAtoi) {
  EXPECT_EQ(LeadingInt("42abc"), 42);
  EXPECT_EQ(LeadingInt("  -7"), -7);
  EXPECT_EQ(LeadingInt("+3"), 3);
  EXPECT_EQ(LeadingInt("x1"), 0);
  EXPECT_EQ(LeadingInt(""), 0);
  EXPECT_EQ(LeadingInt("99999999999999"), std::numeric_limits<int>::max());
  EXPECT_EQ(LeadingWholeNumber("-99999999999999999999999"),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(LeadingWholeNumber("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(LeadingWholeNumber("9223372036854775808"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(LeadingWholeNumber("-9223372036854775807"), -std::numeric_limits<std::int64_t>::max());
}

TEST(CNumbersTest, NumbersReadLikeAtof) {
  EXPECT_DOUBLE_EQ(LeadingNumber("-1234.50xyz"), -1234.5);
  EXPECT_DOUBLE_EQ(LeadingNumber(" .5"), 0.5);
  EXPECT_DOUBLE_EQ(LeadingNumber("1e3"), 1000);
  EXPECT_DOUBLE_EQ(LeadingNumber("abc"), 0);
  EXPECT_DOUBLE_EQ(LeadingNumber("-"), 0);
  EXPECT_DOUBLE_EQ(LeadingNumber("+-1"), 0);
  EXPECT_DOUBLE_EQ(LeadingNumber("1e-400"), 0);
  EXPECT_TRUE(std::isinf(LeadingNumber("1e400")));
  EXPECT_TRUE(std::isinf(LeadingNumber("inf")));
  EXPECT_TRUE(std::isnan(LeadingNumber("nan")));
}

}  // namespace
}  // namespace kexa
