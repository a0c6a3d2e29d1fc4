#include "view/view_grids.h"

#include <algorithm>
#include <string>

#include "contracts/settings.h"
#include "document/ckx_doc.h"

namespace kexa {

ColumnId ViewGrids::ColumnAt(int position) const {
  const auto& visible = settings_.columnLayout.VisibleColumns();
  if (position < 0 || position >= static_cast<int>(visible.size())) return ColumnId::Amount;
  return visible[position];
}

int ViewGrids::PositionOf(ColumnId column) const {
  const auto& visible = settings_.columnLayout.VisibleColumns();
  auto found = std::find(visible.begin(), visible.end(), column);
  return found == visible.end() ? -1 : static_cast<int>(found - visible.begin());
}

void ViewGrids::SetHeader(GridModel& grid) const {
  std::string format;
  for (ColumnId column : settings_.columnLayout.VisibleColumns()) {
    if (!format.empty()) format += '|';
    const bool right = column == ColumnId::Amount || column == ColumnId::Balance;
    format += right ? '>' : '<';
    format += ColumnName(column);
  }
  grid.SetFormatString(format);
}

// The row of oldIndex, else the first row of a later transaction, else the last row.
int ViewGrids::RowAfterRefill(const GridModel& grid, int oldIndex) {
  int later = -1;
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
    const int index = grid.RowData(row);
    if (index == oldIndex) return row;
    if (later == -1 && index > oldIndex) later = row;
  }
  return later != -1 ? later : grid.Rows() - 1;
}

int ViewGrids::FindTransactionRow(ListKind list, int startRow, int index) {
  GridModel& grid = For(list);
  if (!doc_.IsRestricted()) {
    const int row = startRow + index;
    return index >= 0 && row < grid.Rows() ? row : -1;
  }
  for (int row = startRow; row < grid.Rows(); ++row) {
    if (grid.RowData(row) == index) return row;
  }
  return -1;
}

int ViewGrids::InsertionRow(ListKind list, int startRow, int index) {
  GridModel& grid = For(list);
  if (!doc_.IsRestricted()) return startRow + index;
  for (int row = startRow; row < grid.Rows(); ++row) {
    if (grid.RowData(row) >= index) return row;
  }
  const bool beforeBlank = list != kBankList && HasTrailingBlankRow();
  return beforeBlank ? grid.Rows() - 1 : grid.Rows();
}

void ViewGrids::ShiftRowData(GridModel& grid, int fromRow, int delta) {
  for (int row = std::max(fromRow, 0); row < grid.Rows(); ++row) {
    const int index = grid.RowData(row);
    if (index != -1) grid.SetRowData(row, index + delta);
  }
}

int ViewGrids::CurrentRegisterTransaction() {
  const int index = registerGrid_.RowData(registerGrid_.Row());
  return index < doc_.Count(kRegisterList) ? index : -1;
}

ViewGrids::Range ViewGrids::SelectionRange(ListKind list) {
  GridModel& grid = For(list);
  const int fixed = grid.FixedRows();
  const int lo = std::min(grid.Row(), grid.RowSel()) - fixed;
  int hi = std::max(grid.Row(), grid.RowSel()) - fixed;
  int lastUsable = grid.Rows() - fixed - 1;
  if (list != kBankList && HasTrailingBlankRow()) --lastUsable;
  hi = std::min(hi, lastUsable);
  if (lo > hi) return Range{};
  return Range{lo, hi};
}

bool ViewGrids::HasTrailingBlankRow() {
  return registerGrid_.RowData(registerGrid_.Rows() - 1) == -1;
}

// While there is a bank list, the full register ends with a blank row.
bool ViewGrids::WantsTrailingBlankRow() const {
  return doc_.Count(kBankList) > 0 && !doc_.IsRestricted();
}

bool ViewGrids::HoldsOnlyTrailingBlankRow() {
  return registerGrid_.Rows() - registerGrid_.FixedRows() == 1 && HasTrailingBlankRow();
}

void ViewGrids::AddTrailingBlankRow() {
  if (HasTrailingBlankRow()) return;
  registerGrid_.SetRows(registerGrid_.Rows() + 1);
  registerGrid_.SetRowData(registerGrid_.Rows() - 1, -1);
}

void ViewGrids::BringIntoView(GridModel& grid, int row) {
  if (!grid.RowIsVisible(row)) grid.SetTopRow(row);
}

void ViewGrids::PaintCursor(GridModel& grid) {
  grid.SetCellBackColor(CellColor::Highlight);
  grid.SetCellForeColor(CellColor::HighlightText);
}

void ViewGrids::UnpaintCursor(GridModel& grid) {
  grid.SetCellBackColor(CellColor::Default);
  grid.SetCellForeColor(CellColor::Default);
}

}  // namespace kexa
