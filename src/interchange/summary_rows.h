#pragma once

namespace kexa {

// The row offsets a summary covers, first to last: the selected rows when more than one
// is selected, otherwise every row of the grid.
struct SummaryRowRange {
  int first = 0;
  int last = -1;
};

// selectionFirst and selectionLast are -1 when nothing is selected.
inline SummaryRowRange SummaryRows(int selectionFirst, int selectionLast, int rowCount) {
  if (selectionFirst < 0 || selectionFirst == selectionLast) return {0, rowCount - 1};
  return {selectionFirst, selectionLast};
}

}  // namespace kexa
