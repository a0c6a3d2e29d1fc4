#include "ui/dialogs/select_account_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "dialogs/account_choice.h"
#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/qt_ui.h"
#include "ui/shell/qt_text.h"

namespace kexa {

SelectAccountDialog::SelectAccountDialog(const SelectAccountRequest& request, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(CaptionOf(request.title, QStringLiteral("Select Account")));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("&Accounts:"), this);
  list_ = new QListWidget(this);
  label->setBuddy(list_);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addWidget(MakeOkCancel(*this));
  for (std::size_t position : ListedAccountOrder(request.accounts)) {
    auto* line = new QListWidgetItem(QtText(request.accounts[position]), list_);
    line->setData(Qt::UserRole, QVariant::fromValue(position));
  }
  list_->setCurrentRow(0);
  connect(list_, &QListWidget::itemDoubleClicked, this, &SelectAccountDialog::accept);
  list_->setFocus();
}

void SelectAccountDialog::accept() {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  choice_.reset();
  if (!selected.isEmpty()) choice_ = selected.front()->data(Qt::UserRole).value<std::size_t>();
  QDialog::accept();
}

std::optional<std::size_t> QtUi::ShowSelectAccountDialog(const SelectAccountRequest& request) {
  if (request.accounts.empty()) return std::nullopt;
  SelectAccountDialog dialog(request, DialogParent());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

}  // namespace kexa
