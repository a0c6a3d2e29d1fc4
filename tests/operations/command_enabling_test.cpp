#include "operations/command_enabling.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "contracts/command_id.h"
#include "support/operations_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using C = CommandId;

// checking.kxf, the cursor on the Car Dealer (index 3, a debit); the Payroll (1) is a
// credit, the Landlord (2) recurs, the Hardware Store (4) is split in two.
struct EnablingCase {
  std::string state;
  std::function<void(OperationsSession&)> reach;
  std::vector<CommandId> enabled;
  std::vector<CommandId> disabled;
};

void Rows(OperationsSession& s, int first, int last) {
  GridModel& grid = s.view.RegisterGrid();
  grid.SetRow(grid.FixedRows() + first);
  grid.SetRowSel(grid.FixedRows() + last);
}

const std::vector<EnablingCase>& Cases() {
  static const std::vector<EnablingCase> cases{
      {"one debit row",
       [](OperationsSession&) {},
       {C::NewTransaction, C::EditTransaction, C::Delete, C::ClearTransaction,
        C::UnclearTransaction, C::Swap, C::Transfer, C::Split, C::Recurring, C::ProjectRecurring,
        C::HideTransaction, C::RestrictByDate, C::RestrictSplit, C::SelectByDate, C::FindText},
       {C::PostNextRecurrence, C::RestrictBySelection, C::AddBankTransaction}},
      {"a credit", [](OperationsSession& s) { Rows(s, 1, 1); }, {C::Recurring}, {C::Transfer}},
      {"a split debit", [](OperationsSession& s) { Rows(s, 4, 4); }, {C::Split}, {C::Transfer}},
      {"the recurring one",
       [](OperationsSession& s) { Rows(s, 2, 2); },
       {C::PostNextRecurrence, C::Transfer},
       {}},
      {"two rows",
       [](OperationsSession& s) { Rows(s, 1, 2); },
       {C::Delete, C::ClearTransaction, C::RestrictBySelection, C::HideTransaction},
       {C::EditTransaction, C::Split, C::Transfer, C::Recurring, C::PostNextRecurrence}},
      {"every row",
       [](OperationsSession& s) { Rows(s, 0, 5); },
       {C::Delete},
       {C::RestrictBySelection, C::HideTransaction}},
      {"two rows while expanded",
       [](OperationsSession& s) {
         s.Press(KeyCode::F6);
         Rows(s, 1, 2);
       },
       {},
       {C::Delete, C::ClearTransaction, C::UnclearTransaction}},
      {"an expanded split line",
       [](OperationsSession& s) {
         s.Press(KeyCode::F6);
         Rows(s, 5, 5);
       },
       {C::Delete, C::ClearTransaction, C::Split, C::EditTransaction},
       {C::Recurring, C::Transfer}},
      {"no recurring transaction",
       [](OperationsSession& s) { s.doc.At(2, kRegisterList).SetRecurType(0); },
       {},
       {C::ProjectRecurring, C::RestrictRecurring}},
      {"only cleared ones shown",
       [](OperationsSession& s) { s.Command(C::RestrictCleared); },
       {C::RestrictCleared, C::ProjectRecurring},
       {C::RestrictUncleared, C::RestrictRecurring}},
  };
  return cases;
}

TEST(CommandEnabling, FollowsTheSelectionAndTheRegister) {
  for (const EnablingCase& c : Cases()) {
    SCOPED_TRACE(c.state);
    OperationsSession session;
    session.Open("checking.kxf");
    c.reach(session);
    for (CommandId command : c.enabled) {
      EXPECT_TRUE(RegisterCommandEnabled(session.doc, command)) << static_cast<int>(command);
    }
    for (CommandId command : c.disabled) {
      EXPECT_FALSE(RegisterCommandEnabled(session.doc, command)) << static_cast<int>(command);
    }
  }
}

TEST(CommandEnabling, TheBankGridOffersOnlyItsOwnCommands) {
  OperationsSession session;
  session.Open("reconcile.kxf");
  session.Press(KeyCode::Tab);
  EXPECT_TRUE(RegisterCommandEnabled(session.doc, C::AddBankTransaction));
  EXPECT_TRUE(RegisterCommandEnabled(session.doc, C::ClearTransaction));
  for (CommandId command : {C::NewTransaction, C::EditTransaction, C::UnclearTransaction, C::Split,
                            C::Transfer, C::HideTransaction}) {
    EXPECT_FALSE(RegisterCommandEnabled(session.doc, command)) << static_cast<int>(command);
  }
  session.doc.SetView(nullptr);
  EXPECT_FALSE(RegisterCommandEnabled(session.doc, C::FindText));
}

TEST(CommandEnabling, ADisabledCommandDoesNothing) {
  OperationsSession session;
  session.Open("checking.kxf");
  session.Press(Key::Shift(KeyCode::Up));
  session.Take();
  session.Press(KeyCode::F4);  // Transfer, with two rows selected
  EXPECT_TRUE(session.Take().empty());
  EXPECT_TRUE(session.io.ui.selectAccountDialogs.empty());
}

// Titles as the account windows give them: the file names without their extensions.
TEST(Transfer, MirrorsADebitInAnotherOpenAccount) {
  OperationsSession checking;
  OperationsSession savings;
  checking.Open("checking.kxf");
  savings.Open("checking.kxf");
  checking.doc.SetTitle("Joint.Checking");
  savings.doc.SetTitle("Joint.Savings");
  checking.accounts.accounts = {&checking.doc, &savings.doc};
  checking.io.ui.selectAccountAnswers.push_back(0);
  checking.Press(KeyCode::F4);  // the Car Dealer's -2250.00
  ASSERT_EQ(checking.io.ui.selectAccountDialogs.size(), 1u);
  EXPECT_EQ(checking.io.ui.selectAccountDialogs[0].title, "Transfer To Account");
  EXPECT_THAT(checking.io.ui.selectAccountDialogs[0].accounts, ElementsAre("Joint.Savings"));
  EXPECT_FALSE(checking.doc.IsModified());
  EXPECT_EQ(checking.doc.Count(kRegisterList), 6);
  ASSERT_EQ(savings.doc.Count(kRegisterList), 7);
  const Transaction& mirror = savings.doc.At(4, kRegisterList);
  EXPECT_EQ(mirror.payee, "Trans From Joint.Checking");
  EXPECT_EQ(mirror.amount, 2250_money);
  EXPECT_EQ(mirror.item, "1003");
  EXPECT_FALSE(mirror.IsCleared());
  EXPECT_TRUE(savings.doc.IsModified());
  EXPECT_EQ(savings.view.GetCurrentTransaction(kRegisterList), 4);

  checking.io.ui.selectAccountAnswers.push_back(std::nullopt);
  checking.Press(KeyCode::F4);
  EXPECT_EQ(savings.doc.Count(kRegisterList), 7);
}

}  // namespace
}  // namespace kexa
