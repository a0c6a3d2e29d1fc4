#include "view/grid_events.h"

#include <string>

#include "contracts/ui.h"
#include "speech/app_services.h"
#include "view/spoken_feedback.h"
#include "view/type_ahead.h"
#include "view/view_actions.h"
#include "view/view_commands.h"
#include "view/view_grids.h"

namespace kexa {

namespace {

bool IsArrow(KeyCode code) {
  return code == KeyCode::Up || code == KeyCode::Down || code == KeyCode::Left ||
         code == KeyCode::Right;
}

}  // namespace

void GridEvents::EnterCell(GridModel& grid) { view.AfterMove(grids.ListOf(grid), false); }

void GridEvents::LeaveCell(GridModel& grid) { ViewGrids::UnpaintCursor(grid); }

void GridEvents::SelChange(GridModel& grid) {
  if (grid.ShiftHeld() && grids.ListOf(grid) == grids.ActiveList())
    feedback.SpeakPosition(SpeakMode::Navigation, false, false);
}

void GridEvents::Click(GridModel& grid) { grids.SetActiveList(grids.ListOf(grid)); }

void GridEvents::DblClick(GridModel& grid) {
  if (grids.ListOf(grid) != kRegisterList) return;
  grids.SetActiveList(kRegisterList);
  commands_.EnterAction();
}

bool GridEvents::KeyDown(GridModel& grid, const Key& key) {
  const bool plain = !key.shift && !key.ctrl && !key.alt;
  if (plain && key.code == KeyCode::Enter) {
    commands_.EnterAction();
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
void GridEvents::ArrowKey(GridModel& grid, const Key& key) {
  const std::string kept = context.services.LastStatusText();
  context.services.ShowStatus("");
  const int col = grid.Col();
  const int row = grid.Row();
  const int rowSel = grid.RowSel();
  const int colSel = grid.ColSel();
  grid.ActOnKey(key);
  // A plain arrow also collapses a whole-row selection, which is no move.
  if (grid.Col() == col && grid.Row() == row && grid.RowSel() == rowSel &&
      (!key.shift || grid.ColSel() == colSel)) {
    context.services.ShowStatus(kept);
    context.ui.Beep();
  }
  if (key.code == KeyCode::Up || key.code == KeyCode::Down) view.ExtendToWholeRow(grid);
}

void GridEvents::KeyPress(GridModel& grid, char32_t character) {
  if (grids.ListOf(grid) == kRegisterList) return typeAhead_.Key(character);
  if (character == U' ') feedback.SpeakTransaction(true);
}

}  // namespace kexa
