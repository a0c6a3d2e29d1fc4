#include "operations/delete_transactions.h"

#include <string>

#include "contracts/ui.h"
#include "contracts/wait_cursor.h"
#include "document/ckx_doc.h"
#include "operations/register_selection.h"
#include "speech/app_services.h"

namespace kexa {

namespace {

bool Confirmed(Ui& ui, int count) {
  MessageBoxRequest request;
  request.text = count == 1 ? std::string("Are you sure you want to delete this transaction?")
                            : "Are you sure you want to delete these " + std::to_string(count) +
                                  " transactions?";
  request.buttons = MessageButtons::YesNo;
  request.icon = MessageIcon::Question;
  request.caption = "Confirm Delete";
  return ui.ShowMessageBox(request) == MessageAnswer::Yes;
}

bool MayDelete(CKXDoc& doc, ListKind list, int first, int last) {
  if (!doc.SplitsExpanded()) return true;
  const int index = TransactionAtRow(doc, list, first);
  return first == last && index >= 0 && !IsExpandedLine(doc.At(index, list));
}

}  // namespace

void DeleteSelection(CKXDoc& doc) {
  Ui& ui = doc.Context().ui;
  ListKind list = kRegisterList;
  int first = -1;
  int last = -1;
  if (!doc.ActiveSelection(list, first, last) || !MayDelete(doc, list, first, last)) {
    if (doc.View()) ui.Beep();
    return;
  }
  if (!Confirmed(ui, last - first + 1)) return;
  WaitCursor wait(ui);
  doc.Context().services.ShowStatus("Deleting...");
  TransactionList& transactions = doc.List(list);
  for (int row = last; row >= first; --row) {
    const int index = TransactionAtRow(doc, list, row);
    if (index >= 0) transactions.erase(transactions.begin() + index);
  }
  doc.RecomputeBalances(list);
  doc.Update(UpdateCode::RowsRemoved, Hint::Range(list, first, last));
  doc.Update(UpdateCode::DeleteDone, Hint::At(list, 0));
  doc.Update(UpdateCode::BalancesChanged, Hint::At(list, 0));
  doc.SetModifiedFlag();
}

}  // namespace kexa
