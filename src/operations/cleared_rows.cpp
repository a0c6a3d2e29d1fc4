#include "operations/cleared_rows.h"

#include "contracts/document_view.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "operations/bank_reconciliation.h"
#include "operations/register_selection.h"

namespace kexa {

namespace {

// The selected rows of the register grid, when the first is not a split line; else a beep.
bool RowsToMark(CKXDoc& doc, int& first, int& last) {
  if (!doc.Selection(kRegisterList, first, last)) return false;
  const int index = TransactionAtRow(doc, kRegisterList, first);
  return index >= 0 && !IsExpandedLine(doc.At(index, kRegisterList));
}

}  // namespace

void ClearSelection(CKXDoc& doc) {
  DocumentView* view = doc.View();
  if (!view) return;
  if (view->GetActiveList() == kBankList) return ClearBankTransaction(doc);
  int first = -1;
  int last = -1;
  if (!RowsToMark(doc, first, last)) return doc.Context().ui.Beep();
  SetClearedRows(doc, first, last, true);
}

void UnclearSelection(CKXDoc& doc) {
  ListKind list = kRegisterList;
  int first = -1;
  int last = -1;
  if (!doc.ActiveSelection(list, first, last)) return;
  if (!RowsToMark(doc, first, last)) return doc.Context().ui.Beep();
  SetClearedRows(doc, first, last, false);
}

void SetClearedRows(CKXDoc& doc, int first, int last, bool on) {
  bool changed = false;
  for (int row = first; row <= last; ++row) {
    const int index = TransactionAtRow(doc, kRegisterList, row);
    if (index < 0) continue;
    Transaction& t = doc.At(index, kRegisterList);
    if (t.IsCleared() == on) continue;
    t.SetCleared(on);
    changed = true;
  }
  if (!changed) return doc.Context().ui.Beep();
  doc.Update(UpdateCode::RowsChanged, Hint::Range(kRegisterList, first, last));
  doc.Update(on ? UpdateCode::Cleared : UpdateCode::Uncleared);
  doc.SetModifiedFlag();
}

}  // namespace kexa
