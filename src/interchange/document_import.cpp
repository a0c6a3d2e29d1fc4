#include "interchange/document_import.h"

#include <string_view>
#include <unordered_set>

#include "app/settings.h"
#include "app/ui.h"
#include "interchange/import_selection.h"
#include "interchange/insert_in_date_order.h"
#include "interchange/interchange_texts.h"
#include "lists/pay_name_list.h"
#include "model/ckx_doc.h"
#include "model/document_messages.h"
#include "operations/expanded_splits.h"

namespace kexa {

namespace {

// A name offered once is known, so the same text again would change nothing.
void OfferPayNames(const std::vector<Transaction>& taken, PayNameList& payNames) {
  std::unordered_set<std::string_view> offered;
  for (const Transaction& t : taken) {
    if (!offered.insert(t.payee).second) continue;
    payNames.StorePayName(PayName{t.amount, t.payee, t.category, t.subcategory}, false);
  }
}

// New transactions go into a folded register, so that none lands inside an expanded
// group and their own splits are expanded with the others.
void InsertIntoRegister(CKXDoc& doc, std::vector<Transaction> taken, bool creditsBeforeDebits) {
  bool expanded = doc.SplitsExpanded();
  int none = -1;
  if (expanded) FoldAll(doc.List(kRegisterList), none);
  InsertInDateOrder(doc.List(kRegisterList), std::move(taken), creditsBeforeDebits);
  if (expanded && !ExpandAll(doc, none)) {
    doc.SetSplitsExpanded(false);
    doc.Context().ui.ShowMessage(kTooManyToExpand);
  }
}

int TargetList(int target) { return target == kBankList ? kBankList : kRegisterList; }

}  // namespace

ImportSelection SelectDocumentImports(const CKXDoc& doc, int target,
                                      std::vector<Transaction> read) {
  const int list = TargetList(target);
  return SelectImports(std::move(read), doc.Properties().nextImport,
                       static_cast<std::size_t>(kListCapacity - doc.Count(list)), list);
}

void ImportIntoDocument(CKXDoc& doc, int target, std::vector<Transaction> read,
                        PayNameList& payNames) {
  const int list = TargetList(target);
  ImportSelection selection = SelectDocumentImports(doc, target, std::move(read));
  Ui& ui = doc.Context().ui;
  if (selection.taken.empty()) {
    ui.ShowMessage(selection.listFull ? kDocumentFull : kNothingImported);
    return;
  }
  OfferPayNames(selection.taken, payNames);
  const bool creditsBeforeDebits = doc.Context().settings.creditsBeforeDebits != 0;
  if (list == kBankList) {
    InsertInDateOrder(doc.List(kBankList), std::move(selection.taken), creditsBeforeDebits);
  } else {
    InsertIntoRegister(doc, std::move(selection.taken), creditsBeforeDebits);
  }
  doc.SetNextImport(selection.nextImport);
  doc.RecomputeBalances(list);
  doc.SetModifiedFlag();
  doc.Update(UpdateCode::ListReplaced, Hint::At(list, 0));
}

}  // namespace kexa
