#pragma once

namespace kexa {

// Told what changed in a grid, so that a skin can redraw it. While the grid's Redraw is
// off nothing is told; turning it on again tells GridReset once if anything changed.
// Every call comes after the change.
class GridObserver {
 public:
  virtual ~GridObserver() = default;
  // Anything may have changed: rows, columns, texts, colours, cursor and scrolling.
  virtual void GridReset() = 0;
  virtual void RowsInserted(int first, int count) = 0;
  virtual void RowsRemoved(int first, int count) = 0;
  // Texts or colours of the rows first..last changed.
  virtual void CellsChanged(int first, int last) = 0;
  // Row or Col changed; the skin shows the current cell as its current index.
  virtual void CurrentCellChanged() = 0;
  // RowSel or ColSel changed.
  virtual void SelectionChanged() = 0;
  // TopRow or LeftCol changed.
  virtual void ScrollChanged() = 0;
  // Column widths or alignments changed.
  virtual void ColumnsFormatted() = 0;
};

}  // namespace kexa
