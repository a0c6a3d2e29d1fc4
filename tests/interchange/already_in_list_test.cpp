#include "interchange/already_in_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "values/date_value.h"

namespace kexa {
namespace {

Transaction Entry(int day, double amount, std::string payee) {
  Transaction t;
  t.date = static_cast<DateValue>(SecondsOfDate(2024, 3, day));
  t.amount = MoneyOf(amount);
  t.payee = std::move(payee);
  return t;
}

std::vector<std::string> Payees(const std::vector<Transaction>& list) {
  std::vector<std::string> payees;
  for (const Transaction& t : list) payees.push_back(t.payee);
  return payees;
}

TEST(AlreadyInListTest, DropsWhatMatchesDateAmountAndPayName) {
  const std::vector<Transaction> list{Entry(1, -12.5, "Cafe"), Entry(2, 100, "Payroll"),
                                      Entry(3, -40, "Grocer")};
  std::vector<Transaction> read{
      Entry(1, -12.5, "Cafe"),          // in the list
      Entry(1, -12.5, "cafe"),          // another pay name
      Entry(1, -12.51, "Cafe"),         // another amount
      Entry(2, -12.5, "Cafe"),          // another date
      Entry(3, -40.0000001, "Grocer"),  // the same to the cent
      Entry(4, 7, "New"),
  };
  EXPECT_EQ(DropAlreadyInList(read, list), 2u);
  EXPECT_EQ(Payees(read), (std::vector<std::string>{"cafe", "Cafe", "Cafe", "New"}));
  EXPECT_EQ(read[1].amount, -12.51_money);
  EXPECT_EQ(read[2].date, Entry(2, 0, "").date);
}

TEST(AlreadyInListTest, EachListedTransactionAnswersForOneReadOnly) {
  const std::vector<Transaction> list{Entry(5, -3.5, "Coffee")};
  std::vector<Transaction> read{Entry(5, -3.5, "Coffee"), Entry(5, -3.5, "Coffee"),
                                Entry(5, -3.5, "Coffee")};
  EXPECT_EQ(DropAlreadyInList(read, list), 1u);
  EXPECT_EQ(read.size(), 2u);

  std::vector<Transaction> none{Entry(5, -3.5, "Coffee")};
  EXPECT_EQ(DropAlreadyInList(none, {}), 0u);
  EXPECT_EQ(none.size(), 1u);
}

}  // namespace
}  // namespace kexa
