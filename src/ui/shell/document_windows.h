#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "app/account_file_dialogs.h"
#include "app/command_target.h"
#include "document/document_list.h"

class QMdiSubWindow;

namespace kexa {

class AccountReadAhead;
class AppServices;
class CChildFrame;
class CMainFrame;
class Embosser;
class Calendar;
class FileSystem;
class PayNameList;
struct OfxImportParts;
class ProfileStore;
class QtPrinting;
class RecentFileList;
class Ui;
class UserFolders;
struct Settings;
struct SharedValues;

struct DocumentWindowsParts {
  const Calendar& calendar;
  FileSystem& files;
  Ui& ui;
  AppServices& services;
  UserFolders& folders;
  ProfileStore& profile;
  RecentFileList& recentFiles;
  SharedValues& shared;
  QtPrinting& printing;
  // Carries out Emboss Register; none leaves it undone.
  Embosser* embosser = nullptr;
  // The pay names the imports offer theirs to; none leaves the imports and exports out.
  PayNameList* payNames = nullptr;
  // What the OFX imports read with; none leaves them saying they are not available.
  const OfxImportParts* ofx = nullptr;
  // The account read while the program started; none reads every file when it is opened.
  AccountReadAhead* readAhead = nullptr;
};

// The account windows of the main window: New, Open, the recent files and the files
// dropped on the window, the active window's place in the command route and the status
// bar, the question before closing and the workspace. It is the route's stop for the
// recent-file entries.
class DocumentWindows final : public QObject, public CommandTarget, public DocumentList {
  Q_OBJECT

 public:
  DocumentWindows(DocumentWindowsParts parts, CMainFrame& frame, Settings& settings);

  void NewDocument();
  bool OpenDocumentFile(const std::string& path);
  // Opened, printed without the print dialog and closed; false when it could not be opened.
  bool PrintDocumentFile(const std::string& path);
  void OpenDocuments();
  // Before the program closes: every modified document is offered for saving, then the
  // workspace is written; false when the person cancelled.
  bool SaveAllModified();

  std::vector<CChildFrame*> Windows() const;
  std::vector<CKXDoc*> OpenAccounts() const override;

  bool HandlesCommand(CommandId command) const override;
  bool IsCommandEnabled(CommandId command) override;
  void RunCommand(CommandId command) override;

 private:
  CChildFrame* MakeWindow();
  CChildFrame* WindowOf(const std::string& path) const;
  void Show(CChildFrame& window);
  void Activated(QMdiSubWindow* window);
  void SaveWorkspace();
  void OpenFiles(const QStringList& paths);
  // A file that no longer opens leaves the list.
  void OpenRecentFile(std::size_t index);

  DocumentWindowsParts parts_;
  CMainFrame& frame_;
  Settings& settings_;
  AccountFileDialogs dialogs_;
  int newCount_ = 0;
};

}  // namespace kexa
