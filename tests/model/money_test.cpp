#include "values/money.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "values/amount_text.h"
#include "values/parse_amount.h"

namespace kexa {
namespace {

TEST(Money, AddsSubtractsAndComparesInCents) {
  static_assert(12.34_money == Money(1234) && 7_money == Money(700) && 0.5_money == Money(50));
  Money sum;
  for (Money m : {0.10_money, 0.20_money, -0.30_money}) sum += m;
  EXPECT_EQ(sum, Money());
  EXPECT_EQ(12.34_money - 0.34_money, 12.00_money);
  EXPECT_EQ(-(-5.01_money), 5.01_money);
  EXPECT_EQ(Abs(-5.01_money), 5.01_money);
  EXPECT_LT(-0.01_money, Money());
  EXPECT_TRUE((-0.01_money).IsNegative());
  EXPECT_FALSE(IsAmountInRange(Money(kCentsLimit)));
  EXPECT_TRUE(IsAmountInRange(-999'999'999.99_money));
}

TEST(Money, IsWrittenStraightFromItsCents) {
  const struct {
    Money money;
    std::string_view text;
    std::string_view signedText;
  } cases[] = {
      {Money(), "0.00", "+0.00"},
      {Money(5), "0.05", "+0.05"},
      {Money(-5), "-0.05", "-0.05"},
      {Money(-120), "-1.20", "-1.20"},
      {123'456'789.01_money, "123456789.01", "+123456789.01"},
      {Money(kCentsLimit), "1000000000.00", "+1000000000.00"},
      {Money(std::numeric_limits<Cents>::min()), "-92233720368547758.08", "-92233720368547758.08"}};
  for (const auto& c : cases) {
    EXPECT_EQ(AmountText(c.money), c.text);
    EXPECT_EQ(SignedAmountText(c.money), c.signedText);
  }
}

// ParseAmount and then ToCents, the route every text took before.
bool ReadThroughADouble(std::string_view text, Money& out) {
  double amount = 0.0;
  if (!ParseAmount(text, amount)) return false;
  out = MoneyOf(amount);
  return true;
}

void ExpectReadAsThroughADouble(std::string_view text) {
  Money direct(-777), old(-777);
  ASSERT_EQ(ParseMoney(text, direct), ReadThroughADouble(text, old)) << text;
  EXPECT_EQ(direct, old) << text;
}

TEST(Money, ReadsEveryTextAsItWasReadThroughADouble) {
  const std::string_view texts[] = {"12.34",
                                    "-12.34",
                                    "0",
                                    "-0",
                                    "-0.00",
                                    "12.",
                                    "12.3",
                                    "007.10",
                                    ".5",
                                    "-.5",
                                    "12.345",
                                    "2.675",
                                    "-2.675",
                                    "0.125",
                                    "1,234.50",
                                    "$-5",
                                    "(25.00)",
                                    "1e3",
                                    " 12.34",
                                    "12.34 ",
                                    "12.3.4",
                                    "--1",
                                    "-",
                                    "",
                                    "none",
                                    "nan",
                                    "-inf",
                                    "999999999.99",
                                    "-999999999.99",
                                    "1000000000",
                                    "9999999999",
                                    "1e300",
                                    "-1e300",
                                    "123456789012345678901234",
                                    "99.999",
                                    "1.123456789012345678901234"};
  for (std::string_view text : texts) ExpectReadAsThroughADouble(text);
  Money zero(-777);
  ASSERT_TRUE(ParseMoney("-0.00", zero));
  EXPECT_EQ(AmountText(zero), "0.00");  // no negative zero in cents
  Money huge;
  ASSERT_TRUE(ParseMoney("1e300", huge));
  EXPECT_EQ(huge, Money(kCentsLimit));  // held at the bound
}

// A text of the common form or near it, with up to four decimals.
std::string RandomAmountText(std::mt19937& random) {
  std::uniform_int_distribution<int> pick(0, 9);
  std::string text = pick(random) < 4 ? "-" : "";
  const int digits = 1 + pick(random) + (pick(random) == 0 ? 3 : 0);
  for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + pick(random));
  if (pick(random) < 8) {
    text += '.';
    const int decimals = pick(random) < 7 ? 2 : pick(random) % 5;
    for (int i = 0; i < decimals; ++i) text += static_cast<char>('0' + pick(random));
  }
  return text;
}

TEST(Money, TextToCentsToTextIsWhatTheDoubleRouteWrote) {
  std::mt19937 random(20261226);
  for (int i = 0; i < 200'000; ++i) {
    const std::string text = RandomAmountText(random);
    double amount = 0.0;
    Money money;
    ASSERT_TRUE(ParseAmount(text, amount));
    ASSERT_TRUE(ParseMoney(text, money));
    if (!IsAmountInRange(amount)) continue;
    const std::string written = AmountText(amount);
    ASSERT_EQ(AmountText(money), written == "-0.00" ? "0.00" : written) << text;
  }
}

}  // namespace
}  // namespace kexa
