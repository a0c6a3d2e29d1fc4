#pragma once

#include <QLineEdit>

namespace kexa {

class Ui;

// The amount field: typing any printable character but a digit or "." beeps and inserts
// nothing. Pasted text is taken as it is; the dialogs read only its digits and points.
class AmountEdit final : public QLineEdit {
  Q_OBJECT

 public:
  AmountEdit(Ui& ui, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Ui& ui_;
};

}  // namespace kexa
