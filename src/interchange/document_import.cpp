#include "interchange/document_import.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "contracts/settings.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "interchange/already_in_list.h"
#include "interchange/import_selection.h"
#include "interchange/imported_text.h"
#include "interchange/insert_in_date_order.h"
#include "interchange/interchange_texts.h"
#include "lists/pay_name_list.h"
#include "model/document_messages.h"
#include "operations/expanded_splits.h"
#include "values/invalid_amount.h"
#include "values/money.h"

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

bool AmountsInRange(const Transaction& t) {
  if (!IsAmountInRange(t.amount)) return false;
  if (!t.HasSplits()) return true;
  return std::all_of(t.Splits()->items.begin(), t.Splits()->items.end(),
                     [](const SplitItem& line) { return IsAmountInRange(line.amount); });
}

// What the import left out of the file, said after it.
void SayWhatWasLeft(Ui& ui, const ImportSelection& selection) {
  if (selection.cut) ui.ShowMessage(kStatementCutShort);
  if (selection.listFull) ui.ShowMessage(NotImportedForRoom(selection.left));
}

}  // namespace

ImportSelection SelectDocumentImports(const CKXDoc& doc, ListKind list,
                                      std::vector<Transaction> read) {
  return SelectImports(std::move(read), doc.Properties().nextImport,
                       static_cast<std::size_t>(kListCapacity - doc.Count(list)), list);
}

std::size_t DropAlreadyInDocument(const CKXDoc& doc, ListKind list,
                                  std::vector<Transaction>& read) {
  const DateValue nextImport = doc.Properties().nextImport;
  std::erase_if(
      read, [&](const Transaction& t) { return t.date < nextImport || t.date > kLastValidDate; });
  CleanImportedTexts(read);
  return DropAlreadyInList(read, doc.List(list));
}

std::string AlreadyInListText(std::size_t count) {
  if (count == 1) return "1 transaction already in the list was skipped.";
  return std::to_string(count) + " transactions already in the list were skipped.";
}

std::size_t ImportIntoDocument(CKXDoc& doc, ListKind list, std::vector<Transaction> read,
                               PayNameList& payNames, AlreadyInList already,
                               std::optional<DateValue> cutDate) {
  Ui& ui = doc.Context().ui;
  if (!std::all_of(read.begin(), read.end(), AmountsInRange)) {
    ui.ShowMessage(kInvalidAmount);
    return 0;
  }
  const DateValue nextImport = doc.Properties().nextImport;
  std::size_t skipped = already.skipped;
  if (already.dropMatches) skipped += DropAlreadyInDocument(doc, list, read);
  ImportSelection selection =
      SelectImports(std::move(read), nextImport,
                    static_cast<std::size_t>(kListCapacity - doc.Count(list)), list, cutDate);
  if (selection.taken.empty()) {
    if (selection.cut) ui.ShowMessage(kStatementCutShort);
    std::string message = !selection.listFull ? std::string(kNothingImported)
                          : doc.HasRoom(list) ? NotImportedForRoom(selection.left)
                                              : std::string(kDocumentFull);
    if (skipped > 0) message += "\n\n" + AlreadyInListText(skipped);
    ui.ShowMessage(message);
    return 0;
  }
  const std::size_t taken = selection.taken.size();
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
  SayWhatWasLeft(ui, selection);
  if (skipped > 0) {
    ui.ShowMessageBox({AlreadyInListText(skipped), MessageButtons::Ok, MessageIcon::Information});
  }
  return taken;
}

}  // namespace kexa
