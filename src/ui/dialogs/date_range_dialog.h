#pragma once

#include <QDialog>

#include "contracts/register_dialogs.h"

class QLineEdit;

namespace kexa {

class Calendar;
class Ui;

// The date range dialog: a start and an end date; OK requires both to be dates, the start
// not after the end.
class DateRangeDialog final : public QDialog {
  Q_OBJECT

 public:
  DateRangeDialog(const Calendar& calendar, Ui& ui, QWidget* parent);

  // The texts accepted.
  const DateRangeTexts& Texts() const { return texts_; }
  QLineEdit* StartField() const { return start_; }
  QLineEdit* EndField() const { return end_; }

  void accept() override;

 private:
  const Calendar& calendar_;
  Ui& ui_;
  DateRangeTexts texts_;
  QLineEdit* start_ = nullptr;
  QLineEdit* end_ = nullptr;
};

}  // namespace kexa
