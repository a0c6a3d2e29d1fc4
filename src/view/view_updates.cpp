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
      return view.Unrestrict();
    case UpdateCode::ListReplaced:
      return ListReplaced(*hint);
    case UpdateCode::Rebuild:
      return Rebuild(*hint);
    case UpdateCode::EndBatch:
      return EndBatch();
    case UpdateCode::StartBatch:
      return feedback.SetQuiet(true);
  }
}

void ViewUpdates::Reloaded() {
  view.FillGrid(kRegisterList, false);
  view.FillGrid(kBankList, false);
  if (doc.Count(kBankList) > 0) {
    view.ShowGrids(true);
    view.MarkBankRowAnnounced();
  } else {
    if (grids.ActiveList() == kBankList) {
      grids.SetActiveList(kRegisterList);
      view.FocusActiveGrid();
    }
    view.ShowGrids(false);
  }
  if (!doc.IsRestricted()) {
    const int row = grids.Register().Row();
    GoToDate(doc, context.calendar.Today(), true);
    if (grids.Register().Row() == row) view.AfterMove(kRegisterList, false);
  } else {
    view.AfterMove(kRegisterList, false);
  }
  view.ExtendToWholeRow(grids.Register());
}

void ViewUpdates::BalancesCleared(bool cleared) {
  if (!cleared) context.services.PlaySoundFile("unclear.wav", false);
  view.RefreshTitle();
  if (cleared) context.services.PlaySoundFile("Cleared.wav", true);
  feedback.SayBalance(true, false);
  if (cleared && grids.ActiveList() == kBankList) view.AnnounceBankMatches();
}

void ViewUpdates::Inserted(const Hint& hint) {
  if (hint.index < 0 || hint.index >= doc.Count(hint.list)) return;
  GridModel& grid = grids.For(hint.list);
  const int row = grids.InsertionRow(hint.list, grid.FixedRows(), hint.index);
  ViewGrids::UnpaintCursor(grid);
  grid.AddItem(doc.RowText(hint.list, hint.index), row);
  grid.SetRowData(row, hint.index);
  // The new row is a row the cursor arrives on, even where the cursor already stood.
  if (hint.list == grids.ActiveList()) feedback.ForgetPosition();
  const bool stays = grid.Row() == row;
  grid.SetRow(row);
  if (stays) view.AfterMove(hint.list, true);
  ViewGrids::ShiftRowData(grid, row + 1, +1);
  ViewGrids::BringIntoView(grid, row);
  view.ExtendToWholeRow(grid);
  if (hint.list != kBankList && grids.HasTrailingBlankRow() &&
      (doc.IsRestricted() || !grids.BankShown())) {
    view.RemoveTrailingBlankRow();
  }
}

void ViewUpdates::Changed(const Hint& hint) {
  if (hint.index < 0 || hint.index >= doc.Count(hint.list)) return;
  GridModel& grid = grids.For(hint.list);
  const int row = grids.FindTransactionRow(hint.list, grid.FixedRows(), hint.index);
  if (row != -1) {
    grid.AddItem(doc.RowText(hint.list, hint.index), row);
    grid.SetRowData(row, hint.index);
    grid.RemoveItem(row + 1);
  }
  if (grid.RowData(grid.Row()) != hint.index) return;
  view.ExtendToWholeRow(grid);
  feedback.ForgetPosition();
  feedback.SpeakPosition(SpeakMode::Cell, false, false);
}

void ViewUpdates::BalancesChanged(const Hint& hint) {
  const int col = grids.PositionOf(ColumnId::Balance);
  if (col == -1) return;
  GridModel& grid = grids.For(hint.list);
  {
    RedrawOff redraw(grid);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
      const int index = grid.RowData(row);
      if (index < 0 || index >= doc.Count(hint.list)) continue;
      grid.SetTextMatrix(row, col, AmountText(doc.At(index, hint.list).balance));
    }
  }
  view.RefreshTitle();
}

