#include "cli/cli_account.h"

#include "lists/reference_lists.h"
#include "operations/post_due.h"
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
      doc_(DocumentContext{calendar, context.files, ui_, services_, settings}),
      view_(doc_),
      userFolders_(context.folders, context.files, context.environment, context.programFolder, ui_),
      lists_(std::make_unique<ReferenceLists>(context.files, context.folders, userFolders_, ui_)) {
  doc_.SetView(&view_);
  PostDueWhenOpened(doc_, posted_, posting.through);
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
  doc_.KeepWriterLock();
  return doc_.LockFile(path);
}

bool CliAccount::Open(const std::string& path) {
  if (!doc_.OnOpenDocument(path)) return false;
  // A terminal has no restricted view: what posting hid is shown again, with the
  // balances of the full register.
  ShowAll(doc_);
  doc_.RecomputeBalances(kRegisterList);
  return true;
}

bool CliAccount::Save() { return doc_.OnSaveDocument(doc_.PathName()); }

}  // namespace kexa
