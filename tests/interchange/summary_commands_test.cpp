#include "interchange/summary_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/register_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string Record(const std::string& date, const std::string& amount, const std::string& payee,
                   const std::string& category, bool cleared) {
  return "ZBT 0\nD" + date + "\nT" + amount + "\nC" + (cleared ? "X" : " ") + "\nP" + payee +
         "\nL" + category + "\n^\n";
}

// Four register rows, the cursor on the first: Grocer and Payroll cleared, Cafe not.
class SummaryCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.OpenText(
        "summary.kxf", "{\n#ver 1.1\n#StartBal 0.00\n}\n" +
                           Record("03/01/24", "-40.00", "Grocer", "Food:Groceries", true) +
                           Record("03/02/24", "2500.00", "Payroll", "Income", true) +
                           Record("03/03/24", "-12.00", "Cafe", "Food:Lunch", false) +
                           Record("03/04/24", "-60.00", "Grocer", "Food:Groceries", true)));
    session.Press(KeyCode::PageUp);
    ASSERT_EQ(session.CurrentOffset(), 0);
    session.Take();
  }
  const ResultsRequest& Shown() {
    EXPECT_EQ(session.io.ui.results.size(), 1u);
    return session.io.ui.results.back();
  }

  RegisterSession session;
};

TEST_F(SummaryCommandsTest, SummarisesEveryRowWhenOneIsSelected) {
  CategorySummary(session.doc);
  const ResultsRequest& shown = Shown();
  EXPECT_EQ(shown.title, "Category Summary");
  EXPECT_EQ(shown.text,
            "Food:Groceries\r\n"
            "      100.00 total\r\n"
            "       40.00 lowest\r\n"
            "       60.00 highest\r\n"
            "       50.00 average\r\n"
            "           2 items\r\n"
            "\r\n"
            "Income:<no subcategory>\r\n"
            "     2500.00 total\r\n"
            "           1 item\r\n");
  EXPECT_EQ(shown.startingLine, 0);
  EXPECT_GT(session.io.ui.waitCursorsShown, 0);
  EXPECT_EQ(session.io.ui.waitDepth, 0);
}

TEST_F(SummaryCommandsTest, SummarisesTheSelectedRowsWithUnclearedWhenAskedTo) {
  session.settings.includeUncleared = 1;
  session.Press(KeyCode::Down);
  session.Press(Key::Shift(KeyCode::Down));
  CreditDebitSummary(session.doc);
  const ResultsRequest& shown = Shown();
  EXPECT_EQ(shown.title, "Credit/Debit Summary");
  EXPECT_EQ(shown.text,
            "Credits:\r\n\r\n"
            "Payroll\r\n"
            "     2500.00 total\r\n"
            "           1 item\r\n\r\n"
            "Debits:\r\n\r\n"
            "Cafe\r\n"
            "       12.00 total\r\n"
            "           1 item\r\n\r\n"
            "Credit Total: 2500.00\r\n"
            "Debit Total: 12.00\r\n");
  EXPECT_EQ(shown.startingLine, 2);
}

TEST_F(SummaryCommandsTest, AnUnclearedCurrentRowStillFindsItsGroup) {
  session.Press(KeyCode::Down, 2);
  CategorySummary(session.doc);
  EXPECT_EQ(Shown().startingLine, std::nullopt);  // Food:Lunch is not in the summary

  session.Press(KeyCode::Down);
  session.io.ui.results.clear();
  CreditDebitSummary(session.doc);
  EXPECT_EQ(Shown().startingLine, 8);  // the Grocer line
}

TEST_F(SummaryCommandsTest, SaysSoWhenNothingInTheSelectionCounts) {
  session.Press(KeyCode::Down, 2);
  session.Press(Key::Shift(KeyCode::Up));
  session.Press(Key::Shift(KeyCode::Down));
  session.Press(Key::Shift(KeyCode::Down));
  ASSERT_EQ(session.view.GetSelectionFirst(kRegisterList), 2);
  session.doc.At(3, kRegisterList).SetCleared(false);
  session.Take();
  CategorySummary(session.doc);
  CreditDebitSummary(session.doc);
  EXPECT_THAT(session.io.ui.results, IsEmpty());
  EXPECT_THAT(session.Take(),
              ElementsAre("message: There are not any transactions which can be used in a "
                          "category summary\nin the current selection.",
                          "message: There are not any cleared transactions in the current "
                          "selection."));
}

}  // namespace
}  // namespace kexa
