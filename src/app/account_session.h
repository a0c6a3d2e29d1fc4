#pragma once

#include <string>

#include "app/command_target.h"
#include "document/ckx_doc.h"
#include "operations/register_commands.h"
#include "values/date_value.h"

namespace kexa {

class AccountFileDialogs;
class AccountWindow;
class CKXGridView;
class PayNameList;
class UserFolders;
struct OfxImportParts;

// What an account session works with.
struct AccountSessionParts {
  DocumentContext document;
  RegisterCommandParts commands;
  // Save As asks for the file name with these; none leaves an account without a file unsaved.
  AccountFileDialogs* dialogs = nullptr;
  // The user's pay names, for the imports; none leaves the interchange commands out.
  PayNameList* payNames = nullptr;
  // What the OFX imports read with; none leaves them saying they are not available.
  const OfxImportParts* ofx = nullptr;
  // Where the data folder is, for the bank layouts the CSV imports remember.
  UserFolders* folders = nullptr;
  // Opening posts what is due through this date (0: today) to the commands' main frame.
  DateValue postThrough{};
};

// One account as every front end works on it: the document and its operations, opening
// and saving its file, the question before closing, the window's title, and the road a
// command takes through the account: the account's own commands, then the imports and
// exports, the operations and last the register view.
class AccountSession final : public CommandTarget {
 public:
  explicit AccountSession(AccountSessionParts parts);
  AccountSession(const AccountSession&) = delete;
  AccountSession& operator=(const AccountSession&) = delete;

  CKXDoc& Document() { return doc_; }
  RegisterCommands& Operations() { return operations_; }
  // The register view: it gets the first update and the commands the account does not
  // take, and its editing goes to the operations. Without one there are no view commands.
  void SetView(CKXGridView* view);
  // The window that shows the title and closes on Close; none shows and closes nothing.
  void SetWindow(AccountWindow* window) { window_ = window; }

  // An empty account named title.
  void New(const std::string& title);
  // False with the document's message when the file cannot be read.
  bool Open(const std::string& path);
  // False when nothing was saved or the person cancelled.
  bool Save();
  bool SaveAs();
  // The question before a modified account closes: true when it may close.
  bool SaveModified();
  // After SaveModified the document lets its file go; false when it stays open.
  bool Close();
  // The window became the active one: the view says the account's name and takes the focus.
  void Activated();

  // The window's title; out of date once the document's modified mark differs from the
  // one the title last showed.
  std::string FrameTitle();
  bool TitleOutOfDate() const { return doc_.IsModified() != titleModified_; }

  bool HandlesCommand(CommandId command) const override;
  bool IsCommandEnabled(CommandId command) override;
  bool IsCommandChecked(CommandId command) override;
  void RunCommand(CommandId command) override;

 private:
  bool SaveTo(const std::string& path);
  // The account becomes the file's: its path, and its title from the file's name.
  void NameAfter(const std::string& path);
  // The view's first update and the window's title.
  void Show();
  bool RunInterchangeCommand(CommandId command);

  AccountSessionParts parts_;
  CKXDoc doc_;
  RegisterCommands operations_;
  CKXGridView* view_ = nullptr;
  AccountWindow* window_ = nullptr;
  bool titleModified_ = false;
};

}  // namespace kexa
