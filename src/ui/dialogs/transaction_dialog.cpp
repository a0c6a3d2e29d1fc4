#include "ui/dialogs/transaction_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>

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

using F = TransactionField;

constexpr int kDateTextLimit = 10;

void ShowText(QLineEdit& edit, const std::string& text) {
  const QString shown = QtText(text);
  if (edit.text() != shown) edit.setText(shown);
}

}  // namespace

TransactionDialog::TransactionDialog(const TransactionDialogRequest& request, EntryLists lists,
                                     const Calendar& calendar, Ui& ui, QWidget* parent)
    : QDialog(parent), form_(request, lists, calendar, ui) {
  setWindowTitle(QtText(form_.Title()));
  auto* layout = new QFormLayout(this);
  AddKindGroup();
  payee_ = NewDropDownBox(this);
  payeeLabel_ = AddLabelledRow(*layout, QStringLiteral("&Payee:"), payee_);
  fields_[static_cast<int>(F::Payee)] = payee_;
  amount_ = new AmountEdit(ui, this);
  AddRow(QStringLiteral("&Amount:"), amount_, F::Amount);
  date_ = new QLineEdit(QtText(form_.DateText()), this);
  date_->setMaxLength(kDateTextLimit);
  AddRow(QStringLiteral("Da&te:"), date_, F::Date);
  item_ = NewDropDownBox(this);
  AddRow(QStringLiteral("&Item:"), item_, F::Item);
  memo_ = new QLineEdit(QtText(form_.Memo()), this);
  memo_->setMaxLength(static_cast<int>(kMemoLimit));
  AddRow(QStringLiteral("&Memo:"), memo_, F::Memo);
  categories_ = new QtCategoryBox(form_.Categories(), this);
  AddRow(QStringLiteral("Cate&gory:"), categories_->CategoryCombo(), F::Category);
  AddRow(QStringLiteral("&Subcategory:"), categories_->SubcategoryCombo(), F::Subcategory);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TransactionDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TransactionDialog::reject);
  layout->addRow(buttons);

  connect(payee_, &QComboBox::currentIndexChanged, this, [this] {
    Read();
    form_.PayeeSelectionChanged();
    Show();
  });
  auto* deleteEntry = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
  deleteEntry->setContext(Qt::WidgetWithChildrenShortcut);
  connect(deleteEntry, &QShortcut::activated, this, &TransactionDialog::DeleteListEntry);
  ShowText(*amount_, form_.AmountText());
  Show();
}

void TransactionDialog::AddKindGroup() {
  auto* group = new QGroupBox(QStringLiteral("Transaction type"), this);
  auto* row = new QHBoxLayout(group);
  kind_ = new QButtonGroup(this);
  auto* debit = new QRadioButton(QStringLiteral("&Debit"), group);
  auto* credit = new QRadioButton(QStringLiteral("&Credit"), group);
  kind_->addButton(debit, TransactionForm::kDebit);
  kind_->addButton(credit, TransactionForm::kCredit);
  row->addWidget(debit);
  row->addWidget(credit);
  fields_[static_cast<int>(F::Debit)] = debit;
  fields_[static_cast<int>(F::Credit)] = credit;
  static_cast<QFormLayout*>(layout())->addRow(group);
  connect(kind_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (!checked) return;
    Read();
    form_.ChooseKind(id);
    Show();
  });
}

void TransactionDialog::AddRow(const QString& label, QWidget* field, TransactionField id) {
  AddLabelledRow(*static_cast<QFormLayout*>(layout()), label, field);
  fields_[static_cast<int>(id)] = field;
}

void TransactionDialog::Read() {
  form_.AmountText() = amount_->text().toStdString();
  form_.DateText() = date_->text().toStdString();
  form_.Memo() = memo_->text().toStdString();
  ReadList(*payee_, form_.PayeeBox());
  ReadList(*item_, form_.ItemBox());
  categories_->Read();
}

void TransactionDialog::Show() {
  {
    const QSignalBlocker blocker(kind_);
    kind_->button(form_.Kind())->setChecked(true);
  }
  const bool amountAndKind = form_.AmountAndKindEnabled();
  for (QAbstractButton* button : kind_->buttons()) button->setEnabled(amountAndKind);
  amount_->setEnabled(amountAndKind);
  payeeLabel_->setText(QString::fromLatin1(form_.PayeeLabel()));
  ShowText(*amount_, form_.AmountText());
  ShowList(form_.PayeeBox(), *payee_);
  ShowList(form_.ItemBox(), *item_);
  categories_->Show();
}

void TransactionDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FocusField(form_.InitialFocus());
}

void TransactionDialog::FocusField(TransactionField field) {
  QWidget* widget = Field(field);
  widget->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
  if (auto* box = qobject_cast<QComboBox*>(widget)) box->lineEdit()->selectAll();
}

void TransactionDialog::DeleteListEntry() {
  Read();
  // Any field but the four boxes beeps, as the kind buttons do.
  const int field = FieldIndex(fields_, focusWidget(), this);
  form_.DeleteListEntry(field < 0 ? F::Debit : static_cast<TransactionField>(field));
  Show();
}

void TransactionDialog::accept() {
  Read();
  entry_ = form_.Accept();
  Show();
  if (!entry_) {
    FocusField(form_.ProblemField());
    return;
  }
  QDialog::accept();
}

std::optional<TransactionEntry> QtUi::ShowTransactionDialog(
    const TransactionDialogRequest& request) {
  if (calendar_ == nullptr || lists_ == nullptr) return std::nullopt;
  TransactionDialog dialog(request, EntryListsOf(*lists_), *calendar_, *this, DialogParent());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Entry();
}

}  // namespace kexa
