#include "view/grid_model.h"

#include <algorithm>

#include "values/split_fields.h"
#include "view/grid_observer.h"

namespace kexa {

namespace {

ColumnAlignment TakeAlignment(std::string_view& segment) {
  if (segment.empty()) return ColumnAlignment::Left;
  ColumnAlignment alignment = ColumnAlignment::Left;
  switch (segment.front()) {
    case '<':
      break;
    case '^':
      alignment = ColumnAlignment::Center;
      break;
    case '>':
      alignment = ColumnAlignment::Right;
      break;
    default:
      return alignment;
  }
  segment.remove_prefix(1);
  return alignment;
}

}  // namespace

GridModel::GridModel(int fixedRows)
    : cells_(std::max(fixedRows, 0) + 1, 1),
      fixedRows_(std::max(fixedRows, 0)),
      row_(fixedRows_),
      rowSel_(fixedRows_),
      topRow_(fixedRows_) {}

bool GridModel::SetRows(int rows) {
  if (rows < std::max(fixedRows_, 1)) return false;
  const int old = Rows();
  cells_.SetRowCount(rows);
  KeepCursorInRange();
  if (rows > old) TellRows(&GridObserver::RowsInserted, old, rows - old);
  if (rows < old) TellRows(&GridObserver::RowsRemoved, rows, old - rows);
  return true;
}

bool GridModel::SetCols(int cols) {
  if (cols < 1) return false;
  cells_.SetColCount(cols);
  KeepCursorInRange();
  TellReset();
  return true;
}

std::int32_t GridModel::RowData(int row) const {
  return row >= 0 && row < Rows() ? cells_.Data(row) : -1;
}

bool GridModel::SetRowData(int row, std::int32_t data) {
  if (row < 0 || row >= Rows()) return false;
  cells_.SetData(row, data);
  return true;
}

std::string_view GridModel::TextMatrix(int row, int col) const {
  return row >= 0 && row < Rows() && IsColumn(col) ? cells_.Text(row, col) : std::string_view();
}

bool GridModel::SetTextMatrix(int row, int col, std::string_view text) {
  if (row < 0 || row >= Rows() || !IsColumn(col)) return false;
  cells_.SetText(row, col, text);
  TellCellsChanged(row, row);
  return true;
}

void GridModel::SetFormatString(std::string_view format) {
  int col = 0;
  for (std::string_view segment : SplitFields(format, '|')) {
    if (col == Cols()) break;
    cells_.SetAlignment(col, TakeAlignment(segment));
    if (fixedRows_ > 0) cells_.SetText(0, col, segment);
    ++col;
  }
  TellColumnsFormatted();
  if (fixedRows_ > 0) TellCellsChanged(0, 0);
}

ColumnAlignment GridModel::ColAlignment(int col) const {
  return IsColumn(col) ? cells_.Alignment(col) : ColumnAlignment::Left;
}

int GridModel::ColWidth(int col) const { return IsColumn(col) ? cells_.Width(col) : 0; }

bool GridModel::SetColWidth(int col, int twips) {
  if (!IsColumn(col) || twips < 0) return false;
  cells_.SetWidth(col, twips);
  TellColumnsFormatted();
  return true;
}

void GridModel::AddItem(std::string_view text) { AddItem(text, Rows()); }

bool GridModel::AddItem(std::string_view text, int row) {
  if (row < fixedRows_ || row > Rows()) return false;
  cells_.InsertRow(row, text);
  KeepCursorInRange();
  TellRows(&GridObserver::RowsInserted, row, 1);
  return true;
}

bool GridModel::RemoveItem(int row) {
  if (row < fixedRows_ || row >= Rows() || Rows() - fixedRows_ < 2) return false;
  cells_.RemoveRow(row);
  KeepCursorInRange();
  TellRows(&GridObserver::RowsRemoved, row, 1);
  return true;
}

void GridModel::Clear() {
  cells_.Clear();
  TellCellsChanged(0, Rows() - 1);
}

CellColor GridModel::CellForeColor(int row, int col) const {
  return row >= 0 && row < Rows() && IsColumn(col) ? cells_.ForeColor(row, col)
                                                   : CellColor::Default;
}

CellColor GridModel::CellBackColor(int row, int col) const {
  return row >= 0 && row < Rows() && IsColumn(col) ? cells_.BackColor(row, col)
                                                   : CellColor::Default;
}

void GridModel::SetCellForeColor(CellColor color) {
  cells_.SetForeColor(row_, col_, color);
  TellCellsChanged(row_, row_);
}

void GridModel::SetCellBackColor(CellColor color) {
  cells_.SetBackColor(row_, col_, color);
  TellCellsChanged(row_, row_);
}

void GridModel::SetRedraw(bool on) {
  if (on == redraw_) return;
  redraw_ = on;
  if (on && changedWhileHidden_) {
    changedWhileHidden_ = false;
    if (observer_) observer_->GridReset();
  }
}

bool GridModel::Telling() {
  if (!observer_) return false;
  if (!redraw_) changedWhileHidden_ = true;
  return redraw_;
}

void GridModel::TellReset() {
  if (Telling()) observer_->GridReset();
}

// After rows come or go the cursor may stand on other contents under the same number.
void GridModel::TellRows(void (GridObserver::*change)(int, int), int first, int count) {
  if (!Telling()) return;
  (observer_->*change)(first, count);
  observer_->CurrentCellChanged();
  observer_->SelectionChanged();
  observer_->ScrollChanged();
}

void GridModel::TellCellsChanged(int first, int last) {
  if (Telling()) observer_->CellsChanged(first, last);
}

void GridModel::TellCurrentCellChanged() {
  if (Telling()) observer_->CurrentCellChanged();
}

void GridModel::TellSelectionChanged() {
  if (Telling()) observer_->SelectionChanged();
}

void GridModel::TellScrollChanged() {
  if (Telling()) observer_->ScrollChanged();
}

void GridModel::TellColumnsFormatted() {
  if (Telling()) observer_->ColumnsFormatted();
}

}  // namespace kexa
