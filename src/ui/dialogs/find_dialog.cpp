#include "ui/dialogs/find_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/find_text_form.h"
#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/qt_ui.h"
#include "ui/shell/qt_text.h"

namespace kexa {

FindDialog::FindDialog(const std::string& text, Ui& ui, QWidget* parent)
    : QDialog(parent), ui_(ui) {
  setWindowTitle(QStringLiteral("Find"));
  auto* layout = new QFormLayout(this);
  text_ = AddLabelledField(*layout, QStringLiteral("Find &what:"), kFindTextLimit);
  findNext_ = new QPushButton(QStringLiteral("Find &Next"), this);
  findPrevious_ = new QPushButton(QStringLiteral("Find &Previous"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {findNext_, findPrevious_, cancel}) buttons->addWidget(button);
  layout->addRow(buttons);
  findNext_->setDefault(true);
  connect(findNext_, &QPushButton::clicked, this, [this] { Find(FindButton::FindNext); });
  connect(findPrevious_, &QPushButton::clicked, this, [this] { Find(FindButton::FindPrevious); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(text_, &QLineEdit::textChanged, this, &FindDialog::OfferFindButtons);
  text_->setText(QtText(text));
  text_->selectAll();
  OfferFindButtons();
  text_->setFocus();
}

void FindDialog::OfferFindButtons() {
  const bool offered = CanFind(FieldText(text_));
  findNext_->setEnabled(offered);
  findPrevious_->setEnabled(offered);
}

void FindDialog::Find(FindButton button) {
  if (auto problem = ReadFindText(FieldText(text_), button, result_)) {
    return ShowFieldProblem(ui_, text_, *problem);
  }
  accept();
}

FindDialogResult QtUi::ShowFindDialog(const std::string& text) {
  FindDialog dialog(text, *this, DialogParent());
  dialog.exec();
  return dialog.Result();
}

}  // namespace kexa
