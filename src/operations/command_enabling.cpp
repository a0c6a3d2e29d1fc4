#include "operations/command_enabling.h"

#include <algorithm>

#include "contracts/command_id.h"
#include "contracts/document_view.h"
#include "document/ckx_doc.h"
#include "operations/register_selection.h"

namespace kexa {

namespace {

using C = CommandId;

// The active grid's selection.
struct Selected {
  ListKind list = kRegisterList;
  int first = -1;
  int last = -1;
  bool any = false;
  bool single() const { return any && first == last; }
};

Selected ActiveSelected(const CKXDoc& doc) {
  Selected s;
  s.any = doc.ActiveSelection(s.list, s.first, s.last);
  return s;
}

bool RegisterActive(const CKXDoc& doc) { return doc.View()->GetActiveList() == kRegisterList; }

template <class Test>
bool AnyShown(const CKXDoc& doc, Test test) {
  const TransactionList& list = doc.List(kRegisterList);
  return std::any_of(list.begin(), list.end(),
                     [&](const Transaction& t) { return t.shown != 0 && test(t); });
}

// The transaction of the single selected register row, when there is one.
const Transaction* SingleRowTransaction(CKXDoc& doc) {
  int row = -1;
  if (!SingleRegisterRow(doc, row)) return nullptr;
  const int index = TransactionAtRow(doc, kRegisterList, row);
  return index < 0 ? nullptr : &doc.At(index, kRegisterList);
}

bool TransferEnabled(CKXDoc& doc) {
  const Transaction* t = SingleRowTransaction(doc);
  return t && t->amount.IsNegative() && !t->HasSplits() && !IsExpandedLine(*t);
}

bool RecurringEnabled(CKXDoc& doc) {
  const Transaction* t = SingleRowTransaction(doc);
  return t && !IsExpandedLine(*t);
}

bool PostNextEnabled(CKXDoc& doc) {
  int row = -1;
  const int index = CurrentRegisterTransaction(doc);
  if (!SingleRegisterRow(doc, row) || index < 0) return false;
  const Transaction& t = doc.At(index, kRegisterList);
  return t.recurType != 0 && !IsExpandedLine(t);
}

// Several rows, not from the first transaction row to the last.
bool PartOfRegisterSelected(CKXDoc& doc) {
  const Selected s = ActiveSelected(doc);
  if (!s.any || s.list != kRegisterList) return false;
  return s.first > 0 || s.last < doc.View()->GetRowCount(kRegisterList) - 1;
}

bool SelectionEnabled(CKXDoc& doc, CommandId command) {
  const Selected s = ActiveSelected(doc);
  const bool expanded = doc.SplitsExpanded();
  switch (command) {
    case C::Delete:
      return s.any && (!expanded || s.single());
    case C::ClearTransaction:
      return !expanded || s.single();
    case C::UnclearTransaction:
      return s.any && s.list == kRegisterList && (!expanded || s.single());
    case C::EditTransaction:
    case C::Split:
      return s.single() && s.list == kRegisterList;
    case C::AddBankTransaction:
      return s.single() && s.list == kBankList;
    case C::RestrictBySelection:
      return !s.single() && PartOfRegisterSelected(doc);
    case C::HideTransaction:
      return PartOfRegisterSelected(doc);
    case C::SelectByDate:
      return doc.Count(doc.View()->GetActiveList()) > 0;
    default:
      return true;
  }
}

bool RestrictionEnabled(CKXDoc& doc, CommandId command) {
  switch (command) {
    case C::RestrictRecurring:
      return AnyShown(doc, [](const Transaction& t) { return t.recurType != 0; });
    case C::RestrictUncleared:
      return AnyShown(doc, [](const Transaction& t) { return !t.IsCleared(); });
    case C::RestrictCleared:
      return AnyShown(doc, [](const Transaction& t) { return t.IsCleared(); });
    case C::RestrictSplit:
      return AnyShown(doc, [](const Transaction& t) { return t.HasSplits(); });
    default:
      return doc.Count(kRegisterList) > 0;
  }
}

}  // namespace

bool RegisterCommandEnabled(CKXDoc& doc, CommandId command) {
  if (!doc.View()) return false;
  switch (command) {
    case C::NewTransaction:
      return RegisterActive(doc);
    case C::Transfer:
      return TransferEnabled(doc);
    case C::Recurring:
      return RecurringEnabled(doc);
    case C::PostNextRecurrence:
      return PostNextEnabled(doc);
    case C::ProjectRecurring: {
      const TransactionList& list = doc.List(kRegisterList);
      return std::any_of(list.begin(), list.end(),
                         [](const Transaction& t) { return t.recurType != 0; });
    }
    case C::RestrictByDate:
    case C::RestrictThisYear:
    case C::RestrictLastYear:
    case C::RestrictThisMonth:
    case C::RestrictLastMonth:
    case C::RestrictNextMonth:
    case C::RestrictRecurring:
    case C::RestrictUncleared:
    case C::RestrictCleared:
    case C::RestrictSplit:
      return RestrictionEnabled(doc, command);
    default:
      return SelectionEnabled(doc, command);
  }
}

}  // namespace kexa
