// The events of the register and bank grids.
#include <string>

#include "contracts/ui.h"
#include "speech/app_services.h"
#include "view/ckx_grid_view.h"

namespace kexa {

namespace {

bool IsArrow(KeyCode code) {
  return code == KeyCode::Up || code == KeyCode::Down || code == KeyCode::Left ||
         code == KeyCode::Right;
}

}  // namespace

void CKXGridView::EnterCell(GridModel& grid) { AfterMove(ListOf(grid), false); }

void CKXGridView::LeaveCell(GridModel& grid) { UnpaintCursor(grid); }

void CKXGridView::SelChange(GridModel& grid) {
  if (grid.ShiftHeld() && ListOf(grid) == activeList_)
    SpeakPosition(SpeakMode::Navigation, false, false);
}

void CKXGridView::Click(GridModel& grid) { activeList_ = ListOf(grid); }

void CKXGridView::DblClick(GridModel& grid) {
  if (ListOf(grid) != kRegisterList) return;
  activeList_ = kRegisterList;
  EnterAction();
}

bool CKXGridView::KeyDown(GridModel& grid, const Key& key) {
  const bool plain = !key.shift && !key.ctrl && !key.alt;
  if (plain && key.code == KeyCode::Enter) {
    EnterAction();
    return true;
  }
  if (IsArrow(key.code) && !key.ctrl && !key.alt) {
    ArrowKey(grid, key);
  } else {
    grid.ActOnKey(key);
  }
  return true;
}

// At the edge of the grid the status message stays and the key beeps. A selection that
// grows sideways has not reached the edge.
void CKXGridView::ArrowKey(GridModel& grid, const Key& key) {
  const std::string kept = context_.services.LastStatusText();
  context_.services.ShowStatus("");
  const int col = grid.Col();
  const int row = grid.Row();
  const int rowSel = grid.RowSel();
  const int colSel = grid.ColSel();
  grid.ActOnKey(key);
  // A plain arrow also collapses a whole-row selection, which is no move.
  if (grid.Col() == col && grid.Row() == row && grid.RowSel() == rowSel &&
      (!key.shift || grid.ColSel() == colSel)) {
    context_.services.ShowStatus(kept);
    context_.ui.Beep();
  }
  if (key.code == KeyCode::Up || key.code == KeyCode::Down) ExtendToWholeRow(grid);
}

void CKXGridView::KeyPress(GridModel& grid, char32_t character) {
  if (ListOf(grid) == kRegisterList) return TypeAheadKey(character);
  if (character == U' ') SpeakTransaction(true);
}

}  // namespace kexa
