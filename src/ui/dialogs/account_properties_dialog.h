#pragma once

#include <QDialog>
#include <array>

#include "dialogs/account_properties_form.h"
#include "model/account_properties.h"

class QLineEdit;

namespace kexa {

class Calendar;
class Ui;

// The account properties dialog: balances, account number, institution, comments and
// the next import date. OK checks the fields and stays open on the first problem.
class AccountPropertiesDialog final : public QDialog {
  Q_OBJECT

 public:
  AccountPropertiesDialog(const AccountProperties& properties, const Calendar& calendar, Ui& ui,
                          QWidget* parent);

  const AccountProperties& Properties() const { return properties_; }
  QLineEdit* Field(AccountPropertiesForm::Field field) const { return fields_[field]; }

  void accept() override;

 private:
  QLineEdit* AddField(AccountPropertiesForm::Field field, const QString& label, int limit);
  AccountPropertiesForm Form() const;

  AccountProperties properties_;
  const Calendar& calendar_;
  Ui& ui_;
  std::array<QLineEdit*, 6> fields_{};
};

}  // namespace kexa
