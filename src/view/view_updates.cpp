// What the register view does for each update code of its document.
#include <algorithm>

#include "document/ckx_doc.h"
#include "operations/expanded_splits.h"
#include "operations/go_to_date.h"
#include "speech/app_services.h"
#include "values/amount_text.h"
#include "values/calendar.h"
#include "view/ckx_grid_view.h"
#include "view/view_host.h"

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

void CKXGridView::OnUpdate(UpdateCode code, const Hint* hint) {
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
      return Unrestrict();
    case UpdateCode::ListReplaced:
      return ListReplaced(*hint);
    case UpdateCode::Rebuild:
      return Rebuild(*hint);
    case UpdateCode::EndBatch:
      ShowDateStatus();
      quietMode_ = false;
      return;
    case UpdateCode::StartBatch:
      quietMode_ = true;
      return;
  }
}

void CKXGridView::Reloaded() {
  FillGrid(kRegisterList, false);
  FillGrid(kBankList, false);
  if (doc_.Count(kBankList) > 0) {
    ShowGrids(true);
    lastBankRow_ = bankGrid_.Row();
  } else {
    if (activeList_ == kBankList) {
      activeList_ = kRegisterList;
      FocusActiveGrid();
    }
    ShowGrids(false);
  }
  if (!doc_.IsRestricted()) {
    const int row = registerGrid_.Row();
    GoToDate(doc_, context_.calendar.Today(), true);
    if (registerGrid_.Row() == row) AfterMove(kRegisterList, false);
  } else {
    AfterMove(kRegisterList, false);
  }
  ExtendToWholeRow(registerGrid_);
}

void CKXGridView::BalancesCleared(bool cleared) {
  if (!cleared) context_.services.PlaySoundFile("unclear.wav", false);
  if (host_) host_->RefreshTitle();
  if (cleared) context_.services.PlaySoundFile("Cleared.wav", true);
  SayBalance(true, false);
  if (cleared && activeList_ == kBankList) AnnounceBankMatches();
}

void CKXGridView::Inserted(const Hint& hint) {
  if (hint.index < 0 || hint.index >= doc_.Count(hint.list)) return;
  GridModel& grid = GridFor(hint.list);
  const int row = InsertionRow(hint.list, grid.FixedRows(), hint.index);
  UnpaintCursor(grid);
  grid.AddItem(doc_.RowText(hint.list, hint.index), row);
  grid.SetRowData(row, hint.index);
  // The new row is a row the cursor arrives on, even where the cursor already stood.
  if (hint.list == activeList_) ForgetSpokenPosition();
  const bool stays = grid.Row() == row;
  grid.SetRow(row);
  if (stays) AfterMove(hint.list, true);
  ShiftRowData(grid, row + 1, +1);
  BringIntoView(grid, row);
  ExtendToWholeRow(grid);
  if (hint.list != kBankList && HasTrailingBlankRow() && (doc_.IsRestricted() || !bankShown_)) {
    RemoveTrailingBlankRow();
  }
}

void CKXGridView::Changed(const Hint& hint) {
  if (hint.index < 0 || hint.index >= doc_.Count(hint.list)) return;
  GridModel& grid = GridFor(hint.list);
  const int row = FindTransactionRow(hint.list, grid.FixedRows(), hint.index);
  if (row != -1) {
    grid.AddItem(doc_.RowText(hint.list, hint.index), row);
    grid.SetRowData(row, hint.index);
    grid.RemoveItem(row + 1);
  }
  if (grid.RowData(grid.Row()) != hint.index) return;
  ExtendToWholeRow(grid);
  ForgetSpokenPosition();
  SpeakPosition(SpeakMode::Cell, false, false);
}

