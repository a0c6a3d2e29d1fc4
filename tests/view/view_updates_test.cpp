#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/command_id.h"
#include "operations/restrict_by_status.h"
#include "operations/shown_flags.h"
#include "support/register_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

DateValue March(int day) { return static_cast<DateValue>(SecondsOfDate(2024, 3, day)); }

// checking.kxf with self-voicing on, the cursor on the Car Dealer (index 3).
class Updates : public ::testing::Test {
 protected:
  Updates() {
    session.VoiceOn();
    session.Open("checking.kxf");
    session.Take();
  }
  GridModel& Register() { return session.view.RegisterGrid(); }
  int RegisterRows() { return Register().Rows() - Register().FixedRows(); }

  RegisterSession session;
  CKXDoc& doc = session.doc;
};

TEST_F(Updates, RemovingEveryRowLeavesOneBlankRowUnderTheHeader) {
  doc.List(kRegisterList).clear();
  doc.Update(UpdateCode::RowsRemoved, Hint::Range(kRegisterList, 0, 5));
  EXPECT_EQ(RegisterRows(), 1);
  EXPECT_EQ(Register().RowData(1), -1);
  EXPECT_EQ(Register().TextMatrix(0, 0), "Amount");
  EXPECT_EQ(Register().TextMatrix(0, 8), "Balance");
  EXPECT_EQ(Register().ColAlignment(0), ColumnAlignment::Right);
  EXPECT_EQ(Register().ColAlignment(1), ColumnAlignment::Left);
  EXPECT_THAT(session.Take(), ElementsAre("status: ", "spoken: empty transaction"));
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 0);
  EXPECT_EQ(session.view.GetSelectionFirst(kRegisterList), -1);
  session.Press(KeyCode::Enter);
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
}

TEST_F(Updates, RemovingRowsShiftsTheLaterIndexes) {
  doc.List(kRegisterList)
      .erase(doc.List(kRegisterList).begin() + 1, doc.List(kRegisterList).begin() + 3);
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::RowsRemoved, Hint::Range(kRegisterList, 1, 2));
  EXPECT_EQ(RegisterRows(), 4);
  EXPECT_EQ(Register().RowData(2), 1);
  EXPECT_EQ(Register().Row(), 2);
  // The cursor goes to the first row after the removed ones, and then the move is
  // announced again with the spoken position forgotten.
  EXPECT_EQ(doc.At(1, kRegisterList).balance, -1290.0_money);
  EXPECT_THAT(session.Take(),
              ElementsAre("status: Tuesday 03/12/24", "status: Balance is below $100.00",
                          "sound: MinBal.wav", "spoken: -2250.00 Car Dealer",
                          "status: Tuesday 03/12/24", "status: Balance is below $100.00",
                          "sound: MinBal.wav", "spoken: -2250.00 Car Dealer"));
}

TEST_F(Updates, ABatchIsQuietAndEndsWithTheDate) {
  doc.At(3, kRegisterList).date = March(21);
  EXPECT_EQ(doc.TransactionChanged(3, true, false), 5);
  EXPECT_THAT(session.Take(), ElementsAre("status: Friday 03/15/24", "status: Thursday 03/21/24",
                                          "status: Thursday 03/21/24"));
  EXPECT_EQ(session.RowOf(kRegisterList, 5),
            "-2250.00 | Car Dealer | 03/21/24 | 1003 |  | Auto |  | --- | -105.25");
  EXPECT_EQ(session.RowOf(kRegisterList, 3),
            "-100.00 | Hardware Store | 03/15/24 | 1004 |  | Household |  | --S | 2160.00");
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 5);
  session.Press(KeyCode::Up);
  EXPECT_EQ(session.Take().back(), "spoken: -15.25 Gas Station");
}

TEST_F(Updates, AChangeOfTheCurrentRowSaysTheCell) {
  session.Press(Key::Shift(KeyCode::X));
  session.Take();
  session.Press(KeyCode::Enter);
  EXPECT_THAT(session.Take(), ElementsAre("spoken: X-- Status", "sound, wait: Cleared.wav",
                                          "spoken: cleared balance is 1194.75"));
  EXPECT_TRUE(doc.At(3, kRegisterList).IsCleared());
  EXPECT_TRUE(doc.IsModified());
  session.Press(KeyCode::Enter);
  EXPECT_THAT(session.Take(), ElementsAre("spoken: dash dash dash Status", "sound: unclear.wav",
                                          "spoken: cleared balance is 3444.75"));
  EXPECT_EQ(session.host.calls.back(), "title");
}

TEST_F(Updates, AChangeElsewhereIsNotSpoken) {
  doc.At(0, kRegisterList).memo = "weekly shopping";
  doc.Update(UpdateCode::Changed, Hint::At(kRegisterList, 0));
  EXPECT_THAT(session.Take(), IsEmpty());
  EXPECT_EQ(Register().TextMatrix(1, 4), "weekly shopping");
  EXPECT_EQ(RegisterRows(), 6);
}

TEST_F(Updates, NewBalancesFillTheBalanceColumnUnlessItIsHidden) {
  doc.At(0, kRegisterList).amount = -50_money;
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::BalancesChanged, Hint::At(kRegisterList, 0));
  EXPECT_EQ(Register().TextMatrix(6, 8), "-115.25");
  EXPECT_EQ(session.host.calls.back(), "title");

  session.host.calls.clear();
  const auto hidden = static_cast<std::int32_t>(8u | ColumnLayout::kHiddenBit);
  session.settings.columnLayout = ColumnLayout({0, 1, 2, 3, 4, 5, 6, 7, hidden});
  session.view.OnLayoutChanged();
  doc.Update(UpdateCode::BalancesChanged, Hint::At(kRegisterList, 0));
  EXPECT_THAT(session.host.calls, IsEmpty());
  EXPECT_EQ(Register().Cols(), 8);
  EXPECT_EQ(Register().TextMatrix(6, 7), "X--");
}

