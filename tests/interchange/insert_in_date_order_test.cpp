#include "interchange/insert_in_date_order.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "values/date_value.h"

namespace kexa {
namespace {

// Transactions on a few dates, credits and debits mixed, each told apart by its amount.
std::vector<Transaction> Mixed(std::mt19937& random, int count, double base) {
  std::uniform_int_distribution<int> day(1, 6);
  std::bernoulli_distribution credit(0.5);
  std::vector<Transaction> list;
  for (int i = 0; i < count; ++i) {
    Transaction t;
    t.date = static_cast<DateValue>(SecondsOfDate(2024, 3, day(random)));
    t.amount = MoneyOf((credit(random) ? 1 : -1) * (base + i));
    list.push_back(t);
  }
  return list;
}

std::vector<double> Amounts(const TransactionList& list) {
  std::vector<double> amounts;
  for (const Transaction& t : list) amounts.push_back(AmountOf(t.amount));
  return amounts;
}

TEST(InsertInDateOrderTest, LeavesTheListAsInsertingEachInTurn) {
  std::mt19937 random(7);
  for (bool creditsBeforeDebits : {false, true}) {
    for (int round = 0; round < 40; ++round) {
      TransactionList list;
      for (const Transaction& t : Mixed(random, round % 9, 1000)) {
        list.insert(list.begin() + InsertionIndex(list, t, creditsBeforeDebits), t);
      }
      std::vector<Transaction> added = Mixed(random, 1 + round % 13, 1);
      TransactionList oneByOne = list;
      for (const Transaction& t : added) {
        oneByOne.insert(oneByOne.begin() + InsertionIndex(oneByOne, t, creditsBeforeDebits), t);
      }
      InsertInDateOrder(list, added, creditsBeforeDebits);
      EXPECT_EQ(Amounts(list), Amounts(oneByOne)) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace kexa
