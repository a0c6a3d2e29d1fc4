// Opening, saving and reloading an account document.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "contracts/ui.h"
#include "document/account_read_ahead.h"
#include "document/ckx_doc.h"
#include "document/damaged_account.h"
#include "model/account_file.h"
#include "model/document_messages.h"
#include "model/split_folding.h"
#include "values/calendar.h"
#include "values/date_format.h"

namespace kexa {

namespace {

void Report(Ui& ui, const FileResult& result) {
  if (!result.ok && !result.message.empty()) ui.ShowMessage(result.message);
}

}  // namespace

void CKXDoc::Reset() {
  splitsExpanded_ = false;
  restricted_ = false;
  canSave_ = true;
  damaged_ = false;
  bankList_.clear();
  registerList_.clear();
  properties_ = AccountProperties{};
}

bool CKXDoc::LockFile(const std::string& path) {
  if (HoldsLockOf(path)) return true;
  std::unique_ptr<FileLock> lock = TakeLock(path);
  if (!lock) return false;
  lock_ = std::move(lock);
  lockedPath_ = path;
  return true;
}

std::unique_ptr<FileLock> CKXDoc::TakeLock(const std::string& path) {
  std::unique_ptr<FileLock> lock = context_.files.LockForWriting(path);
  if (!lock) context_.ui.ShowMessage(kOpenElsewhere);
  return lock;
}

bool CKXDoc::MayWriteOver(const std::string& path) {
  if (path != stampPath_ || !stamp_ || context_.files.Stamp(path) == stamp_) return true;
  MessageBoxRequest question;
  question.text = std::string(kChangedOnDisk) + path + std::string(kWriteOverChanges);
  question.buttons = MessageButtons::YesNo;
  question.icon = MessageIcon::Question;
  question.noByDefault = true;
  return context_.ui.ShowMessageBox(question) == MessageAnswer::Yes;
}

bool CKXDoc::OnOpenDocument(const std::string& path) {
  if (keepsLock_ && !LockFile(path)) return false;
  if (!ReadAccount(path)) {
    lock_.reset();
    return false;
  }
  pathName_ = path;
  return true;
}

// The register takes the list read as it is; the bank transactions are moved out of it,
// and the register's transactions after the first of them close up. A file this program
// wrote has them at its end, so no register transaction moves. What is past a list's
// capacity is left out, and a list left short cannot be saved: the file would lose it.
void CKXDoc::TakeTransactions(std::vector<Transaction>&& read) {
  const auto capacity = static_cast<std::size_t>(kListCapacity);
  auto isBank = [](const Transaction& t) { return t.bank != 0; };
  registerList_ = std::move(read);
  const auto firstBank = std::find_if(registerList_.begin(), registerList_.end(), isBank);
  const auto banked =
      static_cast<std::size_t>(std::count_if(firstBank, registerList_.end(), isBank));
  bankList_.reserve(std::min(banked, capacity));
  auto kept = firstBank;
  for (auto t = firstBank; t != registerList_.end(); ++t) {
    if (!isBank(*t)) {
      *kept++ = std::move(*t);
    } else if (bankList_.size() < capacity) {
      bankList_.push_back(std::move(*t));
    } else {
      canSave_ = false;
    }
  }
  registerList_.erase(kept, registerList_.end());
  if (registerList_.size() > capacity) {
    registerList_.erase(registerList_.begin() + kListCapacity, registerList_.end());
    canSave_ = false;
  }
}

bool CKXDoc::ReadAccount(const std::string& path) {
  // Taken before reading: a change made while the file is read shows at the next save.
  std::optional<FileStamp> stamp = context_.files.Stamp(path);
  std::unique_ptr<AccountFile> read =
      context_.readAhead ? context_.readAhead->Take(path, stamp) : nullptr;
  if (!read) {
    read = std::make_unique<AccountFile>(context_.calendar);
    const FileResult result = read->Load(path, context_.files);
    if (!result.ok) {
      Report(context_.ui, result);
      return false;
    }
  }
  AccountFile& file = *read;
  Reset();
  stamp_ = stamp;
  stampPath_ = path;
  if (file.unreadRecords > 0) {
    damaged_ = true;
    context_.ui.ShowMessage(UnreadRecordsMessage(file.unreadRecords));
  }
  TakeTransactions(std::move(file.transactions));
  properties_.startBal = file.header.StartBal;
  properties_.minBal = file.header.MinBal;
  properties_.inst = file.header.Inst;
  properties_.comments = file.header.Comments;
  properties_.accNum = file.header.AccNum;
  const DateValue nextImport = context_.calendar.ParseDate(file.header.NextImport, kFileDateFormat);
  if (!nextImport.IsNone()) properties_.nextImport = nextImport;
  modified_ = false;
  if (postDueOnOpen) postDueOnOpen(*this);
  RecomputeBalances();
  return true;
}

bool CKXDoc::OnSaveDocument(const std::string& path) {
  if (!canSave_) {
    context_.ui.ShowMessage("This document has been truncated to " + std::to_string(kListCapacity) +
                            " transactions.\nFor your protection, saving has been disabled.");
    return false;
  }
  std::unique_ptr<FileLock> newLock;
  if (keepsLock_ && !HoldsLockOf(path)) {
    newLock = TakeLock(path);
    if (!newLock) return false;
  }
  if (!MayWriteOver(path)) return false;
  if (damaged_ && path == pathName_ && !KeepDamagedOriginal(context_.files, context_.ui, path)) {
    return false;
  }
  AccountFile file(context_.calendar);
  file.transactions = registerList_;
  if (splitsExpanded_) {
    int none = -1;
    FoldAll(file.transactions, none);
  }
  file.transactions.insert(file.transactions.end(), bankList_.begin(), bankList_.end());
  file.header.StartBal = properties_.startBal;
  file.header.MinBal = properties_.minBal;
  file.header.NextImport = context_.calendar.FormatDate(properties_.nextImport, kFileDateFormat);
  file.header.AccNum = properties_.accNum;
  file.header.Inst = properties_.inst;
  file.header.Comments = properties_.comments;
  const FileResult result = file.Save(path, context_.files);
  Report(context_.ui, result);
  if (!result.ok) return false;
  modified_ = false;
  damaged_ = false;
  stamp_ = context_.files.Stamp(path);
  stampPath_ = path;
  if (newLock) {
    lock_ = std::move(newLock);
    lockedPath_ = path;
  }
  return true;
}

bool CKXDoc::Reload() {
  if (pathName_.empty()) return true;
  if (!ReadAccount(pathName_)) return false;
  Update(UpdateCode::Reloaded);
  return true;
}

}  // namespace kexa
