// Column widths and the grid font of a register view.
#include "contracts/font_metrics.h"
#include "contracts/settings.h"
#include "contracts/ui.h"
#include "view/ckx_grid_view.h"
#include "view/column_widths.h"
#include "view/grid_font.h"
#include "view/view_host.h"

namespace kexa {

void CKXGridView::ApplyWidths(GridModel& grid) {
  const ColumnWidths& widths = context_.settings.columnWidths;
  for (int position = 0; position < grid.Cols(); ++position) {
    grid.SetColWidth(position, widths[static_cast<std::size_t>(ColumnAt(position))]);
  }
}

void CKXGridView::ApplyFont() {
  if (!host_) return;
  host_->ApplyGridFont(
      GridFontFor(context_.settings.registerFont, context_.metrics.VerticalPixelsPerInch()));
}

void CKXGridView::ResizeColumn(bool widen) {
  const ColumnId column = ColumnAt(ActiveGrid().Col());
  int& width = context_.settings.columnWidths[static_cast<std::size_t>(column)];
  const RegisterFont& font = context_.settings.registerFont;
  const std::optional<int> resized = widen ? WidenedWidth(context_.metrics, font, width)
                                           : NarrowedWidth(context_.metrics, font, column, width);
  if (!resized) return context_.ui.Beep();
  width = *resized;
  SendWidthsChanged();
}

// Widths dragged with the mouse in the active grid become everyone's.
void CKXGridView::PollColumnWidths() {
  if (!initialized_) return;
  GridModel& grid = ActiveGrid();
  ColumnWidths widths = context_.settings.columnWidths;
  for (int position = 0; position < grid.Cols(); ++position) {
    widths[static_cast<std::size_t>(ColumnAt(position))] = grid.ColWidth(position);
  }
  if (widths == context_.settings.columnWidths) return;
  context_.settings.columnWidths = widths;
  SendWidthsChanged();
}

void CKXGridView::SendWidthsChanged() {
  if (frame_) {
    frame_->SendWidthsChanged();
  } else {
    OnWidthsChanged();
  }
}

void CKXGridView::OnTick(unsigned tick) {
  ++idleTicks_;
  if (idleTicks_ % 60 == 0 && TypeAheadPending()) CommitTypeAhead();
  if (tick % 5 == 0) PollColumnWidths();
}

void CKXGridView::OnLayoutChanged() {
  FillGrid(kRegisterList, true);
  FillGrid(kBankList, true);
}

void CKXGridView::OnFontChanged() {
  ApplyFont();
  OnWidthsChanged();
}

void CKXGridView::OnWidthsChanged() {
  ApplyWidths(registerGrid_);
  ApplyWidths(bankGrid_);
}

}  // namespace kexa
