#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/hint.h"
#include "contracts/list_kind.h"
#include "model/account_properties.h"
#include "model/date_position.h"
#include "model/file_system.h"
#include "values/money.h"

namespace kexa {

class AccountReadAhead;
class AppServices;
class Calendar;
class DocumentView;
class Ui;
struct Settings;
enum class CommandId : int;

// What a document works with. The settings give CreditsBeforeDebits and the column
// layout of the row texts.
struct DocumentContext {
  const Calendar& calendar;
  FileSystem& files;
  Ui& ui;
  AppServices& services;
  const Settings& settings;
  // The account read while the program started, taken by the open of its path; none reads
  // every file when it is opened.
  AccountReadAhead* readAhead = nullptr;
};

struct RegisterBalances {
  Money cleared;
  Money total;
};

// One open account: its two lists in date order, its properties, the running balances,
// reading and writing its file, and the updates it sends its view.
class CKXDoc {
 public:
  explicit CKXDoc(DocumentContext context);
  CKXDoc(const CKXDoc&) = delete;
  CKXDoc& operator=(const CKXDoc&) = delete;

  const DocumentContext& Context() const { return context_; }

  // The framework's part: title, path and modified flag.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& PathName() const { return pathName_; }
  void SetPathName(std::string path) { pathName_ = std::move(path); }
  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }

  // None: every command returns at once.
  DocumentView* View() const { return view_; }
  void SetView(DocumentView* view) { view_ = view; }
  // Tells the view, if there is one.
  void Update(UpdateCode code);
  void Update(UpdateCode code, const Hint& hint);

  TransactionList& List(ListKind n) { return n == kBankList ? bankList_ : registerList_; }
  const TransactionList& List(ListKind n) const {
    return n == kBankList ? bankList_ : registerList_;
  }
  int Count(ListKind n) const { return static_cast<int>(List(n).size()); }
  Transaction& At(int index, ListKind n) { return List(n)[index]; }
  const Transaction& At(int index, ListKind n) const { return List(n)[index]; }
  // The texts of the visible columns, tab-separated.
  std::string RowText(ListKind n, int index) const;
  void AppendRowText(std::string& text, ListKind n, int index) const;
  // One column's text; the Status column gives the empty text.
  std::string CellText(ListKind n, int index, ColumnId column) const;

  bool HasRoom(ListKind list) const { return Count(list) < kListCapacity; }
  // Copies t into the list at its date position; returns its index.
  int Insert(ListKind list, const Transaction& t);
  // Inserts t into the register among whole transactions: while splits are expanded the
  // groups are folded around the insertion, so t never lands between the lines of one.
  // Returns its index in the register as it stands. The register must have room.
  int InsertWhole(const Transaction& t);
  int FindDatePosition(ListKind list, DateValue date, bool afterGroup, bool& found) const;
  // Running balances of the shown transactions, summed in whole cents, of one list or
  // of both. A restricted register starts from 0, the bank list always does.
  void RecomputeBalances(ListKind list);
  void RecomputeBalances();
  // Over the whole register, shown or not.
  RegisterBalances ClearedAndTotal() const;

  Money StartBal() const { return properties_.startBal; }
  Money MinBal() const { return properties_.minBal; }
  const AccountProperties& Properties() const { return properties_; }
  // Imports move it past the newest transaction they took.
  void SetNextImport(DateValue date) { properties_.nextImport = date; }
  bool CanSave() const { return canSave_; }
  // Some records of the file could not be read; saving over it asks first.
  bool IsDamaged() const { return damaged_; }
  bool IsRestricted() const { return restricted_; }
  void SetRestricted(bool restricted) { restricted_ = restricted; }
  // Restricted exactly when some register transaction is hidden.
  void UpdateRestricted();
  bool SplitsExpanded() const { return splitsExpanded_; }
  void SetSplitsExpanded(bool expanded) { splitsExpanded_ = expanded; }

  // Copies of the selected transactions of the active grid, in row order; for a single
  // row with mode 0 or 2, every row of that grid.
  void CopySelected(TransactionList& out, int mode) const;
  // The selected row offsets of the active grid, which list gives, or of the given
  // list's grid; false without a view or without a selected row.
  bool ActiveSelection(ListKind& list, int& first, int& last) const;
  bool Selection(ListKind list, int& first, int& last) const;
  // After register transaction index was replaced in place: moves it to its date's
  // position when the date changed and tells the view. Returns its index now.
  int TransactionChanged(int index, bool dateChanged, bool amountChanged);

  // The framework's open and save of a path, with the messages of the account file.
  // Saving over a file that another program changed since it was read here asks first.
  bool OnOpenDocument(const std::string& path);
  bool OnSaveDocument(const std::string& path);
  // Keeps other writers off the account's file: from now on opening and saving take the
  // writer lock of the file, and the document holds it until it goes or is saved
  // elsewhere.
  void KeepWriterLock() { keepsLock_ = true; }
  // Takes the writer lock of path now, unless it is held already; false, after saying
  // so, when another program holds it.
  bool LockFile(const std::string& path);
  // Reads the account again from its file; succeeds at once without a path. When the
  // file cannot be read the document stays as it was.
  bool Reload();
  // Clears the status message and lets go of the file's writer lock; the framework
  // closes the document after it.
  void OnCloseDocument();

  // Alt+Enter, and a new account's first question.
  void EditProperties();
  // The document's own commands; false for the others.
  bool OnCommand(CommandId command);

  // Posts the recurring transactions due through today when a file has been opened,
  // without an update. Nothing is posted until recurrence sets it.
  std::function<void(CKXDoc&)> postDueOnOpen;

 private:
  // Replaces the account by the file's; a file that cannot be read changes nothing.
  bool ReadAccount(const std::string& path);
  void TakeTransactions(std::vector<Transaction>&& read);
  void Reset();
  // The lock of path, or none after the message.
  std::unique_ptr<FileLock> TakeLock(const std::string& path);
  bool HoldsLockOf(const std::string& path) const { return lock_ && path == lockedPath_; }
  // False when the file at path changed on disk since it was read or saved here and the
  // person would not write over it.
  bool MayWriteOver(const std::string& path);

  DocumentContext context_;
  std::string title_;
  std::string pathName_;
  bool modified_ = false;
  DocumentView* view_ = nullptr;
  bool keepsLock_ = false;
  std::unique_ptr<FileLock> lock_;
  std::string lockedPath_;
  // The version of the file the lists were last read from or written to, and its path.
  std::optional<FileStamp> stamp_;
  std::string stampPath_;

  bool splitsExpanded_ = false;
  bool restricted_ = false;
  bool canSave_ = true;
  // Records of the file were left out on reading: the first save over it asks and keeps
  // the file as it was.
  bool damaged_ = false;
  TransactionList bankList_;
  TransactionList registerList_;
  AccountProperties properties_;
};

}  // namespace kexa
