#include <gtest/gtest.h>

#include <limits>

#include "values/amount_in_words.h"
#include "values/amount_text.h"
#include "values/format_amount.h"

namespace kexa {
namespace {

struct AmountCase {
  double amount;
  const char* text;
};

class AmountInWordsTest : public testing::TestWithParam<AmountCase> {};

TEST_P(AmountInWordsTest, WritesTheAmountAsOnACheck) {
  EXPECT_EQ(AmountInWords(GetParam().amount), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AmountInWordsTest,
    testing::Values(
        AmountCase{1234.56, "One Thousand Two Hundred Thirty-Four and 56/100"},
        AmountCase{1000000.05, "One Million and 05/100"},
        AmountCase{115, "One Hundred Fifteen and 00/100"}, AmountCase{0.5, "zero and 50/100"},
        AmountCase{0, "zero and 00/100"}, AmountCase{2000021, "Two Million Twenty-One and 00/100"},
        AmountCase{-42.1, "Forty-Two and 10/100"}, AmountCase{100, "One Hundred and 00/100"},
        AmountCase{1001, "One Thousand One and 00/100"},
        AmountCase{1100, "One Thousand One Hundred and 00/100"},
        AmountCase{90, "Ninety and 00/100"}, AmountCase{5.999, "Six and 00/100"},
        AmountCase{0.996, "One and 00/100"}, AmountCase{0.995, "zero and 99/100"},
        AmountCase{999999.999, "One Million and 00/100"},
        AmountCase{705.08, "Seven Hundred Five and 08/100"}, AmountCase{19, "Nineteen and 00/100"},
        AmountCase{1e18, "One Quintillion and 00/100"},
        AmountCase{1e21, "One Sextillion and 00/100"}, AmountCase{2e24, ""},
        AmountCase{std::numeric_limits<double>::infinity(), ""},
        AmountCase{std::numeric_limits<double>::quiet_NaN(), ""}));

class FormatAmountTest : public testing::TestWithParam<AmountCase> {};

TEST_P(FormatAmountTest, GroupsTheRoundedFigures) {
  EXPECT_EQ(FormatAmount(GetParam().amount), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatAmountTest,
                         testing::Values(AmountCase{999.5, "999.50"}, AmountCase{1000, "1,000.00"},
                                         AmountCase{1234567.891, "1,234,567.89"},
                                         AmountCase{-1234.5, "-1,234.50"},
                                         AmountCase{999.996, "1,000.00"},
                                         AmountCase{999999.996, "1,000,000.00"},
                                         AmountCase{-999999.996, "-1,000,000.00"},
                                         AmountCase{0, "0.00"}, AmountCase{-0.5, "-0.50"},
                                         AmountCase{123456789012345.0, "123,456,789,012,345.00"}));

TEST(AmountTextTest, WritesTwoDecimalsWithAndWithoutSign) {
  EXPECT_EQ(AmountText(-5), "-5.00");
  EXPECT_EQ(AmountText(12.345), "12.35");  // 12.345 is stored just above the half
  EXPECT_EQ(AmountText(0.125), "0.12");    // an exact half rounds to even, as printf does
  EXPECT_EQ(SignedAmountText(0), "+0.00");
  EXPECT_EQ(SignedAmountText(-3), "-3.00");
  EXPECT_EQ(SignedAmountText(12.5), "+12.50");
}

TEST(AmountTextTest, IgnoresTheLocalesDecimalComma) {
  const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  if (previous == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(AmountText(1234.5), "1234.50");
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace kexa
