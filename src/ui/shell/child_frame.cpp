#include "ui/shell/child_frame.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include "app/account_file_dialogs.h"
#include "contracts/command_id.h"
#include "contracts/settings.h"
#include "contracts/ui.h"
#include "interchange/bank_layout_memory.h"
#include "interchange/interchange_commands.h"
#include "operations/post_due.h"
#include "ui/grid/grid_table_view.h"
#include "ui/shell/account_area.h"
#include "ui/shell/large_print.h"
#include "ui/shell/qt_fonts.h"
#include "ui/shell/qt_text.h"
#include "view/frame_title.h"
#include "view/main_frame_core.h"

namespace kexa {

namespace {

constexpr unsigned kTitleTicks = 4;

// The name a file's window and workspace show: the file name without its extension.
std::string DocumentTitleOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

CChildFrame::CChildFrame(ChildFrameParts parts, QWidget* parent)
    : QMdiSubWindow(parent),
      parts_(parts),
      doc_(parts.document),
      view_(doc_, parts.view),
      commands_(doc_, parts.commands),
      registerTable_(new GridTableView(view_.RegisterGrid(), QStringLiteral("Register"))),
      bankTable_(new GridTableView(view_.BankGrid(), QStringLiteral("Bank"))) {
  setAttribute(Qt::WA_DeleteOnClose);
  doc_.KeepWriterLock();
  auto* grids = new QWidget;
  auto* layout = new QVBoxLayout(grids);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(registerTable_, 1);
  layout->addWidget(bankTable_, 1);
  bankTable_->hide();
  setWidget(grids);
  grids->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grids, &QWidget::customContextMenuRequested, this, [this, grids](const QPoint& at) {
    ContextMenuAsked(nullptr, false, grids->mapToGlobal(at));
  });
  for (GridTableView* table : {registerTable_, bankTable_}) {
    connect(table, &GridTableView::contextMenuRequested, this,
            [this, table](bool fromKeyboard, const QPoint& at) {
              ContextMenuAsked(table, fromKeyboard, at);
            });
  }
  view_.SetHost(this);
  view_.SetCommands(&commands_);
  PostDueWhenOpened(doc_, parts.commands.frame);
  view_.SetFrame(&parts_.frame);
  parts_.frame.AddWindow(&view_);
  parts_.frame.AddWindow(this);
}

CChildFrame::~CChildFrame() {
  parts_.frame.RemoveWindow(this);
  parts_.frame.RemoveWindow(&view_);
  view_.SetHost(nullptr);
}

void CChildFrame::NewDocument(const std::string& title) {
  doc_.SetTitle(title);
  view_.OnInitialUpdate();
  RefreshTitle();
}

bool CChildFrame::OpenDocument(const std::string& path) {
  if (!doc_.OnOpenDocument(path)) return false;
  doc_.SetPathName(path);
  doc_.SetTitle(DocumentTitleOf(path));
  view_.OnInitialUpdate();
  RefreshTitle();
  return true;
}

void CChildFrame::ActivateFrame() {
  applyingState_ = true;
  if (parts_.view.settings.maximizeDocuments == 1) {
    showMaximized();
  } else {
    show();
  }
  applyingState_ = false;
}

void CChildFrame::Activated() {
  view_.SayAccountName();
  view_.OnSetFocus();
}

bool CChildFrame::SaveTo(const std::string& path) {
  if (!doc_.OnSaveDocument(path)) return false;
  doc_.SetPathName(path);
  doc_.SetTitle(DocumentTitleOf(path));
  RefreshTitle();
  emit saved(QtText(path));
  return true;
}

bool CChildFrame::Save() {
  if (doc_.PathName().empty()) return SaveAs();
  return SaveTo(doc_.PathName());
}

bool CChildFrame::SaveAs() {
  const std::string proposed = doc_.PathName().empty() ? doc_.Title() : doc_.PathName();
  const std::optional<std::string> path = parts_.dialogs.PromptSaveAs(proposed);
  return path && SaveTo(*path);
}

bool CChildFrame::SaveModified() {
  if (!doc_.IsModified()) return true;
  MessageBoxRequest question;
  question.text = "Save changes to " + doc_.Title() + "?";
  question.buttons = MessageButtons::YesNoCancel;
  question.icon = MessageIcon::Warning;
  switch (parts_.document.ui.ShowMessageBox(question)) {
    case MessageAnswer::Yes:
      return Save();
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

void CChildFrame::ContextMenuAsked(GridTableView* table, bool fromKeyboard,
                                   const QPoint& globalPosition) {
  if (fromKeyboard) {
    emit contextMenuWanted(widget()->mapToGlobal(QPoint(0, 0)), true);
    return;
  }
  if (view_.PrepareMouseContextMenu(table ? &table->Grid() : nullptr)) {
    emit contextMenuWanted(globalPosition, false);
  }
}

void CChildFrame::FocusGrid(ListKind list) {
  (list == kBankList ? bankTable_ : registerTable_)->setFocus();
}

void CChildFrame::ShowBankGrid(bool shown) { bankTable_->setVisible(shown); }

void CChildFrame::RefreshTitle() {
  lastModified_ = doc_.IsModified();
  setWindowTitle(QtText(ChildFrameTitle(doc_)));
}

void CChildFrame::ApplyGridFont(const GridFont& font) {
  const QFont qt = QtGridFont(font);
  registerTable_->SetGridFont(qt);
  bankTable_->SetGridFont(qt);
  ScaleProgramText(qt);
}

void CChildFrame::OnTick(unsigned tick) {
  if (tick % kTitleTicks == 0 && doc_.IsModified() != lastModified_) RefreshTitle();
}

bool CChildFrame::HandlesCommand(CommandId command) const {
  switch (command) {
    case CommandId::FileSave:
    case CommandId::FileSaveAs:
    case CommandId::FileClose:
    case CommandId::Properties:
      return true;
    default:
      return RegisterCommands::Handles(command) || CKXGridView::HandlesCommand(command) ||
             (parts_.payNames && IsInterchangeCommand(command));
  }
}

bool CChildFrame::IsCommandEnabled(CommandId command) {
  if (RegisterCommands::Handles(command)) return commands_.IsEnabled(command);
  if (IsInterchangeCommand(command)) return InterchangeCommandEnabled(doc_, command);
  return CKXGridView::HandlesCommand(command) ? view_.IsEnabled(command) : true;
}

bool CChildFrame::IsCommandChecked(CommandId command) {
  return CKXGridView::HandlesCommand(command) && view_.IsChecked(command);
}

void CChildFrame::RunCommand(CommandId command) {
  switch (command) {
    case CommandId::FileSave:
      Save();
      break;
    case CommandId::FileSaveAs:
      SaveAs();
      break;
    case CommandId::FileClose:
      close();
      break;
    case CommandId::Properties:
      doc_.OnCommand(command);
      break;
    default:
      if (parts_.payNames &&
          OnInterchangeCommand(doc_, command, *parts_.payNames, parts_.ofx,
                               parts_.folders ? BankLayoutsPath(*parts_.folders) : std::string()))
        break;
      if (!commands_.Run(command)) view_.OnCommand(command);
      break;
  }
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  if (!SaveModified()) {
    event->ignore();
    return;
  }
  doc_.OnCloseDocument();
  QMdiSubWindow::closeEvent(event);
}

// The person maximizing or restoring a window decides how the next ones are shown; the
// area restoring the window it leaves, or cascading and tiling, does not.
void CChildFrame::changeEvent(QEvent* event) {
  QMdiSubWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || applyingState_ || !isVisible()) return;
  const auto* area = qobject_cast<const AccountArea*>(mdiArea());
  if (area && area->Rearranging()) return;
  if (isMaximized()) {
    parts_.view.settings.maximizeDocuments = 1;
  } else if (!isMinimized()) {
    parts_.view.settings.maximizeDocuments = 0;
  }
}

}  // namespace kexa
