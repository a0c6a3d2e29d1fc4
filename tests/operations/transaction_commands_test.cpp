#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/command_id.h"
#include "support/operations_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// checking.kxf with the voice off, the cursor on the Amount cell of the Car Dealer
// (index 3, check 1003, 03/12/24). Corner Grocer and Payroll (03/01/24) are cleared, the
// Landlord (1002, 03/05/24) recurs, the Hardware Store (1004, 03/15/24) is split -60.00
// Food and -40.00 Household:Tools, the Gas Station (03/20/24) is cleared.
class TransactionCommands : public ::testing::Test {
 protected:
  TransactionCommands() {
    session.Open("checking.kxf");
    session.Take();
  }

  static TransactionEntry Entry(DateValue date, double amount, const std::string& payee) {
    TransactionEntry entry;
    entry.date = date;
    entry.amount = MoneyOf(amount);
    entry.payee = payee;
    return entry;
  }
  static DateValue March(int day) { return static_cast<DateValue>(SecondsOfDate(2024, 3, day)); }
  std::vector<std::string> Payees() {
    std::vector<std::string> payees;
    for (const Transaction& t : session.doc.List(kRegisterList)) payees.push_back(t.payee);
    return payees;
  }
  ScriptedUi& Ui() { return session.io.ui; }

  OperationsSession session;
};

TEST_F(TransactionCommands, CtrlTStoresTheNewTransactionOnTheDateLastEntered) {
  Ui().transactionAnswers.push_back(Entry(March(14), -30, "Florist"));
  session.Press(Key::Ctrl(KeyCode::T));
  ASSERT_EQ(Ui().transactionDialogs.size(), 1u);
  EXPECT_EQ(Ui().transactionDialogs[0].dateText, "03/12/24");
  EXPECT_EQ(Ui().transactionDialogs[0].suggestedCheckNumber, 1005);
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 4);
  EXPECT_EQ(session.RowOf(kRegisterList, 4),
            "-30.00 | Florist | 03/14/24 |  |  |  |  | --- | -20.00");
  // The view says where the cursor went and that the balance fell below the minimum.
  EXPECT_THAT(session.Take(), ElementsAre("dialog: New Transaction", "status: Thursday 03/14/24",
                                          "status: Balance is below $100.00", "sound: MinBal.wav",
                                          "status: Thursday 03/14/24", "sound: ching.wav"));
  EXPECT_TRUE(session.doc.IsModified());

  Ui().transactionAnswers.push_back(std::nullopt);
  session.Press(Key::Ctrl(KeyCode::T));
  EXPECT_EQ(Ui().transactionDialogs[1].dateText, "03/14/24");
  EXPECT_EQ(session.doc.Count(kRegisterList), 7);
  EXPECT_THAT(session.Saved(), HasSubstr("PFlorist"));
}

TEST_F(TransactionCommands, ACreditAddedWhileSplitsAreExpandedStaysOutOfTheGroups) {
  session.settings.creditsBeforeDebits = 1;
  Transaction& hardware = session.doc.At(4, kRegisterList);
  SplitList splits = *hardware.Splits();
  splits.items[0].amount = 20_money;
  splits.items[1].amount = -120_money;
  ASSERT_TRUE(hardware.SetSplits(splits));
  session.Press(KeyCode::F6);
  ASSERT_TRUE(session.doc.SplitsExpanded());
  Ui().transactionAnswers.push_back(Entry(March(15), 5, "Refund"));
  session.Press(Key::Ctrl(KeyCode::T));
  // Before the whole Hardware Store, not between its +20.00 and -120.00 lines.
  EXPECT_THAT(Payees(), ElementsAre("Corner Grocer", "Payroll", "Landlord", "Car Dealer", "Refund",
                                    "Hardware Store", "Hardware Store", "Gas Station"));
  EXPECT_TRUE(session.doc.SplitsExpanded());
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 4);
  EXPECT_EQ(session.RowOf(kRegisterList, 6),
            "-120.00 | Hardware Store | 03/15/24 | 1004 | Tools | Household |  | --D | -85.00");
  session.Press(KeyCode::F6);
  EXPECT_EQ(session.RowOf(kRegisterList, 5),
            "-100.00 | Hardware Store | 03/15/24 | 1004 |  | Household |  | --S | -85.00");
}

TEST_F(TransactionCommands, EditFromTheSubcategoryOfAnUncategorisedTransactionFocusesTheCategory) {
  session.Press(Key::Ctrl(KeyCode::End));  // the Gas Station
  session.doc.At(5, kRegisterList).category.clear();
  session.Press(Key::Shift(KeyCode::S));
  session.Take();
  Ui().transactionAnswers.push_back(Entry(March(2), -15.25, "Gas Station"));
  session.Press(KeyCode::Enter);
  ASSERT_EQ(Ui().transactionDialogs.size(), 1u);
  EXPECT_EQ(Ui().transactionDialogs[0].focus, ColumnId::Category);
  EXPECT_TRUE(Ui().transactionDialogs[0].editing);
  // The new date moves it to its place.
  EXPECT_EQ(session.doc.At(2, kRegisterList).payee, "Gas Station");
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 2);
  const std::vector<std::string> given = session.Take();
  EXPECT_EQ(given.front(), "dialog: Edit Transaction");
  EXPECT_EQ(given.back(), "sound: ching.wav");
}

