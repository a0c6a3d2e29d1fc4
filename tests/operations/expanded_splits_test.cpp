#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "operations/expanded_splits.h"
#include "operations/transaction_entry.h"
#include "support/document_fixture.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

class ExpandedSplits : public ::testing::Test, protected DocumentFixture {
 protected:
  // -100.00 at the Hardware Store: -60.00 Food, -40.00 Household; saved as Shopping.
  Transaction& AddSplit(int day, int lines = 2) {
    Transaction& t = Add(kRegisterList, day, -100, "Hardware Store");
    t.category = "Shopping";
    t.memo = "tools";
    const double share = -100.0 / lines;
    for (int i = 0; i < lines; ++i) {
      const double amount = lines == 2 ? (i == 0 ? -60 : -40) : share;
      t.AddSplitItem(SplitItem{"line " + std::to_string(i), MoneyOf(amount),
                               i == 0 ? "Food" : "Household", ""});
    }
    return t;
  }
};

TEST_F(ExpandedSplits, ExpandIntoOneRowPerLineAndFoldBack) {
  Add(kRegisterList, 1, -5, "before");
  AddSplit(3);
  Add(kRegisterList, 4, -1, "after");
  doc.RecomputeBalances(kRegisterList);

  ExpandSplits(doc, 2);
  ASSERT_EQ(doc.Count(kRegisterList), 4);
  EXPECT_TRUE(doc.SplitsExpanded());
  const Transaction& line0 = doc.At(1, kRegisterList);
  const Transaction& line1 = doc.At(2, kRegisterList);
  EXPECT_EQ(line0.amount, -60.0_money);
  EXPECT_EQ(line0.category, "Food");
  EXPECT_EQ(line0.memo, "line 0");
  EXPECT_EQ(line0.StatusText(), "--D");
  EXPECT_TRUE(line0.HasSplits());
  EXPECT_EQ(line1.amount, -40.0_money);
  EXPECT_EQ(line1.StatusText(), "--D");
  EXPECT_EQ(line1.payee, "Hardware Store");
  EXPECT_FALSE(line1.HasSplits());
  EXPECT_EQ(line0.balance, -65.0_money);
  EXPECT_EQ(line1.balance, -105.0_money);
  EXPECT_THAT(view.updates, ElementsAre("11 (0, 3)"));

  view.updates.clear();
  FoldSplits(doc, 2);  // on line 1: the group starts at 1
  ASSERT_EQ(doc.Count(kRegisterList), 3);
  EXPECT_FALSE(doc.SplitsExpanded());
  EXPECT_EQ(doc.At(1, kRegisterList).amount, -100.0_money);
  EXPECT_EQ(doc.At(1, kRegisterList).category, "Shopping");
  EXPECT_EQ(doc.At(1, kRegisterList).memo, "tools");
  EXPECT_EQ(doc.At(1, kRegisterList).StatusText(), "--S");
  EXPECT_EQ(doc.At(2, kRegisterList).balance, -106.0_money);
  EXPECT_THAT(view.updates, ElementsAre("11 (0, 1)"));
}

TEST_F(ExpandedSplits, KeepTheCursorOnTheSameTransaction) {
  AddSplit(3, 3);
  Add(kRegisterList, 4, -1, "after");
  int track = 1;
  ASSERT_TRUE(ExpandAll(doc, track));
  EXPECT_EQ(track, 3);
  EXPECT_EQ(doc.At(track, kRegisterList).payee, "after");
  EXPECT_TRUE(FoldAll(doc.List(kRegisterList), track));
  EXPECT_EQ(track, 1);
  EXPECT_FALSE(FoldAll(doc.List(kRegisterList), track));
}

TEST_F(ExpandedSplits, DoNotExpandARegisterTooFullForTheLines) {
  AddSplit(3, 3);
  while (doc.Count(kRegisterList) < kListCapacity - 1) Add(kRegisterList, 20, -1);
  ExpandSplits(doc, 0);
  EXPECT_EQ(doc.Count(kRegisterList), kListCapacity - 1);
  EXPECT_FALSE(doc.SplitsExpanded());
  EXPECT_EQ(doc.At(0, kRegisterList).StatusText(), "--S");
  EXPECT_THAT(
      io.transcript.lines,
      ElementsAre("message: This document contains too many transactions to expand splits."));
}

TEST_F(ExpandedSplits, AnExpansionThatDoesNotFitKeepsTheCursorOnTheSameTransaction) {
  AddSplit(3, 3);
  AddSplit(4);
  Add(kRegisterList, 5, -1, "after");
  while (doc.Count(kRegisterList) < kListCapacity - 1) Add(kRegisterList, 20, -1);
  // The later split fits, the earlier one does not: both are folded again.
  int track = 2;
  EXPECT_FALSE(ExpandAll(doc, track));
  EXPECT_EQ(doc.Count(kRegisterList), kListCapacity - 1);
  EXPECT_EQ(track, 2);
  EXPECT_EQ(doc.At(track, kRegisterList).payee, "after");
}

TEST_F(ExpandedSplits, FoldingKeepsATransactionPlacedAmongTheLines) {
  AddSplit(3, 3);
  int track = 0;
  ASSERT_TRUE(ExpandAll(doc, track));
  Transaction credit;
  credit.date = March(3);
  credit.amount = 5_money;
  credit.payee = "refund";
  doc.List(kRegisterList).insert(doc.List(kRegisterList).begin() + 2, credit);
  track = 2;
  ASSERT_TRUE(FoldAll(doc.List(kRegisterList), track));
  ASSERT_EQ(doc.Count(kRegisterList), 2);
  EXPECT_EQ(doc.At(0, kRegisterList).amount, -100.0_money);
  EXPECT_EQ(doc.At(1, kRegisterList).payee, "refund");
  EXPECT_EQ(track, 1);
}

// Folding gives a split transaction back the values kept with its splits: an edit of
// its own texts, or of a line while expanded, must be kept there too or the next fold,
// and the save after it, puts the old texts back.
TEST_F(ExpandedSplits, EditsOfTheTransactionAndOfItsLinesStayWhenFolded) {
  AddSplit(3);
  TransactionEntry entry{-100_money, March(3), "Hardware Store", "", "new memo", "Home", "Repairs"};
  io.ui.transactionAnswers.push_back(entry);
  EditTransaction(doc, 0, ColumnId::Memo);
  ExpandSplits(doc, 0);
  doc.At(0, kRegisterList).memo = "first line";
  doc.At(1, kRegisterList).category = "Garden";
  doc.At(1, kRegisterList).subcategory = "Tools";
  FoldSplits(doc, 1);

  const Transaction& t = doc.At(0, kRegisterList);
  EXPECT_EQ(t.memo, "new memo");
  EXPECT_EQ(t.category, "Home");
  EXPECT_EQ(t.subcategory, "Repairs");
  ASSERT_TRUE(t.HasSplits());
  EXPECT_EQ(t.Splits()->items[0], (SplitItem{"first line", -60_money, "Food", ""}));
  EXPECT_EQ(t.Splits()->items[1], (SplitItem{"line 1", -40_money, "Garden", "Tools"}));
}

}  // namespace
}  // namespace kexa
