// The register view's answers to its document's questions.
#include <algorithm>

#include "document/ckx_doc.h"
#include "view/ckx_grid_view.h"

namespace kexa {

int CKXGridView::GetRowOffset(ListKind list) {
  GridModel& grid = GridFor(list);
  return grid.Row() - grid.FixedRows();
}

void CKXGridView::SelectTransaction(ListKind list, int index) {
  GridModel& grid = GridFor(list);
  const int row = FindTransactionRow(list, grid.FixedRows(), index);
  if (row == -1) return;
  ForgetSpokenPosition();
  grid.SetRow(row);
  BringIntoView(grid, row);
}

int CKXGridView::GetCurrentTransaction(ListKind list) {
  GridModel& grid = GridFor(list);
  return grid.RowData(grid.Row());
}

int CKXGridView::GetSelectionFirst(ListKind list) { return SelectionRange(list).first; }

int CKXGridView::GetSelectionLast(ListKind list) { return SelectionRange(list).last; }

void CKXGridView::Busy(bool begin) {
  if (begin) {
    ++busyCount_;
  } else {
    busyCount_ = std::max(busyCount_ - 1, 0);
  }
}

int CKXGridView::GetTransactionAt(ListKind list, int offset) {
  GridModel& grid = GridFor(list);
  return grid.RowData(grid.FixedRows() + offset);
}

int CKXGridView::GetOffsetOf(ListKind list, int index) {
  GridModel& grid = GridFor(list);
  const int row = FindTransactionRow(list, grid.FixedRows(), index);
  return row == -1 ? -1 : row - grid.FixedRows();
}

bool CKXGridView::IsRestricted() { return doc_.IsRestricted(); }

void CKXGridView::SelectOffset(ListKind list, int offset) {
  GridModel& grid = GridFor(list);
  const int row = grid.FixedRows() + offset;
  if (offset < 0 || row >= grid.Rows()) return;
  ForgetSpokenPosition();
  grid.SetRow(row);
  BringIntoView(grid, row);
}

int CKXGridView::GetRowCount(ListKind list) {
  GridModel& grid = GridFor(list);
  const int rows = grid.Rows() - grid.FixedRows();
  return list != kBankList && HasTrailingBlankRow() ? rows - 1 : rows;
}

double CKXGridView::GetClearedBalance() { return doc_.ClearedAndTotal().cleared; }

void CKXGridView::EditNewAccount() { doc_.EditProperties(); }

int CKXGridView::GetColumn(ListKind list) { return GridFor(list).Col(); }

void CKXGridView::SetColumn(ListKind list, int position) { GridFor(list).SetCol(position); }

void CKXGridView::AnnounceMatches() {
  if (activeList_ == kBankList) AnnounceBankMatches();
}

void CKXGridView::SayAccountName() { Say(doc_.Title(), false); }

void CKXGridView::SelectRange(ListKind list, int otherEnd, int anchor) {
  GridModel& grid = GridFor(list);
  grid.SetRow(grid.FixedRows() + anchor);
  grid.SetRowSel(grid.FixedRows() + otherEnd);
  grid.SetTopRow(otherEnd);
}

void CKXGridView::RefreshCursor() { ExtendToWholeRow(ActiveGrid()); }

}  // namespace kexa
