#include "operations/transfer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/document_list.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "model/field_limits.h"
#include "operations/add_to_register.h"
#include "operations/register_selection.h"
#include "values/case_fold.h"
#include "values/utf8.h"

namespace kexa {

namespace {

// The pay name of a transfer: the source's title without any folder. A title has no
// extension to cut: the window took it off the file name once already, and a second cut
// would leave "Joint" of "Joint.Checking".
std::string TransferPayee(std::string_view sourceTitle) {
  const std::size_t slash = sourceTitle.find_last_of("/\\");
  if (slash != std::string_view::npos) sourceTitle.remove_prefix(slash + 1);
  const std::string payee = "Trans From " + std::string(sourceTitle);
  return std::string(Utf8Prefix(payee, kPayeeLimit));
}

struct Account {
  std::string name;
  CKXDoc* doc;
};

// Every other open account, as the dialog lists them: sorted by name.
std::vector<Account> OtherAccounts(const CKXDoc& doc, const DocumentList& documents) {
  std::vector<Account> accounts;
  for (CKXDoc* other : documents.OpenAccounts()) {
    if (other != &doc) accounts.push_back({std::string(ListedAccountName(other->Title())), other});
  }
  std::stable_sort(accounts.begin(), accounts.end(), [](const Account& a, const Account& b) {
    return CompareIgnoringCase(a.name, b.name) < 0;
  });
  return accounts;
}

}  // namespace

std::string_view ListedAccountName(std::string_view title) {
  while (!title.empty() && (title.back() == '\\' || title.back() == '/')) title.remove_suffix(1);
  return title;
}

void Transfer(CKXDoc& doc, const DocumentList& documents) {
  int row = -1;
  if (!SingleRegisterRow(doc, row)) return;
  const int index = TransactionAtRow(doc, kRegisterList, row);
  if (index < 0) return;
  Ui& ui = doc.Context().ui;
  const std::vector<Account> accounts = OtherAccounts(doc, documents);
  if (accounts.empty()) {
    return ui.ShowMessage(
        "There are no other accounts currently open.\nPlease open another account and try "
        "again.");
  }
  SelectAccountRequest request{"Transfer To Account", {}};
  for (const Account& account : accounts) request.accounts.push_back(account.name);
  const std::optional<std::size_t> chosen = ui.ShowSelectAccountDialog(request);
  if (!chosen || *chosen >= accounts.size()) return;
  TransferTo(*accounts[*chosen].doc, doc.Title(), doc.At(index, kRegisterList));
}

void TransferTo(CKXDoc& target, std::string_view sourceTitle, const Transaction& t) {
  if (!RegisterHasRoom(target)) return;
  Transaction c = t;
  c.amount = -t.amount;
  c.RemoveSplits(true);
  c.payee = TransferPayee(sourceTitle);
  c.SetCleared(false);
  const int index = target.InsertWhole(c);
  target.RecomputeBalances(kRegisterList);
  target.Update(UpdateCode::Inserted, Hint::At(kRegisterList, index));
  target.Update(UpdateCode::BalancesChanged, Hint::At(kRegisterList, 0));
  target.SetModifiedFlag();
}

}  // namespace kexa
