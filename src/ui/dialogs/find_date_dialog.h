#pragma once

#include <QDialog>
#include <string>

#include "contracts/register_dialogs.h"

class QLineEdit;

namespace kexa {

class Calendar;
class Ui;

// The find-date dialog: one date, which OK requires to be a date.
class FindDateDialog final : public QDialog {
  Q_OBJECT

 public:
  FindDateDialog(const FindDateRequest& request, const Calendar& calendar, Ui& ui, QWidget* parent);

  // The text accepted.
  const std::string& DateText() const { return dateText_; }
  QLineEdit* DateField() const { return date_; }

  void accept() override;

 private:
  const Calendar& calendar_;
  Ui& ui_;
  std::string dateText_;
  QLineEdit* date_ = nullptr;
};

}  // namespace kexa