TEST_F(Updates, ClearedRowsAreRewritten) {
  doc.At(2, kRegisterList).SetCleared(true);
  doc.At(3, kRegisterList).SetCleared(true);
  doc.Update(UpdateCode::RowsChanged, Hint::Range(kRegisterList, 2, 3));
  EXPECT_EQ(Register().TextMatrix(3, 7), "XR-");
  EXPECT_EQ(Register().TextMatrix(4, 7), "X--");
  EXPECT_EQ(RegisterRows(), 6);
  EXPECT_EQ(Register().CellBackColor(4, 0), CellColor::Highlight);
  EXPECT_THAT(session.Take(), IsEmpty());
}

TEST_F(Updates, ARebuildKeepsTheCurrentTransactionOrTheNextOne) {
  HideTransaction(doc, 3);
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::Rebuild, Hint::At(kRegisterList, -1));
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 4);
  EXPECT_EQ(session.view.GetOffsetOf(kRegisterList, 3), -1);
  EXPECT_EQ(session.view.GetOffsetOf(kRegisterList, 4), 3);
  EXPECT_THAT(session.Take(), ElementsAre("status: Friday 03/15/24", "status: Friday 03/15/24",
                                          "spoken: -100.00 Hardware Store"));

  session.Press(Key::Ctrl(KeyCode::End));
  HideTransaction(doc, 5);
  doc.Update(UpdateCode::Rebuild, Hint::At(kRegisterList, -1));
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 4);
}

TEST_F(Updates, ARebuildCanSelectATransaction) {
  ASSERT_TRUE(RestrictToCleared(doc, true));
  session.Take();
  doc.Update(UpdateCode::Rebuild, Hint::At(kRegisterList, 1));
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 1);
  EXPECT_THAT(session.Take(), ElementsAre("status: Friday 03/01/24", "status: Friday 03/01/24",
                                          "spoken: +2500.00 Payroll"));
}

TEST_F(Updates, AnEmptiedRestrictedViewEndsAfterADelete) {
  ASSERT_TRUE(RestrictToRecurring(doc));
  doc.List(kRegisterList).erase(doc.List(kRegisterList).begin() + 2);
  doc.UpdateRestricted();
  doc.SetRestricted(true);  // the others are still hidden
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::RowsRemoved, Hint::Range(kRegisterList, 0, 0));
  ASSERT_EQ(RegisterRows(), 1);
  doc.Update(UpdateCode::DeleteDone, Hint::At(kRegisterList, 0));
  EXPECT_FALSE(doc.IsRestricted());
  EXPECT_EQ(RegisterRows(), 5);
}

TEST_F(Updates, ANewTransactionOnTheCursorsOwnRowIsSpokenAndChecked) {
  Transaction rental;
  rental.date = March(5);
  rental.amount = -2200_money;
  rental.payee = "Tool Rental";
  const int index = doc.Insert(kRegisterList, rental);
  ASSERT_EQ(index, session.CurrentOffset());
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::Inserted, Hint::At(kRegisterList, index));
  EXPECT_THAT(session.Take(),
              ElementsAre("status: Tuesday 03/05/24", "status: Balance is below $100.00",
                          "sound: MinBal.wav", "spoken: -2200.00 Tool Rental"));
  EXPECT_EQ(Register().RowData(Register().Row()), index);
  EXPECT_EQ(Register().RowData(Register().Row() + 1), index + 1);
}

TEST_F(Updates, LeavingTheRestrictedViewShowsEverything) {
  ASSERT_TRUE(RestrictToCleared(doc, false));
  EXPECT_EQ(RegisterRows(), 3);
  doc.Update(UpdateCode::LeaveRestricted);
  EXPECT_FALSE(doc.IsRestricted());
  EXPECT_EQ(RegisterRows(), 6);
  EXPECT_EQ(Register().TextMatrix(6, 8), "-105.25");
}

TEST_F(Updates, ACodeWithoutItsHintOrWithOneItDoesNotTakeDoesNothing) {
  const Hint hint = Hint::At(kRegisterList, 0);
  session.view.OnUpdate(UpdateCode::Inserted, nullptr);
  session.view.OnUpdate(UpdateCode::Cleared, &hint);
  session.view.OnUpdate(UpdateCode::EndBatch, &hint);
  EXPECT_THAT(session.Take(), IsEmpty());
  EXPECT_EQ(RegisterRows(), 6);
}

TEST(EmptyAccount, ShowsOneBlankRow) {
  RegisterSession session;
  session.VoiceOn();
  ASSERT_TRUE(session.OpenText("empty.kxf", "{\n#ver 1.1\n#StartBal 12.50\n}\n"));
  EXPECT_THAT(session.Take(),
              ElementsAre("spoken: empty transaction", "status: ", "spoken: empty transaction"));
  GridModel& grid = session.view.RegisterGrid();
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.RowData(1), -1);
  EXPECT_EQ(grid.TextMatrix(0, 1), "Pay Name");
  session.Press(KeyCode::Enter);
  session.Press(Key::Ctrl(KeyCode::Space));
  session.Press(KeyCode::F11);
  EXPECT_THAT(session.Take(),
              ElementsAre("beep", "forced: blank transaction", "forced: total balance is 12.50"));
}

}  // namespace
}  // namespace kexa
