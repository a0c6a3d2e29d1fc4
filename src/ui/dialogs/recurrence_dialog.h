#pragma once

#include <QDialog>
#include <array>

#include "contracts/register_dialogs.h"
#include "dialogs/recurrence_form.h"

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kexa {

class Ui;

// The recurrence dialog: how often a transaction repeats, the days ahead it is posted,
// the two days of a semimonthly schedule, the weekend action and the interval of an
// every-so-many-days schedule. The frequency enables what it uses; OK checks the fields
// and stays open on the first problem.
class RecurrenceDialog final : public QDialog {
  Q_OBJECT

 public:
  RecurrenceDialog(const RecurrenceDialogValues& values, Ui& ui, QWidget* parent);

  const RecurrenceDialogValues& Values() const { return values_; }
  QComboBox* FrequencyList() const { return frequency_; }
  QLineEdit* Field(RecurrenceForm::Field field) const { return fields_[field]; }
  QRadioButton* WeekendButton(int action) const { return weekendButtons_[action]; }
  QGroupBox* SemimonthlyBox() const { return semimonthly_; }
  QGroupBox* WeekendBox() const { return weekend_; }

  void accept() override;

 private:
  void AddNumberField(QFormLayout& layout, RecurrenceForm::Field field, const QString& label);
  void EnableWithLabel(RecurrenceForm::Field field, bool enabled);
  void AddWeekendBox();
  void ApplyEnabling(int frequency);
  void ShowValues();
  RecurrenceForm Form() const;

  RecurrenceDialogValues values_;
  Ui& ui_;
  QComboBox* frequency_ = nullptr;
  std::array<QLineEdit*, 4> fields_{};
  std::array<QWidget*, 4> labels_{};
  QGroupBox* semimonthly_ = nullptr;
  QGroupBox* weekend_ = nullptr;
  std::array<QRadioButton*, 3> weekendButtons_{};
};

}  // namespace kexa
