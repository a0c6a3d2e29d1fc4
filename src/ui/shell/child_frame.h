#pragma once

#include <QMdiSubWindow>
#include <string>

#include "app/account_session.h"
#include "app/account_window.h"
#include "view/ckx_grid_view.h"
#include "view/frame_window.h"
#include "view/view_host.h"

namespace kexa {

class GridTableView;
class MainFrameCore;

// What an account window works with.
struct ChildFrameParts {
  AccountSessionParts account;
  ViewContext view;
  MainFrameCore& frame;
};

// An account window in the main window's MDI area: the account's session, its register
// view and the view's two grids. The session is the route's stop for the commands of the
// view, the document and the window.
class CChildFrame final : public QMdiSubWindow,
                          public ViewHost,
                          public FrameWindow,
                          public AccountWindow {
  Q_OBJECT

 public:
  explicit CChildFrame(ChildFrameParts parts, QWidget* parent = nullptr);
  ~CChildFrame() override;

  AccountSession& Session() { return session_; }
  CKXDoc& Document() { return session_.Document(); }
  CKXGridView& View() { return view_; }

  // Shown maximized while MaximizeDocuments is 1.
  void ActivateFrame();

  // ViewHost
  void FocusGrid(ListKind list) override;
  void ShowBankGrid(bool shown) override;
  void RefreshTitle() override;
  void ApplyGridFont(const GridFont& font) override;

  // FrameWindow
  void OnTick(unsigned tick) override;

  // AccountWindow
  void Saved(const std::string& path) override;
  void CloseWindow() override;

 signals:
  // The document was written to the file.
  void saved(const QString& path);
  // The register view's context menu is to open at `globalPosition`.
  void contextMenuWanted(const QPoint& globalPosition, bool fromKeyboard);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // From the keyboard the menu opens at the view's top-left corner; from the mouse the
  // grid under the pointer becomes active with its cursor on the clicked cell, and
  // anywhere else beeps. `table` is none outside the grids.
  void ContextMenuAsked(GridTableView* table, bool fromKeyboard, const QPoint& globalPosition);

  ChildFrameParts parts_;
  AccountSession session_;
  CKXGridView view_;
  GridTableView* registerTable_;
  GridTableView* bankTable_;
  bool applyingState_ = false;
};

}  // namespace kexa
