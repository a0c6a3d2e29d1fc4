#include "ui/shell/document_windows.h"

#include <QMdiArea>
#include <QTimer>
#include <memory>

#include "app/recent_file_list.h"
#include "app/workspace.h"
#include "contracts/command_id.h"
#include "ui/printing/qt_printing.h"
#include "ui/shell/account_area.h"
#include "ui/shell/child_frame.h"
#include "ui/shell/command_menus.h"
#include "ui/shell/main_frame.h"

namespace kexa {

DocumentWindows::DocumentWindows(DocumentWindowsParts parts, CMainFrame& frame, Settings& settings)
    : QObject(&frame),
      parts_(parts),
      frame_(frame),
      settings_(settings),
      dialogs_(parts.ui, settings, parts.folders) {
  connect(&frame_.MdiArea(), &QMdiArea::subWindowActivated, this, &DocumentWindows::Activated);
  frame_.SetCloseCheck([this] { return SaveAllModified(); });
  frame_.AddCommandTarget(*this);
  connect(&frame_, &CMainFrame::filesDropped, this, &DocumentWindows::OpenFiles);
}

CChildFrame* DocumentWindows::MakeWindow() {
  ChildFrameParts parts{
      {{parts_.calendar, parts_.files, parts_.ui, parts_.services, settings_, parts_.readAhead},
       {parts_.shared, settings_, frame_, *this},
       &dialogs_,
       parts_.payNames,
       parts_.ofx,
       &parts_.folders},
      {parts_.services, parts_.ui, parts_.calendar, settings_, frame_.Metrics()},
      frame_.Core()};
  auto* window = new CChildFrame(parts);
  window->View().SetPrinting(&parts_.printing);
  connect(window, &CChildFrame::saved, this,
          [this](const QString& path) { parts_.recentFiles.Add(path.toStdString()); });
  window->View().SetEmbosser(parts_.embosser);
  connect(window, &CChildFrame::contextMenuWanted, this,
          [this](const QPoint& at, bool fromKeyboard) {
            frame_.Menus().OpenPopup(RegisterContextMenu(), &frame_, at, fromKeyboard);
          });
  return window;
}

void DocumentWindows::Show(CChildFrame& window) {
  frame_.MdiArea().AddWindow(window);
  window.ActivateFrame();
  frame_.MdiArea().setActiveSubWindow(&window);
}

void DocumentWindows::NewDocument() {
  CChildFrame* window = MakeWindow();
  window->Session().New("Account" + std::to_string(++newCount_));
  Show(*window);
  QTimer::singleShot(0, window, [window] { window->View().EditNewAccount(); });
}

bool DocumentWindows::OpenDocumentFile(const std::string& path) {
  if (CChildFrame* open = WindowOf(path)) {
    open->ActivateFrame();
    frame_.MdiArea().setActiveSubWindow(open);
    return true;
  }
  CChildFrame* window = MakeWindow();
  if (!window->Session().Open(path)) {
    delete window;
    return false;
  }
  Show(*window);
  parts_.recentFiles.Add(path);
  return true;
}

bool DocumentWindows::PrintDocumentFile(const std::string& path) {
  std::unique_ptr<CChildFrame> window(MakeWindow());
  if (!window->Session().Open(path)) return false;
  window->Session().RunCommand(CommandId::FilePrintDirect);
  return true;
}

void DocumentWindows::OpenFiles(const QStringList& paths) {
  for (const QString& path : paths) OpenDocumentFile(path.toStdString());
}

void DocumentWindows::OpenDocuments() {
  bool opened = false;
  for (const std::string& path : dialogs_.PromptOpen()) {
    opened = OpenDocumentFile(path) || opened;
  }
  if (opened) dialogs_.Opened();
}

std::vector<CChildFrame*> DocumentWindows::Windows() const {
  std::vector<CChildFrame*> windows;
  for (QMdiSubWindow* window : frame_.MdiArea().subWindowList(QMdiArea::StackingOrder)) {
    if (auto* child = qobject_cast<CChildFrame*>(window)) windows.push_back(child);
  }
  return windows;
}

std::vector<CKXDoc*> DocumentWindows::OpenAccounts() const {
  std::vector<CKXDoc*> documents;
  for (CChildFrame* window : Windows()) documents.push_back(&window->Document());
  return documents;
}

CChildFrame* DocumentWindows::WindowOf(const std::string& path) const {
  for (CChildFrame* window : Windows()) {
    if (window->Document().PathName() == path) return window;
  }
  return nullptr;
}

void DocumentWindows::Activated(QMdiSubWindow* window) {
  auto* child = qobject_cast<CChildFrame*>(window);
  if (!child) {
    frame_.SetActiveWindow({}, nullptr);
    return;
  }
  frame_.SetActiveWindow({&child->Session()}, &child->View());
  child->Session().Activated();
}

bool DocumentWindows::HandlesCommand(CommandId command) const {
  return RecentFileIndex(command).has_value();
}

bool DocumentWindows::IsCommandEnabled(CommandId command) {
  return *RecentFileIndex(command) < parts_.recentFiles.Files().size();
}

void DocumentWindows::RunCommand(CommandId command) { OpenRecentFile(*RecentFileIndex(command)); }

void DocumentWindows::OpenRecentFile(std::size_t index) {
  if (index >= parts_.recentFiles.Files().size()) return;
  const std::string path = parts_.recentFiles.Files()[index];
  if (!OpenDocumentFile(path)) parts_.recentFiles.Remove(index);
}

bool DocumentWindows::SaveAllModified() {
  for (CChildFrame* window : Windows()) {
    if (!window->Session().SaveModified()) return false;
  }
  SaveWorkspace();
  return true;
}

// Bottom-most window first, so the active one comes last.
void DocumentWindows::SaveWorkspace() {
  std::vector<WorkspaceEntry> entries;
  if (frame_.MdiArea().activeSubWindow()) {
    for (CChildFrame* window : Windows()) {
      entries.push_back(
          {window->Document().PathName(), window->View().GetCurrentTransaction(kRegisterList)});
    }
  }
  WriteWorkspace(parts_.profile, entries);
}

}  // namespace kexa
