#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/command_id.h"
#include "operations/restrict_by_status.h"
#include "support/register_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// checking.kxf with the voice off; the cursor on the Amount cell of the Car Dealer
// (index 3); the Landlord (index 2) recurs; the Hardware Store (index 4) is split.
class ViewCommands : public ::testing::Test {
 protected:
  ViewCommands() {
    session.Open("checking.kxf");
    session.Take();
  }
  void Jump(KeyCode column) {
    session.Press(Key::Shift(column));
    session.Take();
  }
  RegisterSession session;
};

TEST_F(ViewCommands, EnterEditsTheFieldOfTheCurrentColumn) {
  session.Press(KeyCode::Enter);
  Jump(KeyCode::S);
  session.Press(KeyCode::Enter);
  session.view.RegisterGrid().DoubleClickCell(2, 3);
  EXPECT_THAT(session.commands.calls,
              ElementsAre("edit 3 Amount", "edit 3 Subcategory", "edit 3 Subcategory"));
  Jump(KeyCode::B);
  session.Press(KeyCode::Enter);
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
  EXPECT_EQ(session.commands.calls.size(), 3u);
}

TEST_F(ViewCommands, DuplicateIsOnlyForAnOrdinaryRegisterTransaction) {
  EXPECT_TRUE(session.view.IsEnabled(CommandId::Duplicate));
  Jump(KeyCode::P);
  session.Press(Key::Ctrl(KeyCode::U));
  session.Press(KeyCode::Up);
  EXPECT_FALSE(session.view.IsEnabled(CommandId::Duplicate));  // the recurring Landlord
  session.Press(Key::Ctrl(KeyCode::U));
  EXPECT_THAT(session.commands.calls, ElementsAre("duplicate 3 Pay Name"));
}

TEST_F(ViewCommands, EscapeLeavesTheRestrictedViewOrBeeps) {
  EXPECT_FALSE(session.view.IsEnabled(CommandId::Unrestrict));
  session.Press(KeyCode::Escape);
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
  ASSERT_TRUE(RestrictToCleared(session.doc, true));
  EXPECT_TRUE(session.view.IsEnabled(CommandId::Unrestrict));
  session.Press(KeyCode::Escape);
  EXPECT_FALSE(session.doc.IsRestricted());
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 6);
  session.Command(CommandId::Unrestrict);  // disabled now: nothing
  // Twice each refill, which moves the cursor to the Gas Station's row.
  EXPECT_THAT(session.Take(),
              ElementsAre("status: Wednesday 03/20/24", "status: Wednesday 03/20/24",
                          "status: Wednesday 03/20/24", "status: Wednesday 03/20/24"));
}

TEST_F(ViewCommands, F6ExpandsAndFoldsTheSplitsAroundTheCurrentTransaction) {
  EXPECT_TRUE(session.view.IsEnabled(CommandId::ExpandSplits));
  EXPECT_FALSE(session.view.IsChecked(CommandId::ExpandSplits));
  session.Press(Key::Ctrl(KeyCode::End));
  session.Press(KeyCode::F6);
  EXPECT_TRUE(session.view.IsChecked(CommandId::ExpandSplits));
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 7);
  EXPECT_EQ(session.RowOf(kRegisterList, 5),
            "-40.00 | Hardware Store | 03/15/24 | 1004 | Tools | Household |  | --D | -90.00");
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 6);
  session.Press(KeyCode::Up);
  session.Press(KeyCode::F6);
  EXPECT_FALSE(session.view.IsChecked(CommandId::ExpandSplits));
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 4);
  EXPECT_EQ(session.RowOf(kRegisterList, 4),
            "-100.00 | Hardware Store | 03/15/24 | 1004 |  | Household |  | --S | -90.00");
}

TEST_F(ViewCommands, F6NeedsASplitAndNoBankGrid) {
  RegisterSession reconcile;
  reconcile.Open("reconcile.kxf");
  EXPECT_FALSE(reconcile.view.IsEnabled(CommandId::ExpandSplits));
  reconcile.Take();
  reconcile.Press(KeyCode::F6);
  EXPECT_THAT(reconcile.Take(), IsEmpty());
  EXPECT_EQ(reconcile.view.GetRowCount(kRegisterList), 4);
}

