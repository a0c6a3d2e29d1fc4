#pragma once

#include "contracts/list_kind.h"
#include "model/column_id.h"
#include "view/grid_model.h"

namespace kexa {

class CKXDoc;
struct Settings;

// The register grid and the bank grid of a view, which of them is active, and how their
// rows stand for the document's transactions. A row's data is its transaction's index,
// -1 on a blank row.
class ViewGrids {
 public:
  struct Range {
    int first = -1;
    int last = -1;
  };

  ViewGrids(const CKXDoc& doc, const Settings& settings) : doc_(doc), settings_(settings) {}

  GridModel& Register() { return registerGrid_; }
  GridModel& Bank() { return bankGrid_; }
  // The bank grid for list 1, the register grid for any other.
  GridModel& For(ListKind list) { return list == kBankList ? bankGrid_ : registerGrid_; }
  GridModel& Active() { return For(activeList_); }
  ListKind ActiveList() const { return activeList_; }
  void SetActiveList(ListKind list) { activeList_ = list; }
  ListKind ListOf(const GridModel& grid) const {
    return &grid == &bankGrid_ ? kBankList : kRegisterList;
  }
  bool BankShown() const { return bankShown_; }
  void SetBankShown(bool shown) { bankShown_ = shown; }

  // The column shown at a position (Amount outside them), and the position of a column
  // (-1 when it is not shown).
  ColumnId ColumnAt(int position) const;
  int PositionOf(ColumnId column) const;
  void SetHeader(GridModel& grid) const;

  static int RowAfterRefill(const GridModel& grid, int oldIndex);
  int FindTransactionRow(ListKind list, int startRow, int index);
  int InsertionRow(ListKind list, int startRow, int index);
  static void ShiftRowData(GridModel& grid, int fromRow, int delta);
  // The current register transaction, -1 on the blank row.
  int CurrentRegisterTransaction();
  // The offsets of the selected transactions in the list's grid; -1 and -1 for none.
  Range SelectionRange(ListKind list);

  bool HasTrailingBlankRow();
  bool WantsTrailingBlankRow() const;
  bool HoldsOnlyTrailingBlankRow();
  void AddTrailingBlankRow();

  static void BringIntoView(GridModel& grid, int row);
  static void PaintCursor(GridModel& grid);
  static void UnpaintCursor(GridModel& grid);

 private:
  const CKXDoc& doc_;
  const Settings& settings_;
  GridModel registerGrid_;
  GridModel bankGrid_;
  ListKind activeList_ = kRegisterList;
  bool bankShown_ = false;
};

}  // namespace kexa
