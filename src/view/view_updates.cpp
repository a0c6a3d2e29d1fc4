#include "view/view_updates.h"

#include <algorithm>

#include "document/ckx_doc.h"
#include "operations/expanded_splits.h"
#include "operations/go_to_date.h"
#include "speech/app_services.h"
#include "values/amount_text.h"
#include "values/calendar.h"
#include "view/spoken_feedback.h"
#include "view/view_actions.h"
#include "view/view_grids.h"

namespace kexa {

namespace {

bool CarriesHint(UpdateCode code) {
  switch (code) {
    case UpdateCode::Reloaded:
    case UpdateCode::Cleared:
    case UpdateCode::Uncleared:
    case UpdateCode::LeaveRestricted:
    case UpdateCode::EndBatch:
    case UpdateCode::StartBatch:
      return false;
    default:
      return true;
  }
}

// The previous Redraw comes back when it goes.
class RedrawOff {
 public:
  explicit RedrawOff(GridModel& grid) : grid_(grid), was_(grid.Redraw()) { grid.SetRedraw(false); }
  ~RedrawOff() { grid_.SetRedraw(was_); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  GridModel& grid_;
  bool was_;
};

}  // namespace

void ViewUpdates::OnUpdate(UpdateCode code, const Hint* hint) {
  if (CarriesHint(code) != (hint != nullptr)) return;
  switch (code) {
    case UpdateCode::Reloaded:
      return Reloaded();
    case UpdateCode::Cleared:
      return BalancesCleared(true);
    case UpdateCode::Uncleared:
      return BalancesCleared(false);
    case UpdateCode::Inserted:
      return Inserted(*hint);
    case UpdateCode::Changed:
      return Changed(*hint);
    case UpdateCode::BalancesChanged:
      return BalancesChanged(*hint);
    case UpdateCode::RowsChanged:
      return RowsChanged(*hint);
    case UpdateCode::RowsRemoved:
      return RowsRemoved(*hint);
    case UpdateCode::DeleteDone:
      return DeleteDone(*hint);
    case UpdateCode::LeaveRestricted:
      return view_.Unrestrict();
    case UpdateCode::ListReplaced:
      return ListReplaced(*hint);
    case UpdateCode::Rebuild:
      return Rebuild(*hint);
    case UpdateCode::EndBatch:
      return EndBatch();
    case UpdateCode::StartBatch:
      return feedback_.SetQuiet(true);
  }
}

void ViewUpdates::Reloaded() {
  view_.FillGrid(0, false);
  view_.FillGrid(1, false);
  if (doc_.Count(kBankList) > 0) {
    view_.ShowGrids(true);
    view_.MarkBankRowAnnounced();
  } else {
    if (grids_.ActiveList() == 1) {
      grids_.SetActiveList(0);
      view_.FocusActiveGrid();
    }
    view_.ShowGrids(false);
  }
  if (!doc_.IsRestricted()) {
    const int row = grids_.Register().Row();
    GoToDate(doc_, context_.calendar.Today(), true);
    if (grids_.Register().Row() == row) view_.AfterMove(0, false);
  } else {
    view_.AfterMove(0, false);
  }
  view_.ExtendToWholeRow(grids_.Register());
}

void ViewUpdates::BalancesCleared(bool cleared) {
  if (!cleared) context_.services.PlaySoundFile("unclear.wav", false);
  view_.RefreshTitle();
  if (cleared) context_.services.PlaySoundFile("Cleared.wav", true);
  feedback_.SayBalance(true, false);
  if (cleared && grids_.ActiveList() == 1) view_.AnnounceBankMatches();
}

void ViewUpdates::Inserted(const Hint& hint) {
  if (hint.index < 0 || hint.index >= doc_.Count(hint.list)) return;
  GridModel& grid = grids_.For(hint.list);
  const int row = grids_.InsertionRow(hint.list, grid.FixedRows(), hint.index);
  ViewGrids::UnpaintCursor(grid);
  grid.AddItem(doc_.RowText(hint.list, hint.index), row);
  grid.SetRowData(row, hint.index);
  // The new row is a row the cursor arrives on, even where the cursor already stood.
  if (hint.list == grids_.ActiveList()) feedback_.ForgetPosition();
  const bool stays = grid.Row() == row;
  grid.SetRow(row);
  if (stays) view_.AfterMove(hint.list, true);
  ViewGrids::ShiftRowData(grid, row + 1, +1);
  ViewGrids::BringIntoView(grid, row);
  view_.ExtendToWholeRow(grid);
  if (hint.list != 1 && grids_.HasTrailingBlankRow() &&
      (doc_.IsRestricted() || !grids_.BankShown())) {
    view_.RemoveTrailingBlankRow();
  }
}

void ViewUpdates::Changed(const Hint& hint) {
  if (hint.index < 0 || hint.index >= doc_.Count(hint.list)) return;
  GridModel& grid = grids_.For(hint.list);
  const int row = grids_.FindTransactionRow(hint.list, grid.FixedRows(), hint.index);
  if (row != -1) {
    grid.AddItem(doc_.RowText(hint.list, hint.index), row);
    grid.SetRowData(row, hint.index);
    grid.RemoveItem(row + 1);
  }
  if (grid.RowData(grid.Row()) != hint.index) return;
  view_.ExtendToWholeRow(grid);
  feedback_.ForgetPosition();
  feedback_.SpeakPosition(SpeakMode::Cell, false, false);
}

void ViewUpdates::BalancesChanged(const Hint& hint) {
  const int col = grids_.PositionOf(ColumnId::Balance);
  if (col == -1) return;
  GridModel& grid = grids_.For(hint.list);
  {
    RedrawOff redraw(grid);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
      const int index = grid.RowData(row);
      if (index < 0 || index >= doc_.Count(hint.list)) continue;
      grid.SetTextMatrix(row, col, AmountText(doc_.At(index, hint.list).balance));
    }
  }
  view_.RefreshTitle();
}

void ViewUpdates::RowsChanged(const Hint& hint) {
  GridModel& grid = grids_.For(hint.list);
  {
    RedrawOff redraw(grid);
    const int last = std::min(grid.FixedRows() + hint.last, grid.Rows() - 1);
    for (int row = grid.FixedRows() + std::max(hint.first, 0); row <= last; ++row) {
      const int index = grid.RowData(row);
      if (index < 0 || index >= doc_.Count(hint.list)) continue;
      grid.AddItem(doc_.RowText(hint.list, index), row);
      grid.SetRowData(row, index);
      grid.RemoveItem(row + 1);
    }
  }
  view_.ExtendToWholeRow(grid);
}

void ViewUpdates::RowsRemoved(const Hint& hint) {
  GridModel& grid = grids_.For(hint.list);
  {
    RedrawOff redraw(grid);
    RemoveRows(grid, std::max(hint.first, 0), hint.last);
  }
  if (hint.list != 1) {
    GridModel& registerGrid = grids_.Register();
    const int last = registerGrid.Rows() - 1;
    if (grids_.HasTrailingBlankRow() && last > registerGrid.FixedRows() &&
        registerGrid.Row() == last) {
      registerGrid.SetRow(last - 1);
    }
  } else if (doc_.Count(kBankList) == 0) {
    return BankEmptied();
  }
  feedback_.ForgetPosition();
  view_.AfterMove(grids_.ListOf(grid), true);
}

void ViewUpdates::RemoveRows(GridModel& grid, int first, int last) {
  const int fixed = grid.FixedRows();
  const int lastOffset = grid.Rows() - fixed - 1;
  last = std::min(last, lastOffset);
  if (first > last) return;
  if (first == 0 && last == lastOffset) {
    grid.Clear();
    grid.SetRows(fixed + 1);
    grids_.SetHeader(grid);
    grid.SetRowData(fixed, -1);
    return;
  }
  for (int row = fixed + last; row >= fixed + first; --row) grid.RemoveItem(row);
  ViewGrids::ShiftRowData(grid, fixed + first, -(last - first + 1));
  const int row = std::min(fixed + first, grid.Rows() - 1);
  grid.SetRow(row);
  grid.SetTopRow(row);
}

void ViewUpdates::BankEmptied() {
  grids_.SetActiveList(0);
  view_.FocusActiveGrid();
  view_.ShowGrids(false);
  view_.RemoveTrailingBlankRow();
  context_.services.PlaySoundFile("BankDone.wav", true);
}

void ViewUpdates::DeleteDone(const Hint& hint) {
  if (hint.list == 1) return;
  if (doc_.IsRestricted() && grids_.HoldsOnlyTrailingBlankRow()) view_.Unrestrict();
}

void ViewUpdates::ListReplaced(const Hint& hint) {
  const int list = hint.list == 1 ? 1 : 0;
  view_.FillGrid(list, false);
  if (list == 0) {
    view_.Unrestrict();
  } else if (doc_.Count(kBankList) > 0) {
    if (doc_.SplitsExpanded()) FoldSplits(doc_, grids_.CurrentRegisterTransaction());
    grids_.AddTrailingBlankRow();
    view_.ShowGrids(true);
    view_.MarkBankRowAnnounced();
    grids_.SetActiveList(1);
    view_.FocusActiveGrid();
  }
  feedback_.ForgetPosition();
  view_.AfterMove(list, true);
  view_.RefreshTitle();
}

void ViewUpdates::Rebuild(const Hint& hint) {
  const int list = hint.list == 1 ? 1 : 0;
  const bool savedQuiet = feedback_.Quiet();
  feedback_.SetQuiet(true);
  view_.FillGrid(list, hint.index == -1);
  if (list == 0 && doc_.IsRestricted() && grids_.HoldsOnlyTrailingBlankRow()) view_.Unrestrict();
  if (hint.index != -1) {
    GridModel& grid = grids_.For(list);
    const int row = grids_.FindTransactionRow(list, grid.FixedRows(), hint.index);
    if (row != -1) {
      feedback_.SetQuiet(true);
      grid.SetRow(row);
      ViewGrids::BringIntoView(grid, row);
      view_.AfterMove(list, false);
    }
  }
  feedback_.SetQuiet(savedQuiet);
  if (savedQuiet) return;
  feedback_.ForgetPosition();
  feedback_.SpeakPosition(SpeakMode::Navigation, false, false);
}

void ViewUpdates::EndBatch() {
  feedback_.ShowDateStatus();
  feedback_.SetQuiet(false);
}

}  // namespace kexa
