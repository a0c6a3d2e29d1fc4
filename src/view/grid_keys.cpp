#include "view/grid_keys.h"

#include <algorithm>

#include "view/grid_model.h"

namespace kexa {

std::optional<GridStep> StepForKey(const GridModel& grid, const Key& key) {
  if (key.ctrl || key.alt || grid.Rows() <= grid.FixedRows()) return std::nullopt;
  GridStep step;
  step.extend = key.shift;
  step.row = key.shift ? grid.RowSel() : grid.Row();
  step.col = key.shift ? grid.ColSel() : grid.Col();
  const int page = std::max(grid.VisibleRows(), 1);
  switch (key.code) {
    case KeyCode::Up:
      step.row -= 1;
      break;
    case KeyCode::Down:
      step.row += 1;
      break;
    case KeyCode::Left:
      step.col -= 1;
      break;
    case KeyCode::Right:
      step.col += 1;
      break;
    case KeyCode::Home:
      step.col = 0;
      break;
    case KeyCode::End:
      step.col = grid.Cols() - 1;
      break;
    case KeyCode::PageUp:
      step.row -= page;
      step.scroll = -page;
      break;
    case KeyCode::PageDown:
      step.row += page;
      step.scroll = page;
      break;
    default:
      return std::nullopt;
  }
  step.row = std::clamp(step.row, grid.FixedRows(), grid.Rows() - 1);
  step.col = std::clamp(step.col, 0, grid.Cols() - 1);
  return step;
}

}  // namespace kexa
