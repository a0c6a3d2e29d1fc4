#pragma once

#include <QDialog>
#include <vector>

#include "interchange/bank_import_review.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace kexa {

// The import preview of a bank's CSV file: what it would take, read first, then a role
// for each column, the date order and "Amounts are charges"; each change is heard in the
// preview at once. OK takes the layout shown.
class BankImportDialog final : public QDialog {
  Q_OBJECT

 public:
  BankImportDialog(BankImportReview& review, QWidget* parent);

  void accept() override;

 private:
  BankCsvLayout Shown() const;
  void ShowPreview();

  BankImportReview& review_;
  QPlainTextEdit* preview_ = nullptr;
  std::vector<QComboBox*> roles_;
  QComboBox* dateOrder_ = nullptr;
  QCheckBox* charges_ = nullptr;
};

}  // namespace kexa
