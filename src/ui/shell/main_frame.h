#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/command_router.h"
#include "app/command_target.h"
#include "contracts/main_frame_post.h"
#include "ui/shell/qt_font_metrics.h"
#include "ui/shell/status_bar_panes.h"
#include "view/main_frame_core.h"

class QMdiSubWindow;
class QToolBar;

namespace kexa {

class AccountArea;
class AppServices;
class CKXGridView;
class CommandMenus;
class ProfileStore;
struct Settings;

// The main window: the account windows in an MDI area, the menu bar (menu 128 while no
// account window is active, 129 while one is), the toolbar, the status bar with its five
// panes, and the 50 ms timer that ticks every window. It is the route's stop for the
// commands of the frame, before the application object.
class CMainFrame final : public QMainWindow, public CommandTarget, public MainFramePost {
  Q_OBJECT

 public:
  static constexpr int kTickMilliseconds = 50;

  // `application` handles the application object's commands; `profile` keeps the bar
  // state; `settings` are the program's, loaded before the frame is made.
  CMainFrame(AppServices& services, CommandTarget& application, ProfileStore& profile,
             Settings& settings, QWidget* parent = nullptr);
  ~CMainFrame() override;

  CommandRouter& Router() { return router_; }
  CommandMenus& Menus() { return *menus_; }
  AccountArea& MdiArea() { return *mdiArea_; }
  QToolBar& ToolBar() { return *toolBar_; }
  StatusBarPanes& Panes() { return *panes_; }
  // What the frame does without a window system: the tick and the messages to every
  // window.
  MainFrameCore& Core() { return core_; }
  const FontMetrics& Metrics() const { return metrics_; }
  unsigned TickCount() const { return core_.TickCount(); }

  // The stops of the active account window, asked before the frame, and its view, which
  // gives the panes; none while no account window is active.
  void SetActiveWindow(std::vector<CommandTarget*> targets, CKXGridView* view);
  CKXGridView* ActiveView() const { return activeView_; }
  // A stop asked after the frame and before the application object.
  void AddCommandTarget(CommandTarget& target);
  // What the program does when idle: the toolbar buttons' states and the pane texts.
  void UpdateCommandUi();
  // Asked when the window is to close, after the bar state was saved; false keeps it
  // open.
  void SetCloseCheck(std::function<bool()> check) { closeCheck_ = std::move(check); }
  // Another start asked for this copy: the window, restored when minimised, or the
  // dialog it shows comes to the front.
  void BringToFront();

  bool HandlesCommand(CommandId command) const override;
  bool IsCommandEnabled(CommandId command) override;
  bool IsCommandChecked(CommandId command) override;
  void RunCommand(CommandId command) override;

  // The count is shown once the command that posted it has finished.
  void PostRecurringPosted(int count) override;

 signals:
  // Files dropped on the window, to be opened each like a file of the command line.
  void filesDropped(const QStringList& paths);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateToolBar();
  void SetToolbarIcons();
  void UpdateRoute();
  void ShowMenuFor(QMdiSubWindow* active);
  void SayStatusBar();
  void ShowPrompt(const QString& prompt);
  void RestoreStatus();
  bool MenuOpen() const;
  void SaveBarState();
  void RestoreBarState();

  AppServices& services_;
  CommandTarget& application_;
  ProfileStore& profile_;
  QtFontMetrics metrics_;
  MainFrameCore core_;
  CommandRouter router_;
  std::vector<CommandTarget*> windowTargets_;
  std::vector<CommandTarget*> frameTargets_;
  CKXGridView* activeView_ = nullptr;
  AccountArea* mdiArea_;
  StatusBarPanes* panes_;
  QtStatusSink statusSink_;
  QToolBar* toolBar_ = nullptr;
  CommandMenus* menus_;
  QTimer timer_;
  std::function<bool()> closeCheck_;
  bool accountMenuShown_ = false;
};

}  // namespace kexa