TEST_F(ViewCommands, PrintCommandsSetThePrintMode) {
  session.Press(Key::Ctrl(KeyCode::M));
  EXPECT_EQ(session.view.CurrentPrintMode(), PrintMode::Emboss);
  session.Press(Key::Ctrl(KeyCode::K));
  EXPECT_EQ(session.view.CurrentPrintMode(), PrintMode::Check);
  session.Command(CommandId::FilePrintPreview);
  EXPECT_EQ(session.view.CurrentPrintMode(), PrintMode::Register);
  session.Command(CommandId::FilePrintDirect);
  session.Command(CommandId::CalibrateCheck);
  session.Press(Key::Ctrl(KeyCode::P));
  EXPECT_THAT(session.commands.calls,
              ElementsAre("print", "print", "preview", "print direct", "calibrate", "print"));
}

TEST_F(ViewCommands, PrintNeedsATransactionRowAndAChecksNeedsAPayment) {
  const std::vector<CommandId> print{CommandId::FilePrint, CommandId::FilePrintPreview,
                                     CommandId::FilePrintDirect};
  const std::vector<CommandId> check{CommandId::PrintCheck, CommandId::CalibrateCheck};
  for (CommandId command : print) EXPECT_TRUE(session.view.IsEnabled(command));
  for (CommandId command : check) EXPECT_TRUE(session.view.IsEnabled(command));
  session.Press(Key::Ctrl(KeyCode::Home));
  session.Press(KeyCode::Down);  // the Payroll deposit
  for (CommandId command : check) EXPECT_FALSE(session.view.IsEnabled(command));
  session.Press(Key::Ctrl(KeyCode::K));
  EXPECT_THAT(session.commands.calls, IsEmpty());

  RegisterSession empty;
  empty.view.OnInitialUpdate();
  for (CommandId command : print) EXPECT_FALSE(empty.view.IsEnabled(command));
  for (CommandId command : check) EXPECT_FALSE(empty.view.IsEnabled(command));
}

TEST_F(ViewCommands, ChecksArePrintedFromTheRegisterOnly) {
  RegisterSession reconcile;
  reconcile.Open("reconcile.kxf");
  reconcile.Command(CommandId::SwitchGrid);
  ASSERT_EQ(reconcile.view.GetActiveList(), kBankList);
  EXPECT_TRUE(reconcile.view.IsEnabled(CommandId::FilePrint));
  EXPECT_FALSE(reconcile.view.IsEnabled(CommandId::PrintCheck));
}

TEST_F(ViewCommands, CtrlF1AndCtrlF2DoNothing) {
  session.Press(Key::Ctrl(KeyCode::F1));
  session.Press(Key::Ctrl(KeyCode::F2));
  EXPECT_THAT(session.Take(), IsEmpty());
  EXPECT_FALSE(session.view.OnCommand(CommandId::FileSave));
}

TEST_F(ViewCommands, ARightClickMustBeOnAGrid) {
  EXPECT_FALSE(session.view.PrepareMouseContextMenu(nullptr));
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
  GridModel& grid = session.view.RegisterGrid();
  grid.SetMouseCell(2, 5);
  EXPECT_TRUE(session.view.PrepareMouseContextMenu(&grid));
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 5);
  EXPECT_EQ(session.host.calls.back(), "focus register");
}

TEST_F(ViewCommands, TheFocusGoesToTheActiveGridAndSaysIt) {
  session.io.screenReader.running = true;
  session.view.OnSetFocus();
  EXPECT_THAT(session.Take(), ElementsAre("reader: register"));
  EXPECT_EQ(session.host.calls.back(), "focus register");
}

TEST_F(ViewCommands, AClickMakesAGridActiveWithoutSpeech) {
  RegisterSession reconcile;
  reconcile.VoiceOn();
  reconcile.Open("reconcile.kxf");
  reconcile.Take();
  reconcile.view.BankGrid().ClickCell(1, 0, false);
  EXPECT_EQ(reconcile.view.GetActiveList(), kBankList);
  EXPECT_THAT(reconcile.Take(), IsEmpty());
  reconcile.view.BankGrid().ClickCell(2, 0, false);
  EXPECT_THAT(reconcile.Take(), ElementsAre("status: Sunday 03/03/24", "spoken: -25.00 PHARMACY",
                                            "status: 2 possible matches", "sound: multiple.wav",
                                            "spoken: -25.00 PHARMACY"));
}

}  // namespace
}  // namespace kexa
