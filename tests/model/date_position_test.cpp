#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/date_position.h"
#include "values/date_value.h"

namespace kexa {
namespace {

DateValue Day(int day) { return static_cast<DateValue>(SecondsOfDate(2024, 3, day)); }

// A list from "day:amount" pairs, each transaction's memo naming its place.
TransactionList ListOf(const std::vector<std::pair<int, double>>& entries) {
  TransactionList list;
  for (const auto& [day, amount] : entries) {
    Transaction t;
    t.date = Day(day);
    t.amount = MoneyOf(amount);
    list.push_back(t);
  }
  return list;
}

struct InsertCase {
  const char* name;
  std::vector<std::pair<int, double>> list;
  int day;
  double amount;
  bool creditsBeforeDebits;
  int expected;
};

void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

const InsertCase kInsertCases[] = {
    {"into an empty list", {}, 5, -1, false, 0},
    {"before every date", {{3, -1}, {4, -1}}, 2, -1, false, 0},
    {"after every date", {{3, -1}, {4, -1}}, 9, -1, false, 2},
    {"between two dates", {{3, -1}, {8, -1}}, 5, 10, true, 1},
    {"a credit after two debits of its day, debits first",
     {{3, -1}, {3, -2}, {4, 1}},
     3,
     5,
     false,
     2},
    {"a credit before two debits of its day, credits first",
     {{3, -1}, {3, -2}, {4, 1}},
     3,
     5,
     true,
     0},
    {"a debit ends its day, credits first", {{3, 1}, {3, -2}}, 3, -7, true, 2},
    {"a debit passes back over the credits, debits first",
     {{3, -2}, {3, 1}, {3, 4}},
     3,
     -7,
     false,
     1},
    {"a zero amount counts as a credit", {{3, -2}}, 3, 0, true, 0},
    {"in a mixed day only the last run is passed",
     {{3, 1}, {3, -1}, {3, 2}, {3, -2}},
     3,
     9,
     true,
     3},
};

class InsertionRule : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertionRule, PlacesTheTransaction) {
  const InsertCase& c = GetParam();
  Transaction t;
  t.date = Day(c.day);
  t.amount = MoneyOf(c.amount);
  EXPECT_EQ(InsertionIndex(ListOf(c.list), t, c.creditsBeforeDebits), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertionRule, ::testing::ValuesIn(kInsertCases));

struct SearchCase {
  int day;
  bool afterGroup;
  int expected;
  bool found;
};

TEST(FindDatePosition, FindsGroupsAndGaps) {
  // Days 3, 5, 5, 5, 9.
  const TransactionList list = ListOf({{3, 0}, {5, 0}, {5, 0}, {5, 0}, {9, 0}});
  const SearchCase cases[] = {
      {1, true, -1, false}, {3, false, 0, true}, {3, true, 1, true},
      {4, true, 1, false},  {5, false, 1, true}, {5, true, 4, true},
      {7, false, 4, false}, {9, true, 5, true},  {12, true, 5, false},
  };
  for (const SearchCase& c : cases) {
    bool found = !c.found;
    EXPECT_EQ(FindDatePosition(list, Day(c.day), c.afterGroup, found), c.expected)
        << "day " << c.day << (c.afterGroup ? " after the group" : " at the group");
    EXPECT_EQ(found, c.found) << "day " << c.day;
  }
  bool found = true;
  EXPECT_EQ(FindDatePosition({}, Day(3), true, found), -1);
  EXPECT_FALSE(found);
}

}  // namespace
}  // namespace kexa
