#pragma once

#include <optional>

#include "contracts/key.h"

namespace kexa {

class GridModel;

// Where a key takes a grid: the cursor, or with Shift the other end of the selection, to
// (row, col), with the top row moved by `scroll` rows first (Page Up and Page Down).
struct GridStep {
  int row = 0;
  int col = 0;
  bool extend = false;
  int scroll = 0;
  friend bool operator==(const GridStep&, const GridStep&) = default;
};

// The step for a key the grid handles itself: plain or Shift arrows, Home, End, Page Up
// and Page Down. None for every other key, for keys with Ctrl or Alt, and in a grid
// without data rows. At the edge the step stays where it is.
std::optional<GridStep> StepForKey(const GridModel& grid, const Key& key);

}  // namespace kexa
