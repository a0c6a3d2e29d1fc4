#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "contracts/register_dialogs.h"
#include "dialogs/transaction_form.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kexa {

class QtCategoryBox;

// The transaction dialog: debit or credit, payee, amount, date, item, memo, category and
// subcategory. OK checks the fields and stays open on the first problem; Ctrl+D deletes
// the chosen entry of the list whose box has the focus.
class TransactionDialog final : public QDialog {
  Q_OBJECT

 public:
  TransactionDialog(const TransactionDialogRequest& request, EntryLists lists,
                    const Calendar& calendar, Ui& ui, QWidget* parent);

  // What OK accepted; none before.
  const std::optional<TransactionEntry>& Entry() const { return entry_; }
  QWidget* Field(TransactionField field) const { return fields_[static_cast<int>(field)]; }
  QLabel* PayeeLabel() const { return payeeLabel_; }

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void AddRow(const QString& label, QWidget* field, TransactionField id);
  void AddKindGroup();
  void Read();
  void Show();
  void DeleteListEntry();
  void FocusField(TransactionField field);

  TransactionForm form_;
  std::optional<TransactionEntry> entry_;
  QButtonGroup* kind_ = nullptr;
  QLabel* payeeLabel_ = nullptr;
  QComboBox* payee_ = nullptr;
  QLineEdit* amount_ = nullptr;
  QLineEdit* date_ = nullptr;
  QComboBox* item_ = nullptr;
  QLineEdit* memo_ = nullptr;
  QtCategoryBox* categories_ = nullptr;
  std::array<QWidget*, 9> fields_{};
};

}  // namespace kexa
