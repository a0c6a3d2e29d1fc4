#include "ui/shell/child_frame.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include "contracts/settings.h"
#include "ui/grid/grid_table_view.h"
#include "ui/shell/account_area.h"
#include "ui/shell/large_print.h"
#include "ui/shell/qt_fonts.h"
#include "ui/shell/qt_text.h"
#include "view/main_frame_core.h"

namespace kexa {

namespace {

constexpr unsigned kTitleTicks = 4;

}  // namespace

CChildFrame::CChildFrame(ChildFrameParts parts, QWidget* parent)
    : QMdiSubWindow(parent),
      parts_(parts),
      session_(parts.account),
      view_(session_.Document(), parts.view),
      registerTable_(new GridTableView(view_.RegisterGrid(), QStringLiteral("Register"))),
      bankTable_(new GridTableView(view_.BankGrid(), QStringLiteral("Bank"))) {
  setAttribute(Qt::WA_DeleteOnClose);
  session_.Document().KeepWriterLock();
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
  session_.SetView(&view_);
  session_.SetWindow(this);
  view_.SetFrame(&parts_.frame);
  parts_.frame.AddWindow(&view_);
  parts_.frame.AddWindow(this);
}

CChildFrame::~CChildFrame() {
  parts_.frame.RemoveWindow(this);
  parts_.frame.RemoveWindow(&view_);
  view_.SetHost(nullptr);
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

void CChildFrame::RefreshTitle() { setWindowTitle(QtText(session_.FrameTitle())); }

void CChildFrame::ApplyGridFont(const GridFont& font) {
  const QFont qt = QtGridFont(font);
  registerTable_->SetGridFont(qt);
  bankTable_->SetGridFont(qt);
  ScaleProgramText(qt);
}

void CChildFrame::OnTick(unsigned tick) {
  if (tick % kTitleTicks == 0 && session_.TitleOutOfDate()) RefreshTitle();
}

void CChildFrame::Saved(const std::string& path) { emit saved(QtText(path)); }

void CChildFrame::CloseWindow() { close(); }

void CChildFrame::closeEvent(QCloseEvent* event) {
  if (!session_.Close()) {
    event->ignore();
    return;
  }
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
