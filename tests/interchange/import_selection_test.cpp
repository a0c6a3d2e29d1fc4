#include "interchange/import_selection.h"

#include <gtest/gtest.h>

#include <vector>

#include "values/date_value.h"

namespace kexa {
namespace {

DateValue March(int day) { return static_cast<DateValue>(SecondsOfDate(2004, 3, day)); }

std::vector<Transaction> Statement(std::vector<int> days) {
  std::vector<Transaction> read;
  for (int day : days) {
    Transaction t;
    t.date = March(day);
    t.amount = MoneyOf(day);
    read.push_back(t);
  }
  return read;
}

std::vector<double> Amounts(const ImportSelection& selection) {
  std::vector<double> amounts;
  for (const Transaction& t : selection.taken) amounts.push_back(AmountOf(t.amount));
  return amounts;
}

TEST(ImportSelectionTest, TakesWhatIsDatedOnOrAfterTheNextImportDate) {
  std::vector<int> days;
  for (int day = 1; day <= 31; ++day) days.push_back(day);
  ImportSelection selection = SelectImports(Statement(days), March(15), 100, kRegisterList);
  ASSERT_EQ(selection.taken.size(), 17u);
  EXPECT_EQ(selection.taken.front().date, March(15));
  EXPECT_EQ(selection.nextImport, static_cast<DateValue>(SecondsOfDate(2004, 4, 1)));
  EXPECT_FALSE(selection.listFull);

  // The same statement again gives nothing and leaves the date.
  ImportSelection again = SelectImports(Statement(days), selection.nextImport, 100, kRegisterList);
  EXPECT_TRUE(again.taken.empty());
  EXPECT_EQ(again.nextImport, selection.nextImport);
}

TEST(ImportSelectionTest, KeepsFileOrderAndMovesPastTheNewest) {
  ImportSelection selection =
      SelectImports(Statement({9, 3, 20, 12, 1}), March(2), 100, kRegisterList);
  EXPECT_EQ(Amounts(selection), (std::vector<double>{9, 3, 20, 12}));
  EXPECT_EQ(selection.nextImport, March(21));
}

// Only whole days that fit are taken, so the next import date never passes over a
// transaction left out: the same file imported again takes exactly the rest.
TEST(ImportSelectionTest, AFullListTakesTheEarliestDaysThatFit) {
  ImportSelection selection = SelectImports(Statement({5, 1, 30, 6, 7}), March(2), 2, kBankList);
  EXPECT_EQ(Amounts(selection), (std::vector<double>{5, 6}));
  EXPECT_EQ(selection.nextImport, March(7));
  EXPECT_TRUE(selection.listFull);
  EXPECT_EQ(selection.left, 2u);
  ImportSelection rest =
      SelectImports(Statement({5, 1, 30, 6, 7}), selection.nextImport, 10, kBankList);
  EXPECT_EQ(Amounts(rest), (std::vector<double>{30, 7}));

  ImportSelection sameDay = SelectImports(Statement({5, 5, 5, 4}), March(2), 2, kRegisterList);
  EXPECT_EQ(Amounts(sameDay), (std::vector<double>{4}));
  EXPECT_EQ(sameDay.nextImport, March(5));

  ImportSelection none = SelectImports(Statement({5}), March(2), 0, kRegisterList);
  EXPECT_TRUE(none.taken.empty());
  EXPECT_TRUE(none.listFull);
  EXPECT_EQ(none.nextImport, March(2));
}

TEST(ImportSelectionTest, NeverGoesPastTheLastDateAnAccountHolds) {
  std::vector<Transaction> read = Statement({1, 2});
  read[0].date = kLastValidDate;
  read[1].date = NextDay(kLastValidDate);
  ImportSelection selection = SelectImports(read, March(1), 10, kRegisterList);
  ASSERT_EQ(selection.taken.size(), 1u);
  EXPECT_EQ(selection.taken[0].date, kLastValidDate);
  // A later next import date could not be written to the account file and read back.
  EXPECT_EQ(selection.nextImport, kLastValidDate);
}

TEST(ImportSelectionTest, MarksTheTargetListAndMakesTextsSafe) {
  std::vector<Transaction> read = Statement({4, 5});
  read[0].bank = 1;
  read[0].payee = "Pay\ree";
  read[0].AddSplitItem({"m\r1", -1_money, "A\rB", "^"});
  read[0].AddSplitItem({"m2", -2_money, "C", ""});
  read[1].memo = "x^y";

  for (ListKind target : {kRegisterList, kBankList}) {
    ImportSelection selection = SelectImports(read, March(1), 10, target);
    ASSERT_EQ(selection.taken.size(), 2u);
    for (const Transaction& t : selection.taken) EXPECT_EQ(t.bank, ListNumber(target));
    const Transaction& split = selection.taken[0];
    EXPECT_EQ(split.payee, "Pay ee");
    EXPECT_EQ(selection.taken[1].memo, "x y");
    ASSERT_TRUE(split.HasSplits());
    EXPECT_EQ(split.Splits()->items[0], (SplitItem{"m 1", -1_money, "A B", ""}));
    EXPECT_EQ(split.Splits()->items[1], (SplitItem{"m2", -2_money, "C", ""}));
    EXPECT_EQ(split.StatusText(), "--S");
  }
}

}  // namespace
}  // namespace kexa
