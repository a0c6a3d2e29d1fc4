#include "ui/dialogs/results_dialog.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include "app/accelerators.h"
#include "contracts/command_id.h"
#include "ui/shell/key_translation.h"
#include "ui/shell/qt_text.h"

namespace kexa {

namespace {

bool IsSelectAll(const QEvent& event) {
  if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride) return false;
  std::optional<Key> key = KeyFromEvent(static_cast<const QKeyEvent&>(event));
  return key && CommandForKey(ResultsAccelerators(), *key) == CommandId::ResultsSelectAll;
}

}  // namespace

ResultsDialog::ResultsDialog(const ResultsRequest& request, Ui& ui, QWidget* parent)
    : QDialog(parent), ui_(ui), caret_(request.startingLine) {
  setWindowTitle(QtText(request.title));
  auto* layout = new QVBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setPlainText(QtText(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  text_->setAccessibleName(QtText(request.title));
  layout->addWidget(text_);
  close_ = new QPushButton(QStringLiteral("Close"), this);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close_, 0, Qt::AlignRight);
  text_->installEventFilter(this);
  close_->installEventFilter(this);
  resize(480, 400);
}

bool ResultsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (IsSelectAll(*event)) {
    event->accept();
    if (event->type() == QEvent::KeyPress) SelectAll();
    return true;
  }
  if (watched == text_ && event->type() == QEvent::FocusIn) PlaceCaret();
  if (watched == text_ && event->type() == QEvent::FocusOut) {
    caret_.OnFocusLost(text_->textCursor().blockNumber());
  }
  return QDialog::eventFilter(watched, event);
}

void ResultsDialog::PlaceCaret() {
  const ResultsCaret::Placement placement = caret_.OnFocus();
  QTextCursor cursor(text_->document()->findBlockByNumber(placement.caretLine));
  if (cursor.isNull()) cursor = QTextCursor(text_->document());
  text_->setTextCursor(cursor);
  if (placement.firstVisibleLine) text_->verticalScrollBar()->setValue(*placement.firstVisibleLine);
  text_->ensureCursorVisible();
}

void ResultsDialog::SelectAll() {
  if (!text_->hasFocus()) {
    ui_.Beep();
    return;
  }
  text_->selectAll();
  text_->ensureCursorVisible();
}

}  // namespace kexa