void CKXGridView::BalancesChanged(const Hint& hint) {
  const int col = PositionOf(ColumnId::Balance);
  if (col == -1) return;
  GridModel& grid = GridFor(hint.list);
  {
    RedrawOff redraw(grid);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
      const int index = grid.RowData(row);
      if (index < 0 || index >= doc_.Count(hint.list)) continue;
      grid.SetTextMatrix(row, col, AmountText(doc_.At(index, hint.list).balance));
    }
  }
  if (host_) host_->RefreshTitle();
}

void CKXGridView::RowsChanged(const Hint& hint) {
  GridModel& grid = GridFor(hint.list);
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
  ExtendToWholeRow(grid);
}

void CKXGridView::RowsRemoved(const Hint& hint) {
  GridModel& grid = GridFor(hint.list);
  {
    RedrawOff redraw(grid);
    RemoveRows(grid, std::max(hint.first, 0), hint.last);
  }
  if (hint.list != kBankList) {
    const int last = registerGrid_.Rows() - 1;
    if (HasTrailingBlankRow() && last > registerGrid_.FixedRows() && registerGrid_.Row() == last) {
      registerGrid_.SetRow(last - 1);
    }
  } else if (doc_.Count(kBankList) == 0) {
    return BankEmptied();
  }
  ForgetSpokenPosition();
  AfterMove(ListOf(grid), true);
}

void CKXGridView::RemoveRows(GridModel& grid, int first, int last) {
  const int fixed = grid.FixedRows();
  const int lastOffset = grid.Rows() - fixed - 1;
  last = std::min(last, lastOffset);
  if (first > last) return;
  if (first == 0 && last == lastOffset) {
    grid.Clear();
    grid.SetRows(fixed + 1);
    SetHeader(grid);
    grid.SetRowData(fixed, -1);
    return;
  }
  for (int row = fixed + last; row >= fixed + first; --row) grid.RemoveItem(row);
  ShiftRowData(grid, fixed + first, -(last - first + 1));
  const int row = std::min(fixed + first, grid.Rows() - 1);
  grid.SetRow(row);
  grid.SetTopRow(row);
}

void CKXGridView::BankEmptied() {
  activeList_ = kRegisterList;
  FocusActiveGrid();
  ShowGrids(false);
  RemoveTrailingBlankRow();
  context_.services.PlaySoundFile("BankDone.wav", true);
}

void CKXGridView::DeleteDone(const Hint& hint) {
  if (hint.list == kBankList) return;
  if (doc_.IsRestricted() && HoldsOnlyTrailingBlankRow()) Unrestrict();
}

void CKXGridView::ListReplaced(const Hint& hint) {
  const ListKind list = hint.list;
  FillGrid(list, false);
  if (list == kRegisterList) {
    Unrestrict();
  } else if (doc_.Count(kBankList) > 0) {
    if (doc_.SplitsExpanded()) FoldSplits(doc_, CurrentRegisterTransaction());
    AddTrailingBlankRow();
    ShowGrids(true);
    lastBankRow_ = bankGrid_.Row();
    activeList_ = kBankList;
    FocusActiveGrid();
  }
  ForgetSpokenPosition();
  AfterMove(list, true);
  if (host_) host_->RefreshTitle();
}

void CKXGridView::Rebuild(const Hint& hint) {
  const ListKind list = hint.list;
  const bool savedQuiet = quietMode_;
  quietMode_ = true;
  FillGrid(list, hint.index == -1);
  if (list == kRegisterList && doc_.IsRestricted() && HoldsOnlyTrailingBlankRow()) Unrestrict();
  if (hint.index != -1) {
    GridModel& grid = GridFor(list);
    const int row = FindTransactionRow(list, grid.FixedRows(), hint.index);
    if (row != -1) {
      quietMode_ = true;
      grid.SetRow(row);
      BringIntoView(grid, row);
      AfterMove(list, false);
    }
  }
  quietMode_ = savedQuiet;
  if (savedQuiet) return;
  ForgetSpokenPosition();
  SpeakPosition(SpeakMode::Navigation, false, false);
}

}  // namespace kexa
