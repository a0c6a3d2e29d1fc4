#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/account_session.h"
#include "cli/cli_context.h"
#include "cli/cli_ui.h"
#include "contracts/main_frame_post.h"
#include "contracts/settings.h"
#include "contracts/shared_values.h"
#include "contracts/user_folders.h"
#include "document/document_list.h"
#include "interchange/ofx_import.h"
#include "speech/app_services.h"
#include "speech/quiet_outputs.h"
#include "values/calendar.h"
#include "values/date_value.h"
#include "view/headless_document_view.h"

namespace kexa {

class PayNameList;
class ReferenceLists;

// The main frame's count of posted recurring transactions, as a line on a stream.
class PostedCountLine final : public MainFramePost {
 public:
  explicit PostedCountLine(std::ostream& out) : out_(out) {}
  void PostRecurringPosted(int count) override;
  int Count() const { return count_; }

 private:
  std::ostream& out_;
  int count_ = 0;
};

// What opening posts: the recurring transactions due through a date (0: today), their
// count said on standard error unless it goes to standard output.
struct OpenPosting {
  DateValue through;
  bool countToOutput = false;
};

// The accounts kexa-cli has open: one at a time.
class SingleAccountList final : public DocumentList {
 public:
  CKXDoc* account = nullptr;
  std::vector<CKXDoc*> OpenAccounts() const override { return {account}; }
};

// One account as kexa-cli works on it: the program's own account session with a
// terminal Ui, no sound, no screen reader and no window, and the reference lists of the
// user.
class CliAccount {
 public:
  CliAccount(CliContext& context, const Calendar& calendar, const Settings& settings,
             OpenPosting posting = {});
  ~CliAccount();
  CliAccount(const CliAccount&) = delete;
  CliAccount& operator=(const CliAccount&) = delete;

  AccountSession& Session() { return session_; }
  CKXDoc& Doc() { return session_.Document(); }
  CliUi& Ui() { return ui_; }
  AppServices& Services() { return services_; }
  // The user's category, pay-name and item lists, as the program loads them at start
  // and saves them at exit; their messages go to standard error.
  bool LoadReferenceLists();
  bool SaveReferenceLists();
  ReferenceLists& Lists() { return *lists_; }
  UserFolders& Folders() { return userFolders_; }
  PayNameList& PayNames();
  // The user's data folder, where the lists are; empty when there is none.
  std::string UserDataFolder() { return userFolders_.UserDataFolder(); }
  // What the session's OFX imports read with: at first nothing, so they are not available.
  OfxImportParts& OfxImport() { return ofx_; }

  // For a command that writes the account: takes the file's writer lock, held until the
  // command ends; false, after saying so, when another program holds it.
  bool LockForWriting(const std::string& path);
  // Opens the account file as the program does, posting what is due, and shows the whole
  // register; its messages go to standard error.
  bool Open(const std::string& path);
  // How many recurring transactions opening posted.
  int PostedOnOpen() const { return posted_.Count(); }
  // Saves to the path it was opened from or given.
  bool Save();
  // Saves the reference lists after the account was saved: 0, or kListNotSaved after
  // saying that the account was saved.
  int SaveListsAfterAccount();

 private:
  CliUi ui_;
  PostedCountLine posted_;
  SilentSoundPlayer sounds_;
  NoScreenReaderProbe screenReader_;
  AppServices services_;
  UserFolders userFolders_;
  std::unique_ptr<ReferenceLists> lists_;
  // The account's own: what its commands change of them lasts for the command only.
  Settings settings_;
  SharedValues shared_;
  SingleAccountList openAccounts_;
  OfxImportParts ofx_;
  AccountSession session_;
  HeadlessDocumentView view_;
};

}  // namespace kexa
