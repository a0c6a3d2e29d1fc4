#include "document/ckx_doc.h"

#include <new>

#include "contracts/command_id.h"
#include "contracts/document_view.h"
#include "contracts/settings.h"
#include "contracts/ui.h"
#include "model/balances.h"
#include "model/split_folding.h"
#include "speech/app_services.h"

namespace kexa {

CKXDoc::CKXDoc(DocumentContext context) : context_(context) {}

void CKXDoc::Update(UpdateCode code) {
  if (view_) view_->OnUpdate(code, nullptr);
}

void CKXDoc::Update(UpdateCode code, const Hint& hint) {
  if (view_) view_->OnUpdate(code, &hint);
}

std::string CKXDoc::RowText(ListKind n, int index) const {
  return At(index, n).RowText(context_.settings.columnLayout.VisibleColumns(), context_.calendar);
}

void CKXDoc::AppendRowText(std::string& text, ListKind n, int index) const {
  At(index, n).AppendRowText(text, context_.settings.columnLayout.VisibleColumns(),
                             context_.calendar);
}

std::string CKXDoc::CellText(ListKind n, int index, ColumnId column) const {
  if (column == ColumnId::Status) return {};
  return At(index, n).ColumnText(column, context_.calendar);
}

int CKXDoc::Insert(ListKind list, const Transaction& t) {
  TransactionList& target = List(list);
  const int index = InsertionIndex(target, t, context_.settings.creditsBeforeDebits != 0);
  target.insert(target.begin() + index, t);
  return index;
}

int CKXDoc::InsertWhole(const Transaction& t) {
  if (!splitsExpanded_) return Insert(kRegisterList, t);
  int none = -1;
  FoldAll(registerList_, none);
  int index = Insert(kRegisterList, t);
  if (!ExpandAll(registerList_, index)) splitsExpanded_ = false;
  return index;
}

int CKXDoc::FindDatePosition(ListKind list, DateValue date, bool afterGroup, bool& found) const {
  return kexa::FindDatePosition(List(list), date, afterGroup, found);
}

void CKXDoc::RecomputeBalances(ListKind list) {
  if (list == kBankList) {
    WriteRunningBalances(bankList_, 0);
  } else {
    WriteRunningBalances(registerList_, restricted_ ? 0 : properties_.startBal.InCents());
  }
}

void CKXDoc::RecomputeBalances() {
  RecomputeBalances(kRegisterList);
  RecomputeBalances(kBankList);
}

RegisterBalances CKXDoc::ClearedAndTotal() const {
  const BalanceSums sums = SumBalances(registerList_);
  const Money start = properties_.startBal;
  return RegisterBalances{start + Money(sums.cleared), start + Money(sums.total)};
}

void CKXDoc::UpdateRestricted() {
  restricted_ = false;
  for (const Transaction& t : registerList_) {
    if (t.shown == 0) {
      restricted_ = true;
      return;
    }
  }
}

void CKXDoc::CopySelected(TransactionList& out, int mode) const {
  ListKind list = kRegisterList;
  int first = 0;
  int last = 0;
  if (!ActiveSelection(list, first, last)) return;
  if (first == last && (mode == 0 || mode == 2)) {
    first = 0;
    last = view_->GetRowCount(list) - 1;
  }
  for (int offset = first; offset <= last; ++offset) {
    const int index = view_->GetTransactionAt(list, offset);
    if (index >= 0 && index < Count(list)) out.push_back(At(index, list));
  }
}

bool CKXDoc::ActiveSelection(ListKind& list, int& first, int& last) const {
  if (!view_) return false;
  list = view_->GetActiveList();
  return Selection(list, first, last);
}

bool CKXDoc::Selection(ListKind list, int& first, int& last) const {
  if (!view_) return false;
  first = view_->GetSelectionFirst(list);
  last = view_->GetSelectionLast(list);
  return first >= 0 && last >= 0;
}

int CKXDoc::TransactionChanged(int index, bool dateChanged, bool amountChanged) {
  if (!dateChanged || Count(kRegisterList) <= 1) {
    Update(UpdateCode::Changed, Hint::At(kRegisterList, index));
    if (amountChanged) {
      RecomputeBalances(kRegisterList);
      Update(UpdateCode::BalancesChanged, Hint::At(kRegisterList, 0));
    }
    if (dateChanged) Update(UpdateCode::EndBatch);
    return index;
  }
  const Transaction moved = registerList_[index];
  registerList_.erase(registerList_.begin() + index);
  const int offset = view_ ? view_->GetOffsetOf(kRegisterList, index) : index;
  Update(UpdateCode::StartBatch);
  Update(UpdateCode::RowsRemoved, Hint::Range(kRegisterList, offset, offset));
  int placed = index;
  try {
    placed = InsertWhole(moved);
  } catch (const std::bad_alloc&) {
    Update(UpdateCode::EndBatch);
    context_.ui.ShowMessage("Error inserting transaction -- out of memory.");
    return index;
  }
  RecomputeBalances(kRegisterList);
  Update(UpdateCode::Inserted, Hint::At(kRegisterList, placed));
  Update(UpdateCode::BalancesChanged, Hint::At(kRegisterList, 0));
  Update(UpdateCode::EndBatch);
  return placed;
}

void CKXDoc::OnCloseDocument() {
  context_.services.ShowStatus("");
  lock_.reset();
  lockedPath_.clear();
}

bool CKXDoc::OnCommand(CommandId command) {
  if (command != CommandId::Properties) return false;
  EditProperties();
  return true;
}

}  // namespace kexa
