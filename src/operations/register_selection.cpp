#include "operations/register_selection.h"

#include "contracts/document_view.h"
#include "document/ckx_doc.h"

namespace kexa {

int CurrentRegisterTransaction(CKXDoc& doc) {
  DocumentView* view = doc.View();
  if (!view) return -1;
  const int index = view->GetCurrentTransaction(kRegisterList);
  return index < doc.Count(kRegisterList) ? index : -1;
}

int TransactionAtRow(CKXDoc& doc, ListKind list, int offset) {
  DocumentView* view = doc.View();
  if (!view || offset < 0) return -1;
  const int index = view->GetTransactionAt(list, offset);
  return index < doc.Count(list) ? index : -1;
}

bool SingleRegisterRow(CKXDoc& doc, int& row) {
  DocumentView* view = doc.View();
  int last = -1;
  if (!view || view->GetActiveList() != kRegisterList) return false;
  if (!doc.Selection(kRegisterList, row, last)) return false;
  return row == last;
}

bool IsExpandedLine(const Transaction& t) { return t.splitIndex != -1; }

}  // namespace kexa
