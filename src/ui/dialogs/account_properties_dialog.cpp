#include "ui/dialogs/account_properties_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "contracts/ui.h"
#include "ui/dialogs/dialog_fields.h"
#include "ui/shell/qt_text.h"

namespace kexa {

namespace {

using F = AccountPropertiesForm;

std::string Utf8(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

AccountPropertiesDialog::AccountPropertiesDialog(const AccountProperties& properties,
                                                 const Calendar& calendar, Ui& ui, QWidget* parent)
    : QDialog(parent), properties_(properties), calendar_(calendar), ui_(ui) {
  setWindowTitle(QStringLiteral("Account Properties"));
  auto* layout = new QFormLayout(this);
  AddField(F::StartingBalance, QStringLiteral("&Starting balance:"), 32);
  AddField(F::MinimumBalance, QStringLiteral("&Minimum balance:"), 32);
  AddField(F::AccountNumber, QStringLiteral("Account &number:"), kAccountNumberLimit);
  AddField(F::Institution, QStringLiteral("&Institution:"), kInstitutionLimit);
  AddField(F::Comments, QStringLiteral("&Comments:"), kCommentsLimit);
  AddField(F::NextImport, QStringLiteral("Next im&port date:"), 10);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &AccountPropertiesDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &AccountPropertiesDialog::reject);
  layout->addRow(buttons);

  AccountPropertiesForm form = FormOfProperties(properties, calendar);
  const std::array<const std::string*, 6> texts{&form.accNum,   &form.comments, &form.inst,
                                                &form.startBal, &form.minBal,   &form.nextImport};
  for (std::size_t i = 0; i < texts.size(); ++i) fields_[i]->setText(QtText(*texts[i]));
  // The first field opens with its text selected, so that typing replaces it.
  fields_[F::StartingBalance]->setFocus();
  fields_[F::StartingBalance]->selectAll();
}

QLineEdit* AccountPropertiesDialog::AddField(F::Field field, const QString& label, int limit) {
  auto* edit = new QLineEdit(this);
  edit->setMaxLength(limit);
  auto* caption = new QLabel(label, this);
  caption->setBuddy(edit);
  static_cast<QFormLayout*>(layout())->addRow(caption, edit);
  fields_[field] = edit;
  return edit;
}

AccountPropertiesForm AccountPropertiesDialog::Form() const {
  return AccountPropertiesForm{Utf8(fields_[F::AccountNumber]),  Utf8(fields_[F::Comments]),
                               Utf8(fields_[F::Institution]),    Utf8(fields_[F::StartingBalance]),
                               Utf8(fields_[F::MinimumBalance]), Utf8(fields_[F::NextImport])};
}

void AccountPropertiesDialog::accept() {
  if (auto problem = ReadAccountProperties(Form(), calendar_, properties_)) {
    ShowFieldProblem(ui_, fields_[problem->field], problem->message);
    return;
  }
  QDialog::accept();
}

}  // namespace kexa
