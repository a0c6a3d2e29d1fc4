#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "model/balances.h"
#include "values/amount_text.h"
#include "values/cents.h"

namespace kexa {
namespace {

// The cents "%.2f" writes for an amount.
Cents WrittenCents(double amount) {
  std::string text = AmountText(amount);
  const bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  text.erase(text.find('.'), 1);
  const Cents cents = std::stoll(text);
  return negative ? -cents : cents;
}

TEST(Cents, RoundAsTheWrittenAmount) {
  const double amounts[] = {0.125, 1.005, 2.675,  -0.125,      0.135,      0.145, 12.345, -2.675,
                            0.005, 0.015, -0.001, 1e8 + 0.125, 123456.785, 0.0,   -0.0};
  for (double amount : amounts) {
    EXPECT_EQ(ToCents(amount), WrittenCents(amount)) << AmountText(amount) << " of " << amount;
  }
  EXPECT_EQ(ToCents(0.125), 12);
  EXPECT_EQ(ToCents(2.675), 267);
}

TEST(Cents, RoundAsTheWrittenAmountForManyThousandths) {
  std::mt19937 random(20240312);
  std::uniform_int_distribution<long long> thousandths(-100'000'000, 100'000'000);
  for (int i = 0; i < 100'000; ++i) {
    const double amount = static_cast<double>(thousandths(random)) / 1000.0;
    ASSERT_EQ(ToCents(amount), WrittenCents(amount)) << AmountText(amount);
    ASSERT_EQ(AmountText(FromCents(ToCents(amount))), AmountText(amount));
  }
}

TEST(Cents, HoldOddValuesAtTheirBounds) {
  EXPECT_EQ(ToCents(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(ToCents(1e300), kCentsLimit);
  EXPECT_EQ(ToCents(-std::numeric_limits<double>::infinity()), -kCentsLimit);
}

TEST(RunningBalances, AmountsThatCancelLeaveZeroNotMinusZero) {
  TransactionList list(3);
  list[0].amount = 0.1_money;
  list[1].amount = 0.2_money;
  list[2].amount = -0.3_money;
  WriteRunningBalances(list, 0);
  EXPECT_EQ(AmountText(list[2].balance), "0.00");

  // As doubles the sum drifts: ten thousand cents and then the dollars back.
  TransactionList many(10'001);
  for (int i = 0; i < 10'000; ++i) many[i].amount = 0.01_money;
  many.back().amount = -100.0_money;
  WriteRunningBalances(many, ToCents(0.0));
  EXPECT_EQ(many.back().balance, 0.00_money);
  EXPECT_EQ(AmountText(many.back().balance), "0.00");
  EXPECT_EQ(AmountText(many[4'999].balance), "50.00");
}

TEST(RunningBalances, HiddenTransactionsKeepTheirBalance) {
  TransactionList list(3);
  list[0].amount = -5_money;
  list[1].amount = -7_money;
  list[1].shown = 0;
  list[1].balance = 99_money;
  list[2].amount = 2.5_money;
  WriteRunningBalances(list, 1000);
  EXPECT_EQ(list[0].balance, 5.00_money);
  EXPECT_EQ(list[1].balance, 99.00_money);
  EXPECT_EQ(list[2].balance, 7.50_money);
}

TEST(RunningBalances, SumsCountClearedAndHiddenOnes) {
  TransactionList list(3);
  list[0].amount = 0.1_money;
  list[0].SetCleared(true);
  list[1].amount = 0.2_money;
  list[1].shown = 0;
  list[1].SetCleared(true);
  list[2].amount = -0.35_money;
  const BalanceSums sums = SumBalances(list);
  EXPECT_EQ(sums.cleared, 30);
  EXPECT_EQ(sums.total, -5);
}

}  // namespace
}  // namespace kexa
