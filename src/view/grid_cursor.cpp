// The cursor, the selection, scrolling and the input of a grid.
#include <algorithm>
#include <utility>

#include "view/grid_keys.h"
#include "view/grid_listener.h"
#include "view/grid_model.h"

namespace kexa {

int GridModel::FirstCursorRow() const { return Rows() > fixedRows_ ? fixedRows_ : Rows() - 1; }

bool GridModel::IsCursorRow(int row) const { return row >= FirstCursorRow() && row < Rows(); }

int GridModel::MaxTopRow() const { return std::max(fixedRows_, Rows() - visibleRows_); }

bool GridModel::SetRow(int row) {
  if (!IsCursorRow(row)) return false;
  MoveCursor(row, col_, std::nullopt);
  return true;
}

bool GridModel::SetCol(int col) {
  if (!IsColumn(col)) return false;
  MoveCursor(row_, col, std::nullopt);
  return true;
}

bool GridModel::SetRowSel(int row) {
  if (!IsCursorRow(row)) return false;
  MoveSelectionEnd(row, colSel_, std::nullopt);
  return true;
}

bool GridModel::SetColSel(int col) {
  if (!IsColumn(col)) return false;
  MoveSelectionEnd(rowSel_, col, std::nullopt);
  return true;
}

void GridModel::MoveCursor(int row, int col, std::optional<int> reveal) {
  const bool cellChanges = row != row_ || col != col_;
  const bool selectionChanges = cellChanges || rowSel_ != row || colSel_ != col;
  if (cellChanges && listener_) listener_->LeaveCell(*this);
  // LeaveCell may have changed the rows.
  row_ = rowSel_ = std::clamp(row, FirstCursorRow(), Rows() - 1);
  col_ = colSel_ = std::clamp(col, 0, Cols() - 1);
  if (reveal) Reveal(row_, *reveal);
  if (cellChanges) TellCurrentCellChanged();
  if (selectionChanges) TellSelectionChanged();
  if (cellChanges && listener_) listener_->EnterCell(*this);
  if (selectionChanges && listener_) listener_->SelChange(*this);
}

void GridModel::MoveSelectionEnd(int row, int col, std::optional<int> reveal) {
  const bool selectionChanges = row != rowSel_ || col != colSel_;
  rowSel_ = row;
  colSel_ = col;
  if (reveal) Reveal(rowSel_, *reveal);
  if (!selectionChanges) return;
  TellSelectionChanged();
  if (listener_) listener_->SelChange(*this);
}

void GridModel::Reveal(int row, int by) {
  int top = topRow_ + by;
  if (row < top) top = row;
  if (row >= top + visibleRows_) top = row - visibleRows_ + 1;
  SetTopRow(top);
}

void GridModel::SetTopRow(int row) {
  const int top = std::clamp(row, fixedRows_, MaxTopRow());
  if (top == topRow_) return;
  topRow_ = top;
  TellScrollChanged();
}

void GridModel::SetLeftCol(int col) {
  const int left = std::clamp(col, 0, Cols() - 1);
  if (left == leftCol_) return;
  leftCol_ = left;
  TellScrollChanged();
}

void GridModel::SetVisibleRows(int rows) {
  visibleRows_ = std::max(rows, 1);
  SetTopRow(topRow_);
}

bool GridModel::RowIsVisible(int row) const {
  if (row < 0 || row >= Rows()) return false;
  return row < fixedRows_ || (row >= topRow_ && row < topRow_ + visibleRows_);
}

void GridModel::KeepCursorInRange() {
  const int first = FirstCursorRow();
  const int last = Rows() - 1;
  row_ = std::clamp(row_, first, last);
  rowSel_ = std::clamp(rowSel_, first, last);
  col_ = std::clamp(col_, 0, Cols() - 1);
  colSel_ = std::clamp(colSel_, 0, Cols() - 1);
  topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
  leftCol_ = std::clamp(leftCol_, 0, Cols() - 1);
}

void GridModel::SetMouseCell(int row, int col) {
  const bool inside = row >= 0 && row < Rows() && IsColumn(col);
  mouseRow_ = inside ? row : -1;
  mouseCol_ = inside ? col : -1;
}

void GridModel::PressKey(const Key& key) {
  const bool was = std::exchange(shiftHeld_, key.shift);
  if (!listener_ || !listener_->KeyDown(*this, key)) ActOnKey(key);
  shiftHeld_ = was;
}

bool GridModel::ActOnKey(const Key& key) {
  const std::optional<GridStep> step = StepForKey(*this, key);
  if (!step) return false;
  if (step->extend) {
    MoveSelectionEnd(step->row, step->col, step->scroll);
  } else {
    MoveCursor(step->row, step->col, step->scroll);
  }
  return true;
}

void GridModel::TypeCharacter(char32_t character) {
  if (listener_) listener_->KeyPress(*this, character);
}

void GridModel::ClickCell(int row, int col, bool shift) {
  const bool was = std::exchange(shiftHeld_, shift);
  SetMouseCell(row, col);
  if (mouseRow_ >= fixedRows_) {
    if (shift) {
      MoveSelectionEnd(mouseRow_, mouseCol_, std::nullopt);
    } else {
      MoveCursor(mouseRow_, mouseCol_, std::nullopt);
    }
  }
  if (listener_) listener_->Click(*this);
  shiftHeld_ = was;
}

void GridModel::DoubleClickCell(int row, int col) {
  SetMouseCell(row, col);
  if (listener_) listener_->DblClick(*this);
}

}  // namespace kexa
