#include "operations/hide_selection.h"

#include "model/ckx_doc.h"
#include "operations/shown_flags.h"
#include "view/document_view.h"

namespace kexa {

bool HideSelection(CKXDoc& doc) {
  DocumentView* view = doc.View();
  if (!view || view->GetRowCount(kRegisterList) <= 1) return false;
  int first = -1;
  int last = -1;
  if (!doc.Selection(kRegisterList, first, last)) return false;
  for (int offset = first; offset <= last; ++offset) {
    const int index = view->GetTransactionAt(kRegisterList, offset);
    if (index >= 0 && index < doc.Count(kRegisterList)) HideTransaction(doc, index);
  }
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::Rebuild, Hint::At(kRegisterList, -1));
  return true;
}

}  // namespace kexa
