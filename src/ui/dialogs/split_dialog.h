#pragma once

#include <QDialog>
#include <array>

#include "contracts/register_dialogs.h"
#include "dialogs/split_form.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kexa {

class QtCategoryBox;

// The split dialog: the split lines with the unassigned remainder, and the amount,
// category, subcategory and memo of the selected line. A field's edit is committed when
// it loses the focus; Cancel, Esc or a click on Cancel drop it.
class SplitDialog final : public QDialog {
  Q_OBJECT

 public:
  SplitDialog(const SplitDialogRequest& request, CategoryList& categories, Ui& ui, QWidget* parent);

  SplitDialogResult Result() const { return {form_.Modified(), form_.Splits()}; }
  QWidget* Field(SplitField field) const { return fields_[static_cast<int>(field)]; }
  QPushButton* RemoveButton() const { return remove_; }

  void accept() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void AddRow(const QString& label, QWidget* field, SplitField id);
  void Show();
  void Commit();
  void Remove();
  void DeleteListEntry();
  void PostLimitMessage();

  SplitForm form_;
  QListWidget* lines_ = nullptr;
  QLineEdit* amount_ = nullptr;
  QLineEdit* memo_ = nullptr;
  QtCategoryBox* categories_ = nullptr;
  QPushButton* remove_ = nullptr;
  std::array<QWidget*, 6> fields_{};
};

}  // namespace kexa
