#include "operations/swap_transactions.h"

#include <utility>

#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "operations/register_selection.h"

namespace kexa {

namespace {

bool MaySwap(CKXDoc& doc, int& row) {
  if (doc.Count(kRegisterList) < 2 || !SingleRegisterRow(doc, row)) return false;
  if (row > doc.Count(kRegisterList) - 2 || doc.IsRestricted()) return false;
  const Transaction& a = doc.At(row, kRegisterList);
  const Transaction& b = doc.At(row + 1, kRegisterList);
  return !IsExpandedLine(a) && !IsExpandedLine(b) && a.date == b.date;
}

}  // namespace

void SwapWithNext(CKXDoc& doc) {
  if (!doc.View()) return;
  int row = -1;
  if (!MaySwap(doc, row)) return doc.Context().ui.Beep();
  TransactionList& list = doc.List(kRegisterList);
  std::swap(list[row], list[row + 1]);
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::Changed, Hint::At(kRegisterList, row));
  doc.Update(UpdateCode::Changed, Hint::At(kRegisterList, row + 1));
  doc.SetModifiedFlag();
}

}  // namespace kexa
