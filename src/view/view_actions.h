#pragma once

#include "contracts/list_kind.h"
#include "contracts/register_view_commands.h"
#include "view/print_commands.h"

namespace kexa {

class GridModel;

// What the register view does for its parts: it fills and shows its grids, follows a move
// of the cursor, leaves a restriction and prints.
class ViewActions {
 public:
  virtual ~ViewActions() = default;
  // The grid of the list filled again from the transactions shown; keepPosition keeps the
  // cursor on its transaction, or on the nearest later one.
  virtual void FillGrid(ListKind list, bool keepPosition) = 0;
  // The cursor of the list's grid stands on a new cell: painted, announced and said.
  virtual void AfterMove(ListKind list, bool force) = 0;
  // With the whole-row highlight, the selection spans the cursor's row.
  virtual void ExtendToWholeRow(GridModel& grid) = 0;
  virtual void Unrestrict() = 0;
  virtual void ShowGrids(bool bankShown) = 0;
  virtual void FocusActiveGrid() = 0;
  // The register matches of the current bank transaction, found and announced.
  virtual void AnnounceBankMatches() = 0;
  // The current bank row counts as announced.
  virtual void MarkBankRowAnnounced() = 0;
  virtual void RemoveTrailingBlankRow() = 0;
  virtual void RefreshTitle() = 0;
  // The print mode set, the register, a check or the braille copy printed.
  virtual void Print(PrintMode mode, PrintStart start) = 0;
  virtual void CalibrateCheck() = 0;
};

}  // namespace kexa
