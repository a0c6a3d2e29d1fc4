#include "ui/shell/main_frame.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <string>

#include "app/accelerators.h"
#include "app/command_prompts.h"
#include "app/menu_resources.h"
#include "app/profile_store.h"
#include "app/toolbar_resources.h"
#include "contracts/program_name.h"
#include "speech/app_services.h"
#include "ui/shell/account_area.h"
#include "ui/shell/command_keys.h"
#include "ui/shell/command_menus.h"
#include "ui/shell/qt_text.h"
#include "view/status_panes.h"

namespace kexa {

namespace {

constexpr std::string_view kBarStateSection = "BarState";
constexpr std::string_view kToolBarStateKey = "Bars";
constexpr std::string_view kStatusBarKey = "StatusBar";

QIcon ToolbarIcon(const QStyle& style, CommandId command) {
  switch (command) {
    case CommandId::FileNew:
      return style.standardIcon(QStyle::SP_FileIcon);
    case CommandId::FileOpen:
      return style.standardIcon(QStyle::SP_DialogOpenButton);
    case CommandId::FileSave:
      return style.standardIcon(QStyle::SP_DialogSaveButton);
    case CommandId::EditCut:
      return QIcon::fromTheme(QStringLiteral("edit-cut"));
    case CommandId::EditCopy:
      return QIcon::fromTheme(QStringLiteral("edit-copy"));
    case CommandId::EditPaste:
      return QIcon::fromTheme(QStringLiteral("edit-paste"));
    case CommandId::FilePrint:
      return QIcon::fromTheme(QStringLiteral("document-print"));
    default:
      return style.standardIcon(QStyle::SP_MessageBoxInformation);
  }
}

QStringList LocalFiles(const QMimeData* data) {
  QStringList paths;
  if (data == nullptr) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  return paths;
}

}  // namespace

CMainFrame::CMainFrame(AppServices& services, CommandTarget& application, ProfileStore& profile,
                       Settings& settings, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      application_(application),
      profile_(profile),
      core_(services, settings, metrics_),
      mdiArea_(new AccountArea(this)),
      panes_(new StatusBarPanes(this)),
      statusSink_(*panes_),
      menus_(new CommandMenus(router_, this)) {
  new CommandKeys(*this, router_, MainAccelerators());
  new CommandKeys(*this, router_, AccountWindowAccelerators());
  setWindowTitle(QtText(kProgramName));
  setAcceptDrops(true);
  // Without a name a screen reader calls the area "layered pane" each time it is entered.
  mdiArea_->setAccessibleName(QStringLiteral("Accounts"));
  setCentralWidget(mdiArea_);
  setStatusBar(panes_);
  CreateToolBar();
  RestoreBarState();
  SetActiveWindow({}, nullptr);
  menus_->FillMenuBar(*menuBar(), NoAccountMenu());
  services_.SetStatusSink(&statusSink_);
  core_.OnCreate();

  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &CMainFrame::ShowMenuFor);
  connect(menus_, &CommandMenus::promptChanged, this, &CMainFrame::ShowPrompt);
  connect(menus_, &CommandMenus::menusClosed, this, &CMainFrame::RestoreStatus);
  connect(&timer_, &QTimer::timeout, this, [this] { core_.OnTimer(); });
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &CMainFrame::UpdateCommandUi);
  timer_.start(kTickMilliseconds);
}

// The account windows go first, while the frame's core they are registered with is whole.
CMainFrame::~CMainFrame() {
  mdiArea_->disconnect();
  timer_.stop();
  delete mdiArea_;
  services_.SetStatusSink(nullptr);
}

void CMainFrame::CreateToolBar() {
  toolBar_ = addToolBar(QStringLiteral("Standard"));
  toolBar_->setObjectName(QStringLiteral("Toolbar"));
  toolBar_->setIconSize(QSize(16, 15));
  for (const std::optional<CommandId>& button : ToolbarButtons()) {
    if (!button) {
      toolBar_->addSeparator();
      continue;
    }
    const CommandId command = *button;
    const int id = static_cast<int>(command);
    QAction* action = toolBar_->addAction(QtText(CommandToolTip(id)));
    action->setData(id);
    action->setToolTip(QtText(CommandToolTip(id)));
    action->setStatusTip(QtText(CommandPrompt(id)));
    connect(action, &QAction::triggered, this, [this, command] { router_.Execute(command); });
  }
  // Finding the icons takes a while: they come once the first words are on their way.
  QTimer::singleShot(0, this, &CMainFrame::SetToolbarIcons);
}

void CMainFrame::SetToolbarIcons() {
  for (QAction* action : toolBar_->actions()) {
    if (action->data().isValid()) {
      action->setIcon(ToolbarIcon(*style(), static_cast<CommandId>(action->data().toInt())));
    }
  }
}

void CMainFrame::SetActiveWindow(std::vector<CommandTarget*> targets, CKXGridView* view) {
  activeView_ = view;
  windowTargets_ = std::move(targets);
  UpdateRoute();
}

void CMainFrame::AddCommandTarget(CommandTarget& target) {
  frameTargets_.push_back(&target);
  UpdateRoute();
}

