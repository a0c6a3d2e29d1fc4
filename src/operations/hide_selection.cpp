#include "operations/hide_selection.h"

#include <vector>

#include "contracts/document_view.h"
#include "document/ckx_doc.h"
#include "operations/register_selection.h"
#include "operations/shown_flags.h"

namespace kexa {

namespace {

// The transactions of the selected register rows.
std::vector<int> SelectedTransactions(CKXDoc& doc) {
  std::vector<int> indexes;
  int first = -1;
  int last = -1;
  if (!doc.Selection(kRegisterList, first, last)) return indexes;
  for (int offset = first; offset <= last; ++offset) {
    const int index = TransactionAtRow(doc, kRegisterList, offset);
    if (index >= 0) indexes.push_back(index);
  }
  return indexes;
}

}  // namespace

bool HideSelection(CKXDoc& doc) {
  DocumentView* view = doc.View();
  if (!view || view->GetRowCount(kRegisterList) <= 1) return false;
  int first = -1;
  int last = -1;
  if (!doc.Selection(kRegisterList, first, last)) return false;
  for (int index : SelectedTransactions(doc)) HideTransaction(doc, index);
  RebuildRestricted(doc);
  return true;
}

void RestrictBySelection(CKXDoc& doc) {
  if (!doc.View()) return;
  const std::vector<int> selected = SelectedTransactions(doc);
  for (int i = 0; i < doc.Count(kRegisterList); ++i) HideTransaction(doc, i);
  for (int index : selected) ShowTransaction(doc, index);
  RebuildRestricted(doc);
}

}  // namespace kexa
