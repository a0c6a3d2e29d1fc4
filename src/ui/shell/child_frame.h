#pragma once

#include <QMdiSubWindow>
#include <string>

#include "app/command_target.h"
#include "document/ckx_doc.h"
#include "operations/register_commands.h"
#include "view/ckx_grid_view.h"
#include "view/frame_window.h"
#include "view/view_host.h"

namespace kexa {

class AccountFileDialogs;
class GridTableView;
class MainFrameCore;
class PayNameList;
struct OfxImportParts;
class UserFolders;

// What an account window works with.
struct ChildFrameParts {
  DocumentContext document;
  ViewContext view;
  MainFrameCore& frame;
  AccountFileDialogs& dialogs;
  RegisterCommandParts commands;
  // The user's pay names, for the imports; none leaves the interchange commands out.
  PayNameList* payNames = nullptr;
  // What the OFX imports read with; none leaves them saying they are not available.
  const OfxImportParts* ofx = nullptr;
  // Where the data folder is, for the bank layouts the CSV imports remember.
  UserFolders* folders = nullptr;
};

// An account window in the main window's MDI area: the document, its register view and
// the view's two grids. It is the route's stop for the commands of the view, the
// document and the window.
class CChildFrame final : public QMdiSubWindow,
                          public ViewHost,
                          public FrameWindow,
                          public CommandTarget {
  Q_OBJECT

 public:
  explicit CChildFrame(ChildFrameParts parts, QWidget* parent = nullptr);
  ~CChildFrame() override;

  CKXDoc& Document() { return doc_; }
  CKXGridView& View() { return view_; }

  // An empty account titled `title` whose properties dialog opens.
  void NewDocument(const std::string& title);
  // False with the document's message when the file cannot be read.
  bool OpenDocument(const std::string& path);
  // Shown maximized while MaximizeDocuments is 1.
  void ActivateFrame();
  // Save, Save As and the question before closing a modified document; false when
  // nothing was saved or the person cancelled.
  bool Save();
  bool SaveAs();
  bool SaveModified();
  // The window became the active one.
  void Activated();

  // ViewHost
  void FocusGrid(ListKind list) override;
  void ShowBankGrid(bool shown) override;
  void RefreshTitle() override;
  void ApplyGridFont(const GridFont& font) override;

  // FrameWindow
  void OnTick(unsigned tick) override;

  bool HandlesCommand(CommandId command) const override;
  bool IsCommandEnabled(CommandId command) override;
  bool IsCommandChecked(CommandId command) override;
  void RunCommand(CommandId command) override;

 signals:
  // The document was written to the file.
  void saved(const QString& path);
  // The register view's context menu is to open at `globalPosition`.
  void contextMenuWanted(const QPoint& globalPosition, bool fromKeyboard);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool SaveTo(const std::string& path);
  // From the keyboard the menu opens at the view's top-left corner; from the mouse the
  // grid under the pointer becomes active with its cursor on the clicked cell, and
  // anywhere else beeps. `table` is none outside the grids.
  void ContextMenuAsked(GridTableView* table, bool fromKeyboard, const QPoint& globalPosition);

  ChildFrameParts parts_;
  CKXDoc doc_;
  CKXGridView view_;
  RegisterCommands commands_;
  GridTableView* registerTable_;
  GridTableView* bankTable_;
  bool lastModified_ = false;
  bool applyingState_ = false;
};

}  // namespace kexa
