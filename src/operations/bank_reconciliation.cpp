#include "operations/bank_reconciliation.h"

#include "contracts/document_view.h"
#include "contracts/settings.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "operations/add_to_register.h"
#include "operations/register_selection.h"
#include "speech/app_services.h"

namespace kexa {

namespace {

// The register transaction r takes what the settings say of the bank's.
void Reconcile(CKXDoc& doc, int index, const Transaction& bank) {
  const Settings& settings = doc.Context().settings;
  Transaction& r = doc.At(index, kRegisterList);
  r.SetCleared(true);
  r.amount = bank.amount;
  if (settings.useBankDate != 0) r.date = bank.date;
  if (settings.useBankPayName != 0) r.payee = bank.payee;
  if (settings.useBankItem != 0 && !bank.item.empty()) r.item = bank.item;
  if (settings.useBankMemo != 0 && !bank.memo.empty()) r.memo = bank.memo;
  doc.TransactionChanged(index, true, true);
}

// The bank transaction leaves the bank list while the view does not announce matches.
void RemoveBankTransaction(CKXDoc& doc, int bankIndex) {
  TransactionList& bank = doc.List(kBankList);
  bank.erase(bank.begin() + bankIndex);
  doc.RecomputeBalances(kBankList);
  DocumentView& view = *doc.View();
  view.Busy(true);
  doc.Update(UpdateCode::RowsRemoved, Hint::Range(kBankList, bankIndex, bankIndex));
  view.Busy(false);
  doc.Update(UpdateCode::BalancesChanged, Hint::At(kBankList, 0));
}

bool AmountsAgreed(CKXDoc& doc, const Transaction& r, const Transaction& bank) {
  if (r.amount == bank.amount) return true;
  const MessageAnswer answer =
      doc.Context().ui.Ask("Amounts do not match.\nClear anyway?", MessageButtons::YesNo);
  if (answer == MessageAnswer::Yes) return true;
  doc.View()->AnnounceMatches();
  return false;
}

// The current bank transaction goes into the register or is reconciled with the register
// transaction at registerRow; false when nothing was done.
bool ClearAgainst(CKXDoc& doc, int bankIndex, int registerRow) {
  const Transaction bank = doc.At(bankIndex, kBankList);
  if (registerRow == -1) {
    if (!RegisterHasRoom(doc)) return false;
    AddBankToRegister(doc, bankIndex);
    return true;
  }
  const int index = TransactionAtRow(doc, kRegisterList, registerRow);
  if (index < 0) return false;
  if (doc.At(index, kRegisterList).IsCleared()) {
    doc.Context().ui.Beep();
    return false;
  }
  if (!AmountsAgreed(doc, doc.At(index, kRegisterList), bank)) return false;
  Reconcile(doc, index, bank);
  return true;
}

}  // namespace

int AddBankToRegister(CKXDoc& doc, int bankIndex) {
  Transaction c = doc.At(bankIndex, kBankList);
  c.SetCleared(true);
  c.bank = 0;
  const int index = doc.InsertWhole(c);
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::Inserted, Hint::At(kRegisterList, index));
  doc.Update(UpdateCode::BalancesChanged, Hint::At(kRegisterList, 0));
  return index;
}

void ClearBankTransaction(CKXDoc& doc) {
  DocumentView* view = doc.View();
  int first = -1;
  int last = -1;
  if (!view || !doc.Selection(kBankList, first, last) || first != last) {
    if (view) doc.Context().ui.Beep();
    return;
  }
  const int bankIndex = TransactionAtRow(doc, kBankList, first);
  if (bankIndex < 0) return;
  const int registerRow = view->GetSelectionFirst(kRegisterList);
  if (registerRow != view->GetSelectionLast(kRegisterList)) return;
  if (!ClearAgainst(doc, bankIndex, registerRow)) return;
  RemoveBankTransaction(doc, bankIndex);
  doc.Update(UpdateCode::Cleared);
  doc.SetModifiedFlag();
}

void AddBankTransaction(CKXDoc& doc) {
  DocumentView* view = doc.View();
  if (!view) return;
  const int bankIndex = TransactionAtRow(doc, kBankList, view->GetSelectionFirst(kBankList));
  if (bankIndex < 0 || !RegisterHasRoom(doc)) return;
  AddBankToRegister(doc, bankIndex);
  doc.Context().services.PlaySoundFile("ching.wav", true);
  RemoveBankTransaction(doc, bankIndex);
  view->AnnounceMatches();
  doc.SetModifiedFlag();
}

}  // namespace kexa
