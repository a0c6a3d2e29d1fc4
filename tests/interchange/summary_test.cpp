#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "interchange/category_summary.h"
#include "interchange/credit_debit_summary.h"
#include "interchange/results_caret.h"
#include "interchange/summary_rows.h"
#include "interchange/summary_start_line.h"

namespace kexa {
namespace {

// Transactions to summarise, cleared unless made otherwise.
class Rows {
 public:
  Transaction& Add(double amount, std::string category = "", std::string subcategory = "",
                   std::string payee = "") {
    Transaction& t = list_.emplace_back();
    t.amount = MoneyOf(amount);
    t.category = std::move(category);
    t.subcategory = std::move(subcategory);
    t.payee = std::move(payee);
    t.SetCleared(true);
    return t;
  }
  std::vector<const Transaction*> All() const {
    std::vector<const Transaction*> rows;
    for (const Transaction& t : list_) rows.push_back(&t);
    return rows;
  }

 private:
  std::deque<Transaction> list_;
};

std::string Category(const Rows& rows, SummaryOptions options = {}) {
  return CategorySummaryText(rows.All(), options);
}

std::string CreditDebit(const Rows& rows, SummaryOptions options = {}) {
  return CreditDebitSummaryText(rows.All(), options);
}

// The first line of each group: groups are parted by an empty line.
std::vector<std::string> GroupHeadings(const std::string& text) {
  std::vector<std::string> headings;
  bool next = true;
  for (std::size_t at = 0, end; at < text.size(); at = end + 2) {
    end = text.find("\r\n", at);
    std::string line = text.substr(at, end - at);
    if (next) headings.push_back(line);
    next = line.empty();
  }
  return headings;
}

TEST(CategorySummaryTest, GroupsBySubcategoryAndShowsOneLineForASingleOne) {
  Rows rows;
  rows.Add(-500, "Rent");
  rows.Add(-20, "Food", "Groceries");
  rows.Add(10, "Food", "Lunch");
  EXPECT_EQ(Category(rows),
            "Food:\r\n"
            "       30.00 total\r\n"
            "       10.00 lowest\r\n"
            "       20.00 highest\r\n"
            "       15.00 average\r\n"
            "           2 items\r\n"
            "Food:Groceries\r\n"
            "       20.00 total\r\n"
            "           1 item\r\n"
            "Food:Lunch\r\n"
            "       10.00 total\r\n"
            "           1 item\r\n"
            "\r\n"
            "Rent:<no subcategory>\r\n"
            "      500.00 total\r\n"
            "           1 item\r\n");
}

TEST(CategorySummaryTest, ACategoryWithOneSubcategoryIsOneGroupOfItsItems) {
  Rows rows;
  rows.Add(-3, "Car", "Fuel");
  rows.Add(-1, "Car", "FUEL");
  rows.Add(-2, "Car", "fuel");
  EXPECT_EQ(Category(rows),
            "Car:Fuel\r\n"
            "        6.00 total\r\n"
            "        1.00 lowest\r\n"
            "        3.00 highest\r\n"
            "        2.00 average\r\n"
            "           3 items\r\n");
}

TEST(CategorySummaryTest, NamesCompareWithoutLetterCaseAndKeepTheFirstMet) {
  Rows rows;
  rows.Add(-1, "Zoo");
  rows.Add(-1, "Éclair");
  rows.Add(-1, "Food", "Lunch");
  rows.Add(-1, "FOOD", "");
  rows.Add(-1, "éCLAIR");
  rows.Add(-1, "apple");
  std::string text = Category(rows);
  EXPECT_EQ(GroupHeadings(text),
            (std::vector<std::string>{"apple:<no subcategory>", "Food:", "Zoo:<no subcategory>",
                                      "Éclair:<no subcategory>"}));
  EXPECT_NE(text.find("Food:Lunch\r\n"), std::string::npos);
  EXPECT_NE(text.find("FOOD:<no subcategory>\r\n"), std::string::npos);
}

TEST(CategorySummaryTest, CountsSplitLinesWhateverTheirCategory) {
  Rows rows;
  rows.Add(-7);  // no category: left out
  Transaction& split = rows.Add(-100, "Whole");
  split.AddSplitItem({"", -60_money, "Food", ""});
  split.AddSplitItem({"", -30_money, "<Unassigned Split>", ""});
  split.AddSplitItem({"", -10_money, "", ""});
  EXPECT_EQ(Category(rows),
            ":<no subcategory>\r\n"
            "       10.00 total\r\n"
            "           1 item\r\n"
            "\r\n"
            "<Unassigned Split>:<no subcategory>\r\n"
            "       30.00 total\r\n"
            "           1 item\r\n"
            "\r\n"
            "Food:<no subcategory>\r\n"
            "       60.00 total\r\n"
            "           1 item\r\n");
  // Expanded, each line is a row of its own and the list on the first is not read again.
  EXPECT_EQ(Category(rows, {false, true}),
            "Whole:<no subcategory>\r\n"
            "      100.00 total\r\n"
            "           1 item\r\n");
}

TEST(CategorySummaryTest, CountsUnclearedOnlyWhenIncluded) {
  Rows rows;
  rows.Add(-5, "Food").SetCleared(false);
  EXPECT_EQ(Category(rows), "");
  EXPECT_EQ(CreditDebit(rows), "");
  EXPECT_NE(Category(rows, {true, false}), "");
}

TEST(CreditDebitSummaryTest, TotalsPayersAndPayees) {
  Rows rows;
  rows.Add(-20, "", "", "Grocer");
  rows.Add(1000, "", "", "Employer");
  rows.Add(-5, "", "", "grocer");
  rows.Add(0, "", "", "Bank");
  rows.Add(-9, "Food", "", "");  // no pay name: left out
  EXPECT_EQ(CreditDebit(rows),
            "Credits:\r\n\r\n"
            "Bank\r\n"
            "        0.00 total\r\n"
            "           1 item\r\n\r\n"
            "Employer\r\n"
            "     1000.00 total\r\n"
            "           1 item\r\n\r\n"
            "Debits:\r\n\r\n"
            "Grocer\r\n"
            "       25.00 total\r\n"
            "        5.00 lowest\r\n"
            "       20.00 highest\r\n"
            "       12.50 average\r\n"
            "           2 items\r\n\r\n"
            "Credit Total: 1000.00\r\n"
            "Debit Total: 25.00\r\n");
}

TEST(CreditDebitSummaryTest, SaysWhenASideHasNone) {
  Rows rows;
  rows.Add(-1.5, "", "", "Shop");
  EXPECT_EQ(CreditDebit(rows),
            "No credits.\r\n\r\n"
            "Debits:\r\n\r\n"
            "Shop\r\n"
            "        1.50 total\r\n"
            "           1 item\r\n\r\n"
            "Credit Total: 0.00\r\n"
            "Debit Total: 1.50\r\n");
}

Transaction Current(std::string category, std::string subcategory, std::string payee = "") {
  Transaction t;
  t.category = std::move(category);
  t.subcategory = std::move(subcategory);
  t.payee = std::move(payee);
  return t;
}

TEST(SummaryStartingLineTest, FindsTheLineOfTheCurrentTransaction) {
  Rows rows;
  rows.Add(-500, "Rent");
  rows.Add(-20, "Food", "Groceries");
  rows.Add(-10, "Food", "Lunch");
  std::string text = Category(rows);
  auto line = [&](Transaction t) { return CategoryStartingLine(text, &t); };
  EXPECT_EQ(line(Current("Food", "Lunch")), 9);
  EXPECT_EQ(line(Current("Food", "")), 0);
  EXPECT_EQ(line(Current("Rent", "")), 13);
  EXPECT_EQ(line(Current("Rent", "Flat")), std::nullopt);
  EXPECT_EQ(line(Current("food", "Lunch")), std::nullopt);  // exact letter case
  EXPECT_EQ(line(Current("", "")), std::nullopt);
  EXPECT_EQ(CategoryStartingLine(text, nullptr), std::nullopt);
}

TEST(SummaryStartingLineTest, FindsOnlyWholeLines) {
  Rows rows;
  rows.Add(5, "", "", "Acme");
  rows.Add(-5, "Bad Food", "", "total");
  rows.Add(-5, "Food", "", "");
  std::string payees = CreditDebit(rows);
  Transaction total = Current("", "", "total");
  EXPECT_EQ(PayeeStartingLine(payees, &total), 8);
  Transaction none;
  EXPECT_EQ(PayeeStartingLine(payees, &none), std::nullopt);

  std::string categories = Category(rows);
  Transaction food = Current("Food", "");
  EXPECT_EQ(CategoryStartingLine(categories, &food), 4);
}

TEST(SummaryRowsTest, OneSelectedRowCountsAsNoSelection) {
  EXPECT_EQ(SummaryRows(-1, -1, 10).first, 0);
  EXPECT_EQ(SummaryRows(-1, -1, 10).last, 9);
  EXPECT_EQ(SummaryRows(4, 4, 10).last, 9);
  EXPECT_EQ(SummaryRows(2, 5, 10).first, 2);
  EXPECT_EQ(SummaryRows(2, 5, 10).last, 5);
  EXPECT_EQ(SummaryRows(-1, -1, 0).last, -1);
}

TEST(ResultsCaretTest, OpensOnTheStartingLineAndComesBackWhereItWas) {
  ResultsCaret caret(7);
  EXPECT_EQ(caret.OnFocus().firstVisibleLine, 7);
  EXPECT_EQ(caret.OnFocus().caretLine, 7);
  caret.OnFocusLost(12);
  EXPECT_EQ(caret.OnFocus().firstVisibleLine, 12);

  ResultsCaret none(std::nullopt);
  EXPECT_EQ(none.OnFocus().firstVisibleLine, std::nullopt);
  EXPECT_EQ(none.OnFocus().caretLine, 0);
  none.OnFocusLost(3);
  EXPECT_EQ(none.OnFocus().caretLine, 3);
}

}  // namespace
}  // namespace kexa
