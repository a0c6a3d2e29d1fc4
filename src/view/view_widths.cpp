#include "view/view_widths.h"

#include "contracts/settings.h"
#include "contracts/ui.h"
#include "view/column_widths.h"
#include "view/frame_window.h"
#include "view/view_grids.h"

namespace kexa {

void ViewWidths::Apply(GridModel& grid) {
  const ColumnWidths& widths = context_.settings.columnWidths;
  for (int position = 0; position < grid.Cols(); ++position) {
    grid.SetColWidth(position, widths[static_cast<std::size_t>(grids_.ColumnAt(position))]);
  }
}

void ViewWidths::ApplyToGrids() {
  Apply(grids_.Register());
  Apply(grids_.Bank());
}

void ViewWidths::ResizeColumn(bool widen) {
  const ColumnId column = grids_.ColumnAt(grids_.Active().Col());
  int& width = context_.settings.columnWidths[static_cast<std::size_t>(column)];
  const RegisterFont& font = context_.settings.registerFont;
  const std::optional<int> resized = widen ? WidenedWidth(context_.metrics, font, width)
                                           : NarrowedWidth(context_.metrics, font, column, width);
  if (!resized) return context_.ui.Beep();
  width = *resized;
  SendWidthsChanged();
}

void ViewWidths::PollColumnWidths() {
  GridModel& grid = grids_.Active();
  ColumnWidths widths = context_.settings.columnWidths;
  for (int position = 0; position < grid.Cols(); ++position) {
    widths[static_cast<std::size_t>(grids_.ColumnAt(position))] = grid.ColWidth(position);
  }
  if (widths == context_.settings.columnWidths) return;
  context_.settings.columnWidths = widths;
  SendWidthsChanged();
}

void ViewWidths::SendWidthsChanged() {
  if (frame_) {
    frame_->SendWidthsChanged();
  } else {
    ApplyToGrids();
  }
}

}  // namespace kexa
