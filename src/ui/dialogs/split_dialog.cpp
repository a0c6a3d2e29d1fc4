#include "ui/dialogs/split_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "contracts/ui.h"
#include "lists/reference_lists.h"
#include "model/field_limits.h"
#include "ui/dialogs/amount_edit.h"
#include "ui/dialogs/dialog_rows.h"
#include "ui/dialogs/qt_category_box.h"
#include "ui/dialogs/qt_list_control.h"
#include "ui/dialogs/qt_ui.h"
#include "ui/shell/qt_text.h"

namespace kexa {

namespace {

using F = SplitField;

void ShowText(QLineEdit& edit, const std::string& text) {
  const QString shown = QtText(text);
  if (edit.text() == shown) return;
  edit.setText(shown);
  edit.selectAll();
}

bool IsKey(const QEvent& event, int key) {
  return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).key() == key &&
         static_cast<const QKeyEvent&>(event).modifiers() == Qt::NoModifier;
}

// The remainder line "2: [60.00]" is heard as "2: 60.00 unassigned".
void NameRemainderLine(QListWidget& lines) {
  for (int row = 0; row < lines.count(); ++row) {
    QListWidgetItem* line = lines.item(row);
    if (line->data(Qt::UserRole).toInt() != -1) continue;
    QString text = line->text();
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    line->setData(Qt::AccessibleTextRole, text + QStringLiteral(" unassigned"));
  }
}

}  // namespace

SplitDialog::SplitDialog(const SplitDialogRequest& request, CategoryList& categories, Ui& ui,
                         QWidget* parent)
    : QDialog(parent), form_(request, categories, ui) {
  setWindowTitle(QtText(form_.Title()));
  auto* layout = new QFormLayout(this);
  lines_ = new QListWidget(this);
  AddRow(QStringLiteral("&Split:"), lines_, F::Lines);
  amount_ = new AmountEdit(ui, this);
  AddRow(QStringLiteral("&Amount:"), amount_, F::Amount);
  categories_ = new QtCategoryBox(form_.Categories(), this);
  AddRow(QStringLiteral("Cate&gory:"), categories_->CategoryCombo(), F::Category);
  AddRow(QStringLiteral("Su&bcategory:"), categories_->SubcategoryCombo(), F::Subcategory);
  memo_ = new QLineEdit(this);
  memo_->setMaxLength(static_cast<int>(kMemoLimit));
  AddRow(QStringLiteral("&Memo:"), memo_, F::Memo);
  remove_ = new QPushButton(QStringLiteral("&Remove"), this);
  remove_->setAutoDefault(false);
  layout->addRow(remove_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // A click on Cancel takes no focus, so the field being edited is never committed.
  buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::TabFocus);
  connect(buttons, &QDialogButtonBox::accepted, this, &SplitDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &SplitDialog::reject);
  layout->addRow(buttons);

  connect(lines_, &QListWidget::currentRowChanged, this, [this](int row) {
    form_.SelectLine(row);
    Show();
  });
  connect(amount_, &QLineEdit::textEdited, this,
          [this](const QString& text) { form_.EditAmount(text.toStdString()); });
  connect(memo_, &QLineEdit::textEdited, this,
          [this](const QString& text) { form_.EditMemo(text.toStdString()); });
  connect(categories_, &QtCategoryBox::edited, this,
          [this](bool subcategory) { form_.Edited(subcategory ? F::Subcategory : F::Category); });
  connect(remove_, &QPushButton::clicked, this, &SplitDialog::Remove);
  auto* deleteEntry = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
  deleteEntry->setContext(Qt::WidgetWithChildrenShortcut);
  connect(deleteEntry, &QShortcut::activated, this, &SplitDialog::DeleteListEntry);
  for (QWidget* field : {static_cast<QWidget*>(amount_), static_cast<QWidget*>(memo_),
                         static_cast<QWidget*>(categories_->CategoryCombo()),
                         static_cast<QWidget*>(categories_->SubcategoryCombo())}) {
    field->installEventFilter(this);
  }
  lines_->installEventFilter(this);
  Show();
}

void SplitDialog::AddRow(const QString& label, QWidget* field, SplitField id) {
  AddLabelledRow(*static_cast<QFormLayout*>(layout()), label, field);
  fields_[static_cast<int>(id)] = field;
}

void SplitDialog::Show() {
  ShowList(form_.Lines(), *lines_);
  NameRemainderLine(*lines_);
  ShowText(*amount_, form_.AmountText());
  ShowText(*memo_, form_.Memo());
  categories_->Show();
  memo_->setEnabled(form_.SplitSelected());
  remove_->setEnabled(form_.SplitSelected());
}

void SplitDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Field(form_.InitialFocus())->setFocus(Qt::OtherFocusReason);
}

bool SplitDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lines_ && IsKey(*event, Qt::Key_Delete)) {
    Remove();
    return true;
  }
  if (event->type() == QEvent::FocusOut && watched != lines_ &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    Commit();
  }
  return QDialog::eventFilter(watched, event);
}

void SplitDialog::Commit() {
  categories_->Read();
  form_.Commit();
  Show();
  PostLimitMessage();
}

void SplitDialog::PostLimitMessage() {
  std::optional<SplitForm::LimitMessage> message = form_.TakeLimitMessage();
  if (!message) return;
  QTimer::singleShot(0, this, [this, shown = *message] {
    form_.ShowLimitMessage(shown);
    Show();
  });
}

void SplitDialog::Remove() {
  form_.Remove();
  Show();
  if (!remove_->isEnabled()) lines_->setFocus(Qt::OtherFocusReason);
}

void SplitDialog::DeleteListEntry() {
  categories_->Read();
  const int field = FieldIndex(fields_, focusWidget(), this);
  form_.DeleteListEntry(field < 0 ? F::None : static_cast<SplitField>(field));
  Show();
}

void SplitDialog::accept() {
  categories_->Read();
  const bool accepted = form_.Accept();
  Show();
  PostLimitMessage();
  if (accepted) QDialog::accept();
}

void SplitDialog::reject() {
  form_.DropPending();
  QDialog::reject();
}

std::optional<SplitDialogResult> QtUi::ShowSplitDialog(const SplitDialogRequest& request) {
  if (lists_ == nullptr) return std::nullopt;
  SplitDialog dialog(request, lists_->Categories(), *this, DialogParent());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Result();
}

}  // namespace kexa
