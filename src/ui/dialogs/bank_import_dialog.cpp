#include "ui/dialogs/bank_import_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/qt_ui.h"
#include "ui/shell/qt_text.h"

namespace kexa {

namespace {

constexpr std::array<BankColumnRole, 11> kRoles = {
    BankColumnRole::Date,    BankColumnRole::ValueDate,   BankColumnRole::PayName,
    BankColumnRole::Memo,    BankColumnRole::Amount,      BankColumnRole::Debit,
    BankColumnRole::Credit,  BankColumnRole::CheckNumber, BankColumnRole::DebitCreditType,
    BankColumnRole::Balance, BankColumnRole::Ignored};
constexpr std::array<DateOrder, 3> kOrders = {DateOrder::DayMonthYear, DateOrder::MonthDayYear,
                                              DateOrder::YearMonthDay};

template <class Value, std::size_t N, class Text>
QComboBox* ChoiceBox(const std::array<Value, N>& values, Value current, Text text,
                     QWidget* parent) {
  auto* box = new QComboBox(parent);
  for (Value value : values) box->addItem(QtText(std::string(text(value))));
  box->setCurrentIndex(
      static_cast<int>(std::find(values.begin(), values.end(), current) - values.begin()));
  return box;
}

}  // namespace

BankImportDialog::BankImportDialog(BankImportReview& review, QWidget* parent)
    : QDialog(parent), review_(review) {
  setWindowTitle(QStringLiteral("Import Bank Statement"));
  auto* layout = new QVBoxLayout(this);
  auto* previewLabel = new QLabel(QStringLiteral("&Preview:"), this);
  preview_ = new QPlainTextEdit(this);
  preview_->setReadOnly(true);
  preview_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  // A line of the preview is read whole, as one line, however wide the dialog is.
  preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
  previewLabel->setBuddy(preview_);
  layout->addWidget(previewLabel);
  layout->addWidget(preview_);

  auto* form = new QFormLayout;
  const BankCsvLayout& found = review.layout;
  for (std::size_t i = 0; i < found.roles.size(); ++i) {
    QComboBox* box = ChoiceBox(kRoles, found.roles[i], RoleText, this);
    auto* label =
        new QLabel(QStringLiteral("Column %1, %2:").arg(i + 1).arg(QtText(found.names[i])), this);
    label->setBuddy(box);
    form->addRow(label, box);
    roles_.push_back(box);
    connect(box, &QComboBox::currentIndexChanged, this, &BankImportDialog::ShowPreview);
  }
  dateOrder_ = ChoiceBox(kOrders, found.dateOrder, DateOrderText, this);
  auto* orderLabel = new QLabel(QStringLiteral("Date o&rder:"), this);
  orderLabel->setBuddy(dateOrder_);
  form->addRow(orderLabel, dateOrder_);
  connect(dateOrder_, &QComboBox::currentIndexChanged, this, &BankImportDialog::ShowPreview);
  charges_ = new QCheckBox(QStringLiteral("&Amounts are charges"), this);
  charges_->setChecked(found.charges);
  form->addRow(charges_);
  connect(charges_, &QCheckBox::toggled, this, &BankImportDialog::ShowPreview);
  layout->addLayout(form);
  layout->addWidget(MakeOkCancel(*this));
  ShowPreview();
  preview_->setFocus();
  resize(520, 480);
}

BankCsvLayout BankImportDialog::Shown() const {
  BankCsvLayout layout = review_.layout;
  for (std::size_t i = 0; i < roles_.size(); ++i) {
    layout.roles[i] = kRoles[static_cast<std::size_t>(roles_[i]->currentIndex())];
  }
  layout.dateOrder = kOrders[static_cast<std::size_t>(dateOrder_->currentIndex())];
  layout.charges = charges_->isChecked();
  return layout;
}

void BankImportDialog::ShowPreview() {
  QString text;
  for (const std::string& line : review_.preview(Shown())) text += QtText(line) + u'\n';
  text.chop(1);
  preview_->setPlainText(text);
  preview_->setAccessibleDescription(text);
}

void BankImportDialog::accept() {
  review_.layout = Shown();
  QDialog::accept();
}

bool QtUi::ReviewBankImport(BankImportReview& review) {
  BankImportDialog dialog(review, DialogParent());
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace kexa