void CMainFrame::UpdateRoute() {
  std::vector<CommandTarget*> route = windowTargets_;
  route.push_back(this);
  route.insert(route.end(), frameTargets_.begin(), frameTargets_.end());
  route.push_back(&application_);
  router_.SetRoute(std::move(route));
}

void CMainFrame::ShowMenuFor(QMdiSubWindow* active) {
  const bool account = active != nullptr;
  if (account == accountMenuShown_) return;
  accountMenuShown_ = account;
  menus_->FillMenuBar(*menuBar(), account ? AccountMenu() : NoAccountMenu());
}

void CMainFrame::UpdateCommandUi() {
  for (QAction* action : toolBar_->actions()) {
    const std::optional<CommandId> command = CommandMenus::CommandOf(*action);
    if (command) action->setEnabled(router_.IsEnabled(*command));
  }
  const std::array<std::string, 4> texts = StatusPaneTexts(activeView_);
  for (int pane = 1; pane < kStatusPaneCount; ++pane) {
    panes_->SetPaneText(pane, QtText(texts[static_cast<std::size_t>(pane - 1)]));
  }
}

void CMainFrame::BringToFront() {
  if (isMinimized()) showNormal();
  QWidget* dialog = QApplication::activeModalWidget();
  QWidget* target = dialog ? dialog : this;
  target->raise();
  target->activateWindow();
}

bool CMainFrame::MenuOpen() const {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
}

// While a menu is open the message pane shows the highlighted item's prompt.
void CMainFrame::SayStatusBar() {
  UpdateCommandUi();
  const std::string message =
      MenuOpen() ? panes_->PaneText(0).toStdString() : services_.LastStatusText();
  kexa::SayStatusBar(services_, message, activeView_);
}

void CMainFrame::ShowPrompt(const QString& prompt) { panes_->SetPaneText(0, prompt); }

void CMainFrame::RestoreStatus() { core_.OnMenuClosed(); }

// Toolbar buttons show their prompt while the pointer rests on them.
bool CMainFrame::event(QEvent* event) {
  if (event->type() != QEvent::StatusTip) return QMainWindow::event(event);
  if (!MenuOpen()) {
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    panes_->SetPaneText(0, tip.isEmpty() ? QtText(services_.LastStatusText()) : tip);
  }
  return true;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  SaveBarState();
  if (closeCheck_ && !closeCheck_()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// The window comes to the front first, as the files open in it.
void CMainFrame::dropEvent(QDropEvent* event) {
  const QStringList paths = LocalFiles(event->mimeData());
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  activateWindow();
  emit filesDropped(paths);
}

void CMainFrame::SaveBarState() {
  profile_.WriteString(kBarStateSection, kToolBarStateKey, saveState().toBase64().toStdString());
  profile_.WriteInteger(kBarStateSection, kStatusBarKey, panes_->isHidden() ? 0 : 1);
}

void CMainFrame::RestoreBarState() {
  if (auto bars = profile_.ReadString(kBarStateSection, kToolBarStateKey)) {
    restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*bars)));
  }
  panes_->setVisible(profile_.ReadInteger(kBarStateSection, kStatusBarKey).value_or(1) != 0);
}

bool CMainFrame::HandlesCommand(CommandId command) const {
  switch (command) {
    case CommandId::SayStatusBar:
    case CommandId::ViewToolbar:
    case CommandId::ViewStatusBar:
    case CommandId::AppExit:
    case CommandId::WindowArrange:
    case CommandId::WindowCascade:
    case CommandId::WindowTile:
    case CommandId::ColumnLayout:
    case CommandId::Font:
      return true;
    default:
      return false;
  }
}

bool CMainFrame::IsCommandEnabled(CommandId command) {
  switch (command) {
    case CommandId::WindowArrange:
    case CommandId::WindowCascade:
    case CommandId::WindowTile:
      return !mdiArea_->subWindowList().isEmpty();
    default:
      break;
  }
  return true;
}

bool CMainFrame::IsCommandChecked(CommandId command) {
  if (command == CommandId::ViewToolbar) return !toolBar_->isHidden();
  if (command == CommandId::ViewStatusBar) return !panes_->isHidden();
  return false;
}

void CMainFrame::RunCommand(CommandId command) {
  switch (command) {
    case CommandId::SayStatusBar:
      SayStatusBar();
      break;
    case CommandId::ViewToolbar:
      toolBar_->setVisible(toolBar_->isHidden());
      break;
    case CommandId::ViewStatusBar:
      panes_->setVisible(panes_->isHidden());
      break;
    case CommandId::AppExit:
      close();
      break;
    case CommandId::WindowArrange:
      mdiArea_->ArrangeIcons();
      break;
    case CommandId::WindowCascade:
      mdiArea_->Cascade();
      break;
    case CommandId::WindowTile:
      mdiArea_->Tile();
      break;
    case CommandId::ColumnLayout:
      core_.EditColumnLayout();
      break;
    case CommandId::Font:
      core_.ChooseFont();
      break;
    default:
      break;
  }
}

void CMainFrame::PostRecurringPosted(int count) {
  QTimer::singleShot(0, this, [this, count] { core_.OnRecurringPosted(count); });
}

}  // namespace kexa
