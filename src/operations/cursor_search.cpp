#include "operations/cursor_search.h"

#include "contracts/document_view.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "model/document_messages.h"
#include "operations/go_to_date.h"
#include "operations/register_selection.h"
#include "operations/restrict_by_date.h"

namespace kexa {

bool FindUncleared(CKXDoc& doc, bool forward) {
  DocumentView* view = doc.View();
  if (!view) return false;
  const ListKind list = view->GetActiveList();
  const int count = doc.Count(list);
  int t = view->GetCurrentTransaction(list);
  if (t < 0) t = count;
  do {
    t += forward ? 1 : -1;
  } while (t >= 0 && t < count && (doc.At(t, list).IsCleared() || doc.At(t, list).shown != 1));
  if (t < 0 || t >= count) return false;
  view->SelectTransaction(list, t);
  view->RefreshCursor();
  return true;
}

void LowestRunningBalance(CKXDoc& doc) {
  ListKind list = kRegisterList;
  int first = -1;
  int last = -1;
  if (!doc.ActiveSelection(list, first, last)) return;
  if (first == last) last = doc.View()->GetRowCount(list) - 1;
  int lowest = TransactionAtRow(doc, list, first);
  if (lowest < 0) return;
  for (int row = first + 1; row <= last; ++row) {
    const int index = TransactionAtRow(doc, list, row);
    if (index >= 0 && doc.At(index, list).balance < doc.At(lowest, list).balance) lowest = index;
  }
  doc.View()->SelectTransaction(list, lowest);
}

void SelectByDate(CKXDoc& doc, DateValue from, DateValue to) {
  DocumentView* view = doc.View();
  if (!view) return;
  const ListKind list = view->GetActiveList();
  bool found = false;
  int first = FindShownByDate(doc, list, from, false, found);
  const int end = FindShownByDate(doc, list, to, true, found);
  if (first == doc.Count(list) || first == end) {
    doc.Context().ui.ShowMessage(kNoDatesInRange);
    return;
  }
  // From before every shown transaction: from the first row, whatever is hidden above it.
  const int firstOffset = first == -1 ? 0 : view->GetOffsetOf(list, first);
  view->SelectRange(list, firstOffset, view->GetOffsetOf(list, end - 1));
}

void SelectByDateCommand(CKXDoc& doc) {
  DateValue from;
  DateValue to;
  if (AskDateRange(doc, from, to)) SelectByDate(doc, from, to);
}

}  // namespace kexa
