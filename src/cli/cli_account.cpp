#include "cli/cli_account.h"

#include <algorithm>

#include "lists/reference_lists.h"
#include "operations/shown_flags.h"

namespace kexa {

void PostedCountLine::PostRecurringPosted(int count) {
  count_ += count;
  out_ << count << " recurring transactions were posted\n";
}

CliAccount::CliAccount(CliContext& context, const Calendar& calendar, const Settings& settings,
                       OpenPosting posting)
    : ui_(context.out, context.err),
      posted_(posting.countToOutput ? context.out : context.err),
      services_(ui_, sounds_, screenReader_),
      userFolders_(context.folders, context.files, context.environment, context.programFolder, ui_),
      lists_(std::make_unique<ReferenceLists>(context.files, context.folders, userFolders_, ui_)),
      settings_(settings),
      session_({{calendar, context.files, ui_, services_, settings_},
                {shared_, settings_, posted_, openAccounts_},
                nullptr,
                &lists_->PayNames(),
                &ofx_,
                &userFolders_,
                posting.through}),
      view_(session_.Document()) {
  session_.Document().SetView(&view_);
  openAccounts_.account = &session_.Document();
}

CliAccount::~CliAccount() = default;

bool CliAccount::LoadReferenceLists() { return lists_->LoadReferenceLists(); }

bool CliAccount::SaveReferenceLists() { return lists_->SaveReferenceLists(); }

PayNameList& CliAccount::PayNames() { return lists_->PayNames(); }

int CliAccount::SaveListsAfterAccount() {
  if (lists_->SaveReferenceLists()) return 0;
  ui_.ShowMessage("The account was saved; the list above was not.");
  return kListNotSaved;
}

bool CliAccount::LockForWriting(const std::string& path) {
  Doc().KeepWriterLock();
  return Doc().LockFile(path);
}

bool CliAccount::Open(const std::string& path) {
  if (!session_.Open(path)) return false;
  // A terminal has no restricted view: what posting hid is shown again, with the
  // balances of the full register, which opening has already written when none was hidden.
  const TransactionList& list = Doc().List(kRegisterList);
  const bool hidden =
      Doc().IsRestricted() ||
      std::any_of(list.begin(), list.end(), [](const Transaction& t) { return t.shown != 1; });
  if (!hidden) return true;
  ShowAll(Doc());
  Doc().RecomputeBalances(kRegisterList);
  return true;
}

bool CliAccount::Save() { return session_.Save(); }

}  // namespace kexa
