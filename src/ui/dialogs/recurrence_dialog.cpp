#include "ui/dialogs/recurrence_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "model/recurrence.h"
#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/qt_ui.h"
#include "ui/shell/qt_text.h"

namespace kexa {

using F = RecurrenceForm;

RecurrenceDialog::RecurrenceDialog(const RecurrenceDialogValues& values, Ui& ui, QWidget* parent)
    : QDialog(parent), values_(values), ui_(ui) {
  setWindowTitle(CaptionOf(values.title, QStringLiteral("Recurring Transaction")));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QFormLayout;
  layout->addLayout(top);
  frequency_ = new QComboBox(this);
  for (std::string_view name : kRecurTypeNames) frequency_->addItem(QtText(name));
  auto* frequencyLabel = new QLabel(QStringLiteral("F&requency:"), this);
  frequencyLabel->setBuddy(frequency_);
  top->addRow(frequencyLabel, frequency_);
  AddNumberField(*top, F::AdvanceDays, QStringLiteral("&Advance days to post:"));

  semimonthly_ = new QGroupBox(QStringLiteral("Semimonthly"), this);
  auto* days = new QFormLayout(semimonthly_);
  AddNumberField(*days, F::FirstDay, QStringLiteral("&First day:"));
  AddNumberField(*days, F::SecondDay, QStringLiteral("&Second day:"));
  layout->addWidget(semimonthly_);

  AddWeekendBox();
  auto* interval = new QFormLayout;
  layout->addLayout(interval);
  AddNumberField(*interval, F::NumberOfDays, QStringLiteral("&Number of days:"));
  layout->addWidget(MakeOkCancel(*this));

  ShowValues();
  connect(frequency_, &QComboBox::currentIndexChanged, this, &RecurrenceDialog::ApplyEnabling);
  frequency_->setFocus();
}

void RecurrenceDialog::AddNumberField(QFormLayout& layout, F::Field field, const QString& label) {
  QLineEdit* edit = AddLabelledField(layout, label);
  static const QRegularExpression digits(QStringLiteral("[0-9]*"));
  edit->setValidator(new QRegularExpressionValidator(digits, edit));
  fields_[field] = edit;
  labels_[field] = layout.labelForField(edit);
}

void RecurrenceDialog::EnableWithLabel(F::Field field, bool enabled) {
  fields_[field]->setEnabled(enabled);
  labels_[field]->setEnabled(enabled);
}

void RecurrenceDialog::AddWeekendBox() {
  weekend_ = new QGroupBox(QStringLiteral("Weekend action"), this);
  auto* buttons = new QVBoxLayout(weekend_);
  const QString names[] = {QStringLiteral("&Next week day"), QStringLiteral("&Previous week day"),
                           QStringLiteral("A&lways post")};
  for (std::size_t i = 0; i < weekendButtons_.size(); ++i) {
    weekendButtons_[i] = new QRadioButton(names[i], weekend_);
    buttons->addWidget(weekendButtons_[i]);
  }
  layout()->addWidget(weekend_);
}

void RecurrenceDialog::ShowValues() {
  const RecurrenceForm form = FormOfRecurrence(values_);
  const std::array<const std::string*, 4> texts{&form.advanceDays, &form.firstDay, &form.secondDay,
                                                &form.numberOfDays};
  for (std::size_t i = 0; i < texts.size(); ++i) fields_[i]->setText(QtText(*texts[i]));
  if (form.weekendAction >= 0 && form.weekendAction < static_cast<int>(weekendButtons_.size())) {
    weekendButtons_[form.weekendAction]->setChecked(true);
  }
  frequency_->setCurrentIndex(form.frequency);
  ApplyEnabling(form.frequency);
}

void RecurrenceDialog::ApplyEnabling(int frequency) {
  if (frequency < 0) return;
  const RecurrenceEnabling enabled = EnablingFor(frequency);
  EnableWithLabel(F::AdvanceDays, enabled.advanceDays);
  semimonthly_->setEnabled(enabled.semimonthly);
  weekend_->setEnabled(enabled.weekendAction);
  EnableWithLabel(F::NumberOfDays, enabled.numberOfDays);
}

RecurrenceForm RecurrenceDialog::Form() const {
  RecurrenceForm form;
  form.frequency = frequency_->currentIndex();
  form.advanceDays = FieldText(fields_[F::AdvanceDays]);
  form.firstDay = FieldText(fields_[F::FirstDay]);
  form.secondDay = FieldText(fields_[F::SecondDay]);
  for (std::size_t i = 0; i < weekendButtons_.size(); ++i) {
    if (weekendButtons_[i]->isChecked()) form.weekendAction = static_cast<int>(i);
  }
  form.numberOfDays = FieldText(fields_[F::NumberOfDays]);
  return form;
}

void RecurrenceDialog::accept() {
  if (auto problem = ReadRecurrence(Form(), values_)) {
    return ShowFieldProblem(ui_, fields_[problem->field], problem->message);
  }
  QDialog::accept();
}

std::optional<RecurrenceDialogValues> QtUi::ShowRecurrenceDialog(
    const RecurrenceDialogValues& values) {
  RecurrenceDialog dialog(values, *this, DialogParent());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Values();
}

}  // namespace kexa