void ViewUpdates::RowsChanged(const Hint& hint) {
  GridModel& grid = grids.For(hint.list);
  {
    RedrawOff redraw(grid);
    const int last = std::min(grid.FixedRows() + hint.last, grid.Rows() - 1);
    for (int row = grid.FixedRows() + std::max(hint.first, 0); row <= last; ++row) {
      const int index = grid.RowData(row);
      if (index < 0 || index >= doc.Count(hint.list)) continue;
      grid.AddItem(doc.RowText(hint.list, index), row);
      grid.SetRowData(row, index);
      grid.RemoveItem(row + 1);
    }
  }
  view.ExtendToWholeRow(grid);
}

void ViewUpdates::RowsRemoved(const Hint& hint) {
  GridModel& grid = grids.For(hint.list);
  {
    RedrawOff redraw(grid);
    RemoveRows(grid, std::max(hint.first, 0), hint.last);
  }
  if (hint.list != kBankList) {
    GridModel& registerGrid = grids.Register();
    const int last = registerGrid.Rows() - 1;
    if (grids.HasTrailingBlankRow() && last > registerGrid.FixedRows() &&
        registerGrid.Row() == last) {
      registerGrid.SetRow(last - 1);
    }
  } else if (doc.Count(kBankList) == 0) {
    return BankEmptied();
  }
  feedback.ForgetPosition();
  view.AfterMove(grids.ListOf(grid), true);
}

void ViewUpdates::RemoveRows(GridModel& grid, int first, int last) {
  const int fixed = grid.FixedRows();
  const int lastOffset = grid.Rows() - fixed - 1;
  last = std::min(last, lastOffset);
  if (first > last) return;
  if (first == 0 && last == lastOffset) {
    grid.Clear();
    grid.SetRows(fixed + 1);
    grids.SetHeader(grid);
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
  grids.SetActiveList(kRegisterList);
  view.FocusActiveGrid();
  view.ShowGrids(false);
  view.RemoveTrailingBlankRow();
  context.services.PlaySoundFile("BankDone.wav", true);
}

void ViewUpdates::DeleteDone(const Hint& hint) {
  if (hint.list == kBankList) return;
  if (doc.IsRestricted() && grids.HoldsOnlyTrailingBlankRow()) view.Unrestrict();
}

void ViewUpdates::ListReplaced(const Hint& hint) {
  const ListKind list = hint.list;
  view.FillGrid(list, false);
  if (list == kRegisterList) {
    view.Unrestrict();
  } else if (doc.Count(kBankList) > 0) {
    if (doc.SplitsExpanded()) FoldSplits(doc, grids.CurrentRegisterTransaction());
    grids.AddTrailingBlankRow();
    view.ShowGrids(true);
    view.MarkBankRowAnnounced();
    grids.SetActiveList(kBankList);
    view.FocusActiveGrid();
  }
  feedback.ForgetPosition();
  view.AfterMove(list, true);
  view.RefreshTitle();
}

void ViewUpdates::Rebuild(const Hint& hint) {
  const ListKind list = hint.list;
  const bool savedQuiet = feedback.Quiet();
  feedback.SetQuiet(true);
  view.FillGrid(list, hint.index == -1);
  if (list == kRegisterList && doc.IsRestricted() && grids.HoldsOnlyTrailingBlankRow())
    view.Unrestrict();
  if (hint.index != -1) {
    GridModel& grid = grids.For(list);
    const int row = grids.FindTransactionRow(list, grid.FixedRows(), hint.index);
    if (row != -1) {
      feedback.SetQuiet(true);
      grid.SetRow(row);
      ViewGrids::BringIntoView(grid, row);
      view.AfterMove(list, false);
    }
  }
  feedback.SetQuiet(savedQuiet);
  if (savedQuiet) return;
  feedback.ForgetPosition();
  feedback.SpeakPosition(SpeakMode::Navigation, false, false);
}

void ViewUpdates::EndBatch() {
  feedback.ShowDateStatus();
  feedback.SetQuiet(false);
}

}  // namespace kexa
