#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>

#include "contracts/command_id.h"
#include "support/register_session.h"

namespace kexa {
namespace {

// The grid shows exactly the shown transactions of its list, in order, each with its
// current row text; only a trailing row, or the one row of an empty grid, is blank.
void ExpectGridMatchesList(RegisterSession& session, ListKind list, const std::string& step) {
  GridModel& grid = session.view.GridFor(list);
  const CKXDoc& doc = session.doc;
  int expected = 0;
  int row = grid.FixedRows();
  for (int index = 0; index < doc.Count(list); ++index) {
    if (doc.At(index, list).shown != 1) continue;
    ++expected;
    ASSERT_LT(row, grid.Rows()) << step;
    ASSERT_EQ(grid.RowData(row), index) << step << ", row " << row;
    std::string text;
    for (int col = 0; col < grid.Cols(); ++col) {
      if (col != 0) text += '\t';
      text += grid.TextMatrix(row, col);
    }
    ASSERT_EQ(text, doc.RowText(list, index)) << step << ", row " << row;
    ++row;
  }
  ASSERT_LE(grid.Rows() - row, 1) << step;
  if (row < grid.Rows()) {
    ASSERT_EQ(grid.RowData(row), -1) << step;
  }
  ASSERT_EQ(session.view.GetRowCount(list), expected) << step;
  ASSERT_GE(grid.Row(), grid.FixedRows()) << step;
  ASSERT_LT(grid.Row(), grid.Rows()) << step;
}

// The bank transaction under the bank cursor leaves the bank list.
void ClearCurrentBankTransaction(RegisterSession& session) {
  const int index = session.view.GetCurrentTransaction(kBankList);
  if (session.view.BankShown() && index >= 0) session.RemoveBankTransaction(index);
}

// A new register transaction arrives: after leaving the restricted view, as a new
// transaction does, or without, as a bank transaction taken into the register does.
void InsertTransaction(RegisterSession& session, int day, bool leaveRestricted) {
  CKXDoc& doc = session.doc;
  if (!doc.HasRoom(kRegisterList)) return;
  if (leaveRestricted) doc.Update(UpdateCode::LeaveRestricted);
  Transaction t;
  t.date = static_cast<DateValue>(SecondsOfDate(2024, 3, day));
  t.amount = MoneyOf(day % 2 ? -day : day);
  t.payee = "Added " + std::to_string(day);
  const int index = doc.Insert(kRegisterList, t);
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::Inserted, Hint::At(kRegisterList, index));
  doc.Update(UpdateCode::BalancesChanged, Hint::At(kRegisterList, 0));
}

TEST(RandomSession, KeepsTheGridsInStepWithTheLists) {
  for (const char* account : {"checking.kxf", "reconcile.kxf"}) {
    RegisterSession session;
    session.VoiceOn();
    ASSERT_TRUE(session.Open(account));
    int day = 0;
    const std::array<std::function<void()>, 24> actions{
        [&] { session.Press(KeyCode::Down); },
        [&] { session.Press(KeyCode::Up); },
        [&] { session.Press(KeyCode::Left); },
        [&] { session.Press(KeyCode::Right); },
        [&] { session.Press(Key::Shift(KeyCode::Down)); },
        [&] { session.Press(KeyCode::Tab); },
        [&] { session.Press(KeyCode::Enter); },
        [&] { session.Press(KeyCode::Escape); },
        [&] { session.Press(KeyCode::F6); },
        [&] { session.Press(Key::Ctrl(KeyCode::F3)); },
        [&] { session.Press(Key::Ctrl(KeyCode::Home)); },
        [&] { session.Press(Key::Ctrl(KeyCode::End)); },
        [&] { session.Press(Key::Ctrl(KeyCode::A)); },
        [&] { session.Press(Key::Shift(KeyCode::X)); },
        [&] { session.Press(Key::Shift(KeyCode::P)); },
        [&] { session.Press(Key::Shift(KeyCode::C)); },
        [&] { session.Type("c"); },
        [&] { session.Type("x"); },
        [&] { session.Type("|"); },
        [&] { session.Type("1"); },
        [&] { session.Tick(30); },
        [&] { ClearCurrentBankTransaction(session); },
        [&] { InsertTransaction(session, 1 + day++ % 28, true); },
        [&] { InsertTransaction(session, 1 + day++ % 28, false); },
    };
    std::mt19937 random(20240312);
    std::uniform_int_distribution<std::size_t> pick(0, actions.size() - 1);
    for (int step = 0; step < 3000; ++step) {
      const std::size_t action = pick(random);
      actions[action]();
      const std::string where = std::string(account) + " step " + std::to_string(step) +
                                " action " + std::to_string(action);
      ExpectGridMatchesList(session, kRegisterList, where);
      if (session.view.BankShown()) ExpectGridMatchesList(session, kBankList, where);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace kexa