TEST_F(TransactionCommands, EditingASplitTransactionFromItsAmountOpensTheSplitDialog) {
  session.Press(KeyCode::Down);  // the Hardware Store, Amount column
  SplitDialogResult changed{true, *session.doc.At(4, kRegisterList).Splits()};
  changed.splits.items[0].amount = -70_money;
  changed.splits.items[1].amount = -30_money;
  Ui().splitAnswers.push_back(changed);
  session.Take();
  session.Command(CommandId::EditTransaction);
  ASSERT_EQ(Ui().splitDialogs.size(), 1u);
  EXPECT_EQ(Ui().splitDialogs[0].initialSelection, -1);
  EXPECT_THAT(session.Take(), ElementsAre("dialog: Split Transaction", "sound: ching.wav"));
  EXPECT_EQ(session.doc.At(4, kRegisterList).Splits()->items[0].amount, -70_money);
  EXPECT_THAT(session.Saved(), HasSubstr("$-70.00"));
}

TEST_F(TransactionCommands, SplittingWhileExpandedFoldsAppliesAndExpandsAgain) {
  session.Press(KeyCode::F6);
  session.Press(KeyCode::Down, 2);  // the second line of the Hardware Store
  ASSERT_EQ(session.view.GetCurrentTransaction(kRegisterList), 5);
  SplitDialogResult three{true, *session.doc.At(4, kRegisterList).Splits()};
  three.splits.items[1].amount = -30_money;
  three.splits.items.push_back(SplitItem{"", -10_money, "Gifts", ""});
  Ui().splitAnswers.push_back(three);
  session.Press(KeyCode::Enter);
  ASSERT_EQ(Ui().splitDialogs.size(), 1u);
  EXPECT_EQ(Ui().splitDialogs[0].initialSelection, 1);
  EXPECT_EQ(Ui().splitDialogs[0].splits.items.size(), 2u);
  EXPECT_TRUE(session.doc.SplitsExpanded());
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 8);
  EXPECT_EQ(session.RowOf(kRegisterList, 6),
            "-10.00 | Hardware Store | 03/15/24 | 1004 |  | Gifts |  | --D | -90.00");
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 4);
  // Saved folded: one transaction with three split lines.
  EXPECT_THAT(session.Saved(), HasSubstr("SFood\r\n$-60.00\r\nSHousehold\r\nETools\r\n$-30.00\r\n"
                                         "SGifts\r\n$-10.00\r\n^"));
  EXPECT_TRUE(session.doc.SplitsExpanded());
}

TEST_F(TransactionCommands, DuplicateNumbersACheckAfterTheLastOneAndDatesItToday) {
  session.Press(KeyCode::Down);  // the split Hardware Store, check 1004
  session.doc.At(5, kRegisterList).item = "1510";
  Ui().transactionAnswers.push_back(Entry(March(12), -100, "Hardware Store"));
  session.Press(Key::Ctrl(KeyCode::U));
  ASSERT_EQ(Ui().transactionDialogs.size(), 1u);
  const Transaction& copy = Ui().transactionDialogs[0].source;
  EXPECT_EQ(copy.item, "1511");
  EXPECT_EQ(copy.date, March(12));
  EXPECT_FALSE(copy.HasSplits());
  EXPECT_FALSE(copy.IsCleared());
  EXPECT_EQ(copy.category, "Household");
  EXPECT_EQ(Ui().transactionDialogs[0].title, "Duplicate Transaction");
}

TEST_F(TransactionCommands, DeleteAsksAboutTheSelectedRowsFirst) {
  session.Press(Key::Ctrl(KeyCode::Home));
  session.Press(Key::Shift(KeyCode::Down));
  session.Press(Key::Shift(KeyCode::Down));
  session.Take();
  Ui().answers.push_back(MessageAnswer::No);
  session.Press(KeyCode::Delete);
  EXPECT_EQ(session.doc.Count(kRegisterList), 6);
  EXPECT_FALSE(session.doc.IsModified());
  Ui().answers.push_back(MessageAnswer::Yes);
  session.Press(KeyCode::Delete);
  EXPECT_EQ(Ui().messageBoxes.back().caption, "Confirm Delete");
  EXPECT_THAT(session.Take(),
              ElementsAre("question: Are you sure you want to delete these 3 transactions?",
                          "question: Are you sure you want to delete these 3 transactions?",
                          "status: Deleting...", "status: Tuesday 03/12/24",
                          "status: Balance is below $100.00", "sound: MinBal.wav"));
  EXPECT_THAT(Payees(), ElementsAre("Car Dealer", "Hardware Store", "Gas Station"));
  EXPECT_THAT(session.Saved(), Not(HasSubstr("Landlord")));
}

TEST_F(TransactionCommands, ClearingWhatIsClearedAlreadyBeepsAndSendsNothing) {
  session.Press(Key::Ctrl(KeyCode::Home));
  session.Press(Key::Shift(KeyCode::Down));
  session.Take();
  session.Press(Key::Ctrl(KeyCode::Enter));
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
  EXPECT_FALSE(session.doc.IsModified());
}

TEST_F(TransactionCommands, SwapNeedsTheSameDateAndTheFullView) {
  session.Press(Key::Ctrl(KeyCode::Home));
  session.Press(KeyCode::F2);
  EXPECT_THAT(Payees(), ElementsAre("Payroll", "Corner Grocer", "Landlord", "Car Dealer",
                                    "Hardware Store", "Gas Station"));
  EXPECT_TRUE(session.doc.IsModified());
  session.Press(KeyCode::Down);  // Corner Grocer, then the Landlord of another date
  session.Take();
  session.Press(KeyCode::F2);
  EXPECT_THAT(session.Take(), ElementsAre("beep"));

  // In a restricted view rows are not register positions: never.
  session.Command(CommandId::RestrictCleared);
  session.Press(Key::Ctrl(KeyCode::Home));
  session.Take();
  session.Press(KeyCode::F2);
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
}

}  // namespace
}  // namespace kexa
