#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/command_id.h"
#include "support/operations_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

// checking.kxf with the voice off, the cursor on the Amount cell of the first row.
// Balances: Corner Grocer 960.00, Payroll 3460.00, Landlord 2260.00 (the only uncleared
// ones are the Landlord, the Car Dealer and the Hardware Store), Car Dealer 10.00,
// Hardware Store -90.00, Gas Station -105.25.
class SearchCommands : public ::testing::Test {
 protected:
  SearchCommands() {
    session.Open("checking.kxf");
    session.Press(Key::Ctrl(KeyCode::Home));
    session.Take();
  }
  ScriptedUi& Ui() { return session.io.ui; }
  int Current() { return session.view.GetCurrentTransaction(kRegisterList); }
  int Column() { return session.view.GetColumn(kRegisterList); }
  std::vector<std::string> TakeOutsideTheView() {
    std::vector<std::string> lines;
    for (std::string& line : session.Take()) {
      if (line.rfind("status: ", 0) != 0 && line.rfind("sound: Min", 0) != 0) lines.push_back(line);
    }
    return lines;
  }
  OperationsSession session;
};

TEST_F(SearchCommands, FindTextLooksCellByCellIgnoringCaseAndNeverWraps) {
  Ui().findAnswers.push_back(FindDialogResult{FindButton::FindNext, "GROC"});
  session.Press(Key::Ctrl(KeyCode::F));
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(Column(), 1);  // Corner Grocer's pay name, after the cell the cursor was on
  EXPECT_EQ(session.shared.lastFindText, "GROC");
  session.Press(KeyCode::F3);  // its subcategory, Groceries
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(Column(), 6);
  session.Press(KeyCode::F3);
  EXPECT_EQ(Column(), 6);
  EXPECT_THAT(TakeOutsideTheView(), ElementsAre("dialog: Find", "beep"));

  // The amount is looked at as "%+.2f" writes it.
  session.shared.lastFindText = "+";
  session.Press(KeyCode::F3);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Column(), 0);
  session.Press(Key::Shift(KeyCode::F3));
  EXPECT_EQ(Current(), 1);
  session.Take();

  Ui().findAnswers.push_back(FindDialogResult{FindButton::FindPrevious, "nowhere"});
  session.Press(Key::Ctrl(KeyCode::F));
  EXPECT_THAT(TakeOutsideTheView(),
              ElementsAre("dialog: Find", "message: Unable to find 'nowhere'"));
  Ui().findAnswers.push_back(FindDialogResult{});
  session.Press(Key::Ctrl(KeyCode::F));
  EXPECT_EQ(session.shared.lastFindText, "nowhere");
  EXPECT_EQ(Ui().findDialogs.back(), "nowhere");
}

TEST_F(SearchCommands, FindAgainWithoutATextOpensTheFindDialog) {
  Ui().findAnswers.push_back(FindDialogResult{FindButton::FindNext, "rent"});
  session.Press(Key::Shift(KeyCode::F3));
  EXPECT_EQ(Current(), 2);  // the Landlord's memo
  EXPECT_EQ(Ui().findDialogs.size(), 1u);
}

TEST_F(SearchCommands, UnclearedTodayDateAndLowestBalanceMoveTheCursor) {
  session.Press(Key::Ctrl(KeyCode::F9));
  EXPECT_THAT(TakeOutsideTheView(), ElementsAre("beep"));
  session.Press(Key::Ctrl(KeyCode::F10));
  EXPECT_EQ(Current(), 2);
  session.Press(Key::Ctrl(KeyCode::F10));
  EXPECT_EQ(Current(), 3);

  session.Press(Key::Ctrl(KeyCode::L));
  EXPECT_EQ(Current(), 5);
  session.Press(Key::Ctrl(KeyCode::E));  // today, 12 March: the Car Dealer
  EXPECT_EQ(Current(), 3);
  session.Take();

  Ui().findDateAnswers.push_back("03/10/24");
  session.Press(Key::Ctrl(KeyCode::D));
  EXPECT_EQ(Ui().findDateDialogs[0].dateText, "03/12/24");
  EXPECT_EQ(Current(), 3);  // the first one after it, with a beep
  EXPECT_THAT(TakeOutsideTheView(), ElementsAre("dialog: Find Date", "beep"));
  Ui().findDateAnswers.push_back("04/30/24");
  session.Press(Key::Ctrl(KeyCode::D));
  EXPECT_EQ(Ui().findDateDialogs[1].dateText, "03/10/24");
  EXPECT_EQ(Current(), 5);
}

TEST_F(SearchCommands, LowestBalanceOfASelectionTakesTheFirstOfEqualOnes) {
  session.doc.At(4, kRegisterList).amount = -15.25_money;
  session.doc.At(5, kRegisterList).amount = 0_money;
  session.doc.RecomputeBalances(kRegisterList);
  session.Press(KeyCode::Down, 3);
  session.Press(Key::Ctrl(KeyCode::L));
  EXPECT_EQ(Current(), 4);
}

TEST_F(SearchCommands, SelectByDateSelectsTheRowsOfTheRange) {
  Ui().dateRangeAnswers.push_back(DateRangeTexts{"03/02/24", "03/15/24"});
  session.Command(CommandId::SelectByDate);
  int first = -1;
  int last = -1;
  ASSERT_TRUE(session.doc.Selection(kRegisterList, first, last));
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 4);
  Ui().dateRangeAnswers.push_back(DateRangeTexts{"04/01/24", "04/30/24"});
  session.Command(CommandId::SelectByDate);
  EXPECT_EQ(Ui().messageBoxes.back().text,
            "There are no transactions with dates in the specified range.");

  // From before everything while the first transactions are hidden: from the first row.
  session.Command(CommandId::RestrictUncleared);
  Ui().dateRangeAnswers.push_back(DateRangeTexts{"02/01/24", "03/13/24"});
  session.Command(CommandId::SelectByDate);
  ASSERT_TRUE(session.doc.Selection(kRegisterList, first, last));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 1);
}

TEST_F(SearchCommands, RestrictionsOnlyNarrowWhatIsShown) {
  session.Command(CommandId::RestrictThisMonth);  // every one is of March 2024
  EXPECT_FALSE(session.doc.IsRestricted());
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 6);
  Ui().dateRangeAnswers.push_back(DateRangeTexts{"03/02/24", "03/14/24"});
  session.Command(CommandId::RestrictByDate);
  EXPECT_EQ(session.RowOf(kRegisterList, 0),
            "-1200.00 | Landlord | 03/05/24 | 1002 | March rent | Housing |  | -R- | -1200.00");
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 2);
  session.Take();
  session.Command(CommandId::RestrictLastMonth);
  EXPECT_THAT(TakeOutsideTheView(),
              ElementsAre("message: There are no transactions with dates in the specified range."));
  EXPECT_FALSE(session.account.Operations().IsEnabled(CommandId::RestrictCleared));
  EXPECT_TRUE(session.account.Operations().IsEnabled(CommandId::RestrictRecurring));
  session.Command(CommandId::RestrictRecurring);
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 1);
  // Restricting is no change to the account.
  EXPECT_FALSE(session.doc.IsModified());
  session.Press(KeyCode::Escape);
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 6);
}

}  // namespace
}  // namespace kexa
