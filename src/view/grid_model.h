#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "contracts/key.h"
#include "view/grid_cells.h"

namespace kexa {

class GridListener;
class GridObserver;

inline constexpr int kDefaultVisibleRows = 20;

// A read-only grid with fixed header rows and no fixed columns: the register grid and
// the bank grid. It holds texts, RowData and cell colours, a cursor cell (Row, Col) with
// the other end of the selection (RowSel, ColSel), and the scroll position; it moves the
// cursor on the keys a grid control handles itself and raises the control's events to
// its listener. A skin draws it and feeds it keys and clicks.
//
// While there is a data row the cursor and the selection end stay on data rows. Changing
// Row or Col raises LeaveCell and EnterCell when the cell changes, whoever changes it, and
// resets RowSel and ColSel to the cursor; changes of the rows themselves (Rows, AddItem,
// RemoveItem, Cols) keep the cursor's row number where it exists and raise no events.
// Setters refuse numbers out of range and return false; TopRow and LeftCol are clamped.
class GridModel {
 public:
  explicit GridModel(int fixedRows = 1);
  GridModel(const GridModel&) = delete;
  GridModel& operator=(const GridModel&) = delete;

  void SetListener(GridListener* listener) { listener_ = listener; }
  void SetObserver(GridObserver* observer) { observer_ = observer; }

  int Rows() const { return cells_.RowCount(); }
  // At least FixedRows and at least 1. New rows are empty with RowData 0.
  bool SetRows(int rows);
  int Cols() const { return cells_.ColCount(); }
  // At least 1.
  bool SetCols(int cols);
  int FixedRows() const { return fixedRows_; }

  int Row() const { return row_; }
  bool SetRow(int row);
  int Col() const { return col_; }
  bool SetCol(int col);
  int RowSel() const { return rowSel_; }
  bool SetRowSel(int row);
  int ColSel() const { return colSel_; }
  bool SetColSel(int col);

  // TopRow is the first data row on screen; it is kept between FixedRows and the last
  // top row that still fills the screen.
  int TopRow() const { return topRow_; }
  void SetTopRow(int row);
  int LeftCol() const { return leftCol_; }
  void SetLeftCol(int col);
  // The number of data rows the skin has room for; one page for Page Up and Page Down.
  int VisibleRows() const { return visibleRows_; }
  void SetVisibleRows(int rows);
  bool RowIsVisible(int row) const;

  bool Redraw() const { return redraw_; }
  void SetRedraw(bool on);

  // -1 outside the rows.
  std::int32_t RowData(int row) const;
  bool SetRowData(int row, std::int32_t data);
  // Empty outside the grid. The text stays valid until the grid changes.
  std::string_view TextMatrix(int row, int col) const;
  bool SetTextMatrix(int row, int col, std::string_view text);
  // Columns separated by "|", each an optional "<" (left), "^" (centre) or ">" (right)
  // and the text of the header: sets the alignments and the texts of row 0.
  void SetFormatString(std::string_view format);
  ColumnAlignment ColAlignment(int col) const;
  int ColWidth(int col) const;
  bool SetColWidth(int col, int twips);

  // Adds a row of tab-separated cell texts at the end, or at `row` (FixedRows to Rows).
  void AddItem(std::string_view text);
  bool AddItem(std::string_view text, int row);
  // Removes a data row; the last data row cannot be removed.
  bool RemoveItem(int row);
  // Empties every cell, headers included, and drops every colour; the size stays.
  void Clear();

  CellColor CellForeColor(int row, int col) const;
  CellColor CellBackColor(int row, int col) const;
  // Colour the current cell.
  void SetCellForeColor(CellColor color);
  void SetCellBackColor(CellColor color);

  // The cell under the mouse, -1 when it is over no cell.
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }
  void SetMouseCell(int row, int col);

  // Input from the skin. A key first raises KeyDown; unless the listener takes it, the
  // grid moves on plain and Shift arrows, Home, End, Page Up and Page Down. Keys with
  // Ctrl or Alt, Tab and Enter belong to the view.
  void PressKey(const Key& key);
  // Moves as PressKey does, without raising KeyDown: for a listener that takes a key
  // and still wants the grid's move. False when the grid does not move on the key.
  bool ActOnKey(const Key& key);
  void TypeCharacter(char32_t character);
  // A click puts the cursor on a data cell (Shift extends the selection to it), then
  // raises Click. A double click raises DblClick.
  void ClickCell(int row, int col, bool shift);
  void DoubleClickCell(int row, int col);
  // Shift is held down with the key or click being handled.
  bool ShiftHeld() const { return shiftHeld_; }

 private:
  int FirstCursorRow() const;
  bool IsCursorRow(int row) const;
  bool IsColumn(int col) const { return col >= 0 && col < Cols(); }
  int MaxTopRow() const;
  // reveal: none leaves the scroll position; a number moves TopRow by it and then
  // brings the row into view.
  void MoveCursor(int row, int col, std::optional<int> reveal);
  void MoveSelectionEnd(int row, int col, std::optional<int> reveal);
  void Reveal(int row, int by);
  void KeepCursorInRange();

  void TellReset();
  void TellRows(void (GridObserver::*change)(int, int), int first, int count);
  void TellCellsChanged(int first, int last);
  void TellCurrentCellChanged();
  void TellSelectionChanged();
  void TellScrollChanged();
  void TellColumnsFormatted();
  bool Telling();

  GridCells cells_;
  int fixedRows_;
  int row_;
  int col_ = 0;
  int rowSel_;
  int colSel_ = 0;
  int topRow_;
  int leftCol_ = 0;
  int visibleRows_ = kDefaultVisibleRows;
  int mouseRow_ = -1;
  int mouseCol_ = -1;
  bool redraw_ = true;
  bool changedWhileHidden_ = false;
  bool shiftHeld_ = false;
  GridListener* listener_ = nullptr;
  GridObserver* observer_ = nullptr;
};

}  // namespace kexa
