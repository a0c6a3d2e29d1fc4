#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/command_id.h"
#include "support/operations_session.h"

namespace kexa {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// reconcile.kxf: register Grocer -40.00 (1 March), Pharmacy -25.00 (3 March), Bookstore
// -25.00 (4 March), Electric -60.00 cleared (8 March); bank GROCER -40.00 (10 March),
// PHARMACY -25.00 and UNKNOWN -99.00 (11 March). The bank grid is active, on GROCER,
// whose one match was announced and is under the register cursor.
class BankCommands : public ::testing::Test {
 protected:
  BankCommands() {
    session.VoiceOn();
    session.Open("reconcile.kxf");
    session.Press(KeyCode::Tab);
    session.Press(KeyCode::Down);
    session.Press(KeyCode::Up);
    session.Take();
  }
  std::vector<std::string> Payees(ListKind list) {
    std::vector<std::string> payees;
    for (const Transaction& t : session.doc.List(list)) payees.push_back(t.payee);
    return payees;
  }
  GridModel& Register() { return session.view.RegisterGrid(); }
  OperationsSession session;
};

TEST_F(BankCommands, ClearReconcilesTheMatchWithTheBanksValues) {
  ASSERT_EQ(session.view.GetCurrentTransaction(kRegisterList), 0);
  session.Press(Key::Ctrl(KeyCode::Enter));
  // The Grocer took the bank's date and pay name and moved to its new date.
  EXPECT_THAT(Payees(kRegisterList), ElementsAre("Pharmacy", "Bookstore", "Electric", "GROCER"));
  EXPECT_TRUE(session.doc.At(3, kRegisterList).IsCleared());
  EXPECT_THAT(Payees(kBankList), ElementsAre("PHARMACY", "UNKNOWN"));
  const std::vector<std::string> given = session.Take();
  EXPECT_THAT(given, Contains("sound, wait: Cleared.wav"));
  EXPECT_THAT(given, Contains("status: 2 possible matches"));  // the next bank transaction's
  EXPECT_TRUE(session.doc.IsModified());
  EXPECT_THAT(session.Saved(), HasSubstr("D03/10/24\r\nT-40.00\r\nCX\r\nPGROCER"));
}

TEST_F(BankCommands, ClearWithoutAMatchAddsTheBankTransaction) {
  session.Press(KeyCode::Down, 2);  // UNKNOWN: no match, the register cursor on its blank row
  session.Take();
  session.Press(Key::Ctrl(KeyCode::Enter));
  EXPECT_THAT(Payees(kRegisterList),
              ElementsAre("Grocer", "Pharmacy", "Bookstore", "Electric", "UNKNOWN"));
  const Transaction& added = session.doc.At(4, kRegisterList);
  EXPECT_TRUE(added.IsCleared());
  EXPECT_EQ(added.bank, 0);
  EXPECT_THAT(Payees(kBankList), ElementsAre("GROCER", "PHARMACY"));
}

TEST_F(BankCommands, ADifferentAmountIsClearedOnlyWhenThePersonAgrees) {
  Register().SetRow(Register().FixedRows() + 1);  // the Pharmacy, -25.00
  session.io.ui.answers.push_back(MessageAnswer::No);
  session.Press(Key::Ctrl(KeyCode::Enter));
  EXPECT_EQ(session.io.ui.messageBoxes.back().text, "Amounts do not match.\nClear anyway?");
  EXPECT_EQ(session.doc.Count(kBankList), 3);
  EXPECT_FALSE(session.doc.IsModified());
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 0);  // the match said again

  Register().SetRow(Register().FixedRows() + 1);
  session.io.ui.answers.push_back(MessageAnswer::Yes);
  session.Press(Key::Ctrl(KeyCode::Enter));
  EXPECT_THAT(Payees(kRegisterList), ElementsAre("Grocer", "Bookstore", "Electric", "GROCER"));
  EXPECT_EQ(session.doc.At(3, kRegisterList).amount, -40_money);
  EXPECT_EQ(session.doc.Count(kBankList), 2);
}

TEST_F(BankCommands, ClearAgainstSeveralRegisterRowsDoesNothingSilently) {
  Register().SetRow(Register().FixedRows());
  Register().SetRowSel(Register().FixedRows() + 2);
  session.Take();
  session.Press(Key::Ctrl(KeyCode::Enter));
  EXPECT_TRUE(session.Take().empty());
  EXPECT_EQ(session.doc.Count(kBankList), 3);
}

TEST_F(BankCommands, AddBankTransactionTakesItWhateverTheRegisterCursor) {
  EXPECT_TRUE(session.account.Operations().IsEnabled(CommandId::AddBankTransaction));
  session.Command(CommandId::AddBankTransaction);
  EXPECT_THAT(Payees(kRegisterList),
              ElementsAre("Grocer", "Pharmacy", "Bookstore", "Electric", "GROCER"));
  EXPECT_THAT(session.Take(), Contains("sound, wait: ching.wav"));
  EXPECT_THAT(Payees(kBankList), ElementsAre("PHARMACY", "UNKNOWN"));
  session.Press(KeyCode::Tab);
  EXPECT_FALSE(session.account.Operations().IsEnabled(CommandId::AddBankTransaction));
}

}  // namespace
}  // namespace kexa
