#include "model/transaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "model/recurrence.h"
#include "support/test_clock.h"
#include "values/calendar.h"
#include "values/date_value.h"

namespace kexa {
namespace {

constexpr std::array<ColumnId, kColumnCount> kAllColumns{
    ColumnId::Amount,   ColumnId::PayName,     ColumnId::Date,   ColumnId::Item,   ColumnId::Memo,
    ColumnId::Category, ColumnId::Subcategory, ColumnId::Status, ColumnId::Balance};

Transaction Groceries() {
  Transaction t;
  t.amount = -50.0_money;
  t.category = "Food";
  t.subcategory = "Groceries";
  t.memo = "weekly";
  return t;
}

SplitItem Line(Money amount, std::string category) {
  return SplitItem{"", amount, std::move(category), ""};
}

TEST(TransactionTest, DefaultTransaction) {
  Transaction t;
  EXPECT_EQ(t.StatusText(), "---");
  EXPECT_EQ(t.shown, 1);
  EXPECT_EQ(t.prefDay, 1);
  EXPECT_EQ(t.prefDay2, 1);
  EXPECT_EQ(t.xDays, 21);
  EXPECT_EQ(t.splitIndex, -1);
  EXPECT_FALSE(t.HasSplits());
}

TEST(TransactionTest, CopyOfOneItemSplitHasNoListButKeepsMark) {
  Transaction t = Groceries();
  ASSERT_TRUE(t.AddSplitItem(Line(-50.0_money, "Food")));
  Transaction copy(t);
  EXPECT_FALSE(copy.HasSplits());
  EXPECT_EQ(copy.StatusText(), "--S");
}

TEST(TransactionTest, CopyOfSplitIsDeep) {
  Transaction t = Groceries();
  t.AddSplitItem(Line(-30.0_money, "Food"));
  t.AddSplitItem(Line(-20.0_money, "Home"));
  Transaction copy;
  copy = t;
  t.AddSplitItem(Line(-1.0_money, "Gifts"));
  ASSERT_TRUE(copy.HasSplits());
  EXPECT_EQ(copy.Splits()->items.size(), 2u);
  EXPECT_EQ(copy.Splits()->category, "Food");
  EXPECT_EQ(copy.StatusText(), "--S");
}

TEST(TransactionTest, RemoveSplitsRestoresValuesOfFirstSplit) {
  Transaction t = Groceries();
  t.AddSplitItem(Line(-30.0_money, "Food"));
  t.AddSplitItem(Line(-20.0_money, "Home"));
  t.amount = -99.0_money;
  t.category = "Split";
  t.subcategory.clear();
  t.memo = "changed";
  t.RemoveSplits(true);
  EXPECT_FALSE(t.HasSplits());
  EXPECT_EQ(t.amount, -50.0_money);
  EXPECT_EQ(t.category, "Food");
  EXPECT_EQ(t.subcategory, "Groceries");
  EXPECT_EQ(t.memo, "weekly");
  EXPECT_EQ(t.StatusText(), "---");
}

TEST(TransactionTest, SetSplitsWithFewerThanTwoItemsRemovesTheSplit) {
  Transaction t = Groceries();
  t.AddSplitItem(Line(-30.0_money, "Food"));
  t.amount = -1.0_money;
  SplitList single{"", "", "", 0.0_money, {Line(-5.0_money, "Home")}};
  EXPECT_TRUE(t.SetSplits(single));
  EXPECT_FALSE(t.HasSplits());
  EXPECT_EQ(t.amount, -50.0_money);
  EXPECT_EQ(t.StatusText(), "---");
}

TEST(TransactionTest, SplitIndexMarksExpandedLines) {
  Transaction t = Groceries();
  SplitList list{"Food",
                 "Groceries",
                 "weekly",
                 -50.0_money,
                 {Line(-30.0_money, "Food"), Line(-20.0_money, "Home")}};
  ASSERT_TRUE(t.SetSplits(list));
  t.SetSplitIndex(1);
  EXPECT_EQ(t.StatusText(), "--D");
  t.amount = -20.0_money;
  t.SetSplitIndex(-1);
  EXPECT_EQ(t.StatusText(), "--S");
  EXPECT_EQ(t.amount, -50.0_money);
  EXPECT_EQ(t.splitIndex, -1);
}

struct NearMatchCase {
  int bankDaysAfter;
  Money bankAmountChange;
  bool matches;
};

class NearMatchTest : public testing::TestWithParam<NearMatchCase> {};

TEST_P(NearMatchTest, AmountAndDayWindow) {
  Transaction registerTxn;
  registerTxn.amount = -12.34_money;
  registerTxn.date = static_cast<DateValue>(SecondsOfDate(2004, 1, 5));
  Transaction bank = registerTxn;
  bank.date = bank.date.AddDays(GetParam().bankDaysAfter);
  bank.amount += GetParam().bankAmountChange;
  EXPECT_EQ(bank.NearMatch(registerTxn), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearMatchTest,
    testing::Values(NearMatchCase{-1, 0.00_money, false}, NearMatchCase{0, 0.00_money, true},
                    NearMatchCase{10, 0.00_money, true}, NearMatchCase{11, 0.00_money, false},
                    NearMatchCase{0, 0.01_money, false}, NearMatchCase{3, -0.01_money, false}));

TEST(TransactionTest, SameAmountAndDateComparesExactly) {
  Transaction a = Groceries();
  Transaction b = a;
  b.payee = "someone else";
  EXPECT_TRUE(a.SameAmountAndDate(b));
  b.amount += 0.01_money;
  EXPECT_FALSE(a.SameAmountAndDate(b));
}

class TransactionTextTest : public testing::Test {
 protected:
  test::FixedClock clock{1718452800};  // 2024-06-15 12:00
  Calendar calendar{clock, "%m/%d/%y"};
};

TEST_F(TransactionTextTest, AmountAndBalanceTexts) {
  Transaction t;
  EXPECT_EQ(t.ColumnText(ColumnId::Amount, calendar), "+0.00");
  t.amount = -3.0_money;
  t.balance = -5.0_money;
  EXPECT_EQ(t.ColumnText(ColumnId::Amount, calendar), "-3.00");
  EXPECT_EQ(t.ColumnText(ColumnId::Balance, calendar), "-5.00");
}

TEST_F(TransactionTextTest, RowTextOfEveryColumn) {
  Transaction t = Groceries();
  t.payee = "Grocer";
  t.item = "1001";
  t.date = static_cast<DateValue>(SecondsOfDate(2004, 1, 5));
  t.balance = 150.0_money;
  t.SetCleared(true);
  t.SetRecurType(kRecurMonthly);
  EXPECT_EQ(t.RowText(kAllColumns, calendar),
            "-50.00\tGrocer\t01/05/04\t1001\tweekly\tFood\tGroceries\tXR-\t150.00");
  Transaction empty;
  std::string text = empty.RowText(kAllColumns, calendar);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 8);
}

TEST_F(TransactionTextTest, ATabInsideATextNeverSplitsTheRow) {
  Transaction t;
  t.payee = "Grocer\tMain St";
  t.item = "\t";
  t.memo = "a\t\tb";
  t.category = "Food\t";
  t.subcategory = "\tSnacks";
  EXPECT_EQ(t.RowText(kAllColumns, calendar),
            "+0.00\tGrocer Main St\t01/01/70\t \ta  b\tFood \t Snacks\t---\t0.00");
  EXPECT_EQ(t.ColumnText(ColumnId::PayName, calendar), "Grocer Main St");
}

TEST_F(TransactionTextTest, RowTextFollowsTheGivenOrder) {
  Transaction t = Groceries();
  std::array columns{ColumnId::Memo, ColumnId::Amount};
  EXPECT_EQ(t.RowText(columns, calendar), "weekly\t-50.00");
}

}  // namespace
}  // namespace kexa
