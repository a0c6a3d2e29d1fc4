#include "operations/transaction_entry.h"

#include "contracts/shared_values.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "model/recurrence.h"
#include "operations/add_to_register.h"
#include "operations/register_selection.h"
#include "operations/split_transaction.h"
#include "speech/app_services.h"
#include "values/c_numbers.h"
#include "values/calendar.h"

namespace kexa {

namespace {

// An "every X days" series counts from the unshifted date of its newest transaction; a
// date the person moves becomes that date, so the series follows it.
void MoveDate(Transaction& t, DateValue date) {
  if (t.date == date) return;
  t.date = date;
  if (t.recurType == kRecurEveryXDays) t.actualDay = date;
}

void TakeEntry(Transaction& t, const TransactionEntry& entry) {
  t.amount = entry.amount;
  MoveDate(t, entry.date);
  t.payee = entry.payee;
  t.item = entry.item;
  t.memo = entry.memo;
  t.category = entry.category;
  t.subcategory = entry.subcategory;
  // A split transaction's own values are kept with its splits too, which give them back
  // when it is expanded and folded again.
  if (t.HasSplits() && t.splitIndex == -1) {
    SplitList splits = *t.Splits();
    splits.category = t.category;
    splits.subcategory = t.subcategory;
    splits.memo = t.memo;
    t.SetSplits(splits);
  }
}

// The subcategory field of a transaction without category gives way to the category.
ColumnId FocusFor(const Transaction& t, ColumnId column) {
  return column == ColumnId::Subcategory && t.category.empty() ? ColumnId::Category : column;
}

std::optional<TransactionEntry> PrepareFrom(CKXDoc& doc, const Transaction& t, ColumnId column,
                                            const char* title) {
  TransactionDialogRequest request;
  request.title = title;
  request.source = t;
  request.dateText = doc.Context().calendar.FormatDate(t.date);
  request.focus = FocusFor(t, column);
  request.editing = true;
  return doc.Context().ui.ShowTransactionDialog(request);
}

}  // namespace

void NewTransaction(CKXDoc& doc, SharedValues& shared) {
  if (!doc.View()) return;
  TransactionDialogRequest request;
  request.dateText = doc.Context().calendar.FormatDate(shared.newTransactionDate);
  request.suggestedCheckNumber = NextItemNumber(doc);
  const std::optional<TransactionEntry> entry = doc.Context().ui.ShowTransactionDialog(request);
  if (!entry) return;
  Transaction t;
  TakeEntry(t, *entry);
  AddToRegister(doc, t);
  shared.newTransactionDate = entry->date;
}

void EditTransaction(CKXDoc& doc, int index, ColumnId column) {
  if (index < 0 || index >= doc.Count(kRegisterList)) return;
  const Transaction& t = doc.At(index, kRegisterList);
  if (IsExpandedLine(t) || (t.HasSplits() && column == ColumnId::Amount)) {
    return SplitTransaction(doc, index);
  }
  const std::optional<TransactionEntry> entry = PrepareFrom(doc, t, column, "Edit Transaction");
  if (!entry) return;
  Transaction& edited = doc.At(index, kRegisterList);
  const bool dateChanged = edited.date != entry->date;
  const bool amountChanged = edited.amount != entry->amount;
  TakeEntry(edited, *entry);
  doc.TransactionChanged(index, dateChanged, amountChanged);
  doc.Context().services.PlaySoundFile("ching.wav", false);
  doc.SetModifiedFlag();
}

void DuplicateTransaction(CKXDoc& doc, int index, ColumnId column) {
  if (index < 0 || index >= doc.Count(kRegisterList)) return;
  Transaction d = doc.At(index, kRegisterList);
  d.date = doc.Context().calendar.Today();
  if (d.amount.IsNegative() && LeadingInt(d.item) != 0)
    d.item = std::to_string(NextItemNumber(doc));
  d.SetCleared(false);
  d.RemoveSplits(true);
  if (!RegisterHasRoom(doc)) return;
  const std::optional<TransactionEntry> entry =
      PrepareFrom(doc, d, column, "Duplicate Transaction");
  if (!entry) return;
  TakeEntry(d, *entry);
  AddToRegister(doc, d);
}

}  // namespace kexa
