#pragma once

#include "contracts/hint.h"
#include "values/money.h"

namespace kexa {

// What a document asks of its view and tells it. Every call is answered at once, so the
// document can rely on the view's state when a call returns. Lists are 0 for the
// register grid and 1 for the bank grid; offsets are grid rows less the header row.
class DocumentView {
 public:
  virtual ~DocumentView() = default;

  // hint is null for the codes that carry none.
  virtual void OnUpdate(UpdateCode code, const Hint* hint) = 0;

  virtual int GetRowOffset(ListKind list) = 0;
  virtual void SelectTransaction(ListKind list, int index) = 0;
  virtual ListKind GetActiveList() = 0;
  // The current row's transaction index, -1 on a blank row.
  virtual int GetCurrentTransaction(ListKind list) = 0;
  // First and last row offset of the selection, -1 when there is no valid range.
  virtual int GetSelectionFirst(ListKind list) = 0;
  virtual int GetSelectionLast(ListKind list) = 0;
  virtual void Busy(bool begin) = 0;
  virtual int GetTransactionAt(ListKind list, int offset) = 0;
  // The row offset showing the transaction, -1 when none does.
  virtual int GetOffsetOf(ListKind list, int index) = 0;
  virtual bool IsRestricted() = 0;
  virtual void SelectOffset(ListKind list, int offset) = 0;
  // The number of transaction rows.
  virtual int GetRowCount(ListKind list) = 0;
  virtual Money GetClearedBalance() = 0;
  virtual void EditNewAccount() = 0;
  // The current column, a display position.
  virtual int GetColumn(ListKind list) = 0;
  virtual void SetColumn(ListKind list, int position) = 0;
  virtual void AnnounceMatches() = 0;
  virtual void SayAccountName() = 0;
  // Selects from anchor to otherEnd (row offsets) on the list's grid.
  virtual void SelectRange(ListKind list, int otherEnd, int anchor) = 0;
  virtual void RefreshCursor() = 0;
};

}  // namespace kexa
