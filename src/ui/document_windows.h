#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "app/account_file_dialogs.h"

class QMdiSubWindow;

namespace kexa {

class AppServices;
class CChildFrame;
class CMainFrame;
class Embosser;
class Calendar;
class FileSystem;
class ProfileStore;
class Ui;
class UserFolders;
struct Settings;

struct DocumentWindowsParts {
  const Calendar& calendar;
  FileSystem& files;
  Ui& ui;
  AppServices& services;
  UserFolders& folders;
  ProfileStore& profile;
  Embosser& embosser;
};

// The account windows of the main window: New, Open, the active window's place in the
// command route and the status bar, the question before closing and the workspace.
class DocumentWindows final : public QObject {
  Q_OBJECT

 public:
  DocumentWindows(DocumentWindowsParts parts, CMainFrame& frame, Settings& settings);

  void NewDocument();
  bool OpenDocumentFile(const std::string& path);
  void OpenDocuments();
  // Before the program closes: every modified document is offered for saving, then the
  // workspace is written; false when the person cancelled.
  bool SaveAllModified();

  std::vector<CChildFrame*> Windows() const;

 private:
  CChildFrame* MakeWindow();
  CChildFrame* WindowOf(const std::string& path) const;
  void Show(CChildFrame& window);
  void Activated(QMdiSubWindow* window);
  void SaveWorkspace();

  DocumentWindowsParts parts_;
  CMainFrame& frame_;
  Settings& settings_;
  AccountFileDialogs dialogs_;
  int newCount_ = 0;
};

}  // namespace kexa
