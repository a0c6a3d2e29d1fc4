#include "ui/check_templates/save_check_template_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "printing/check_template_names.h"
#include "ui/shell/qt_text.h"

namespace kexa {

SaveCheckTemplateDialog::SaveCheckTemplateDialog(const std::string& proposed, QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(QtText(proposed))) {
  setWindowTitle(QStringLiteral("Save Check Template"));
  name_->setMaxLength(static_cast<int>(kTemplateNameLimit));
  name_->selectAll();
  auto* layout = new QFormLayout(this);
  auto* label = new QLabel(QStringLiteral("Template &name:"));
  label->setBuddy(name_);
  layout->addRow(label, name_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::optional<std::string> SaveCheckTemplateDialog::Ask(const std::string& proposed,
                                                        QWidget* parent) {
  SaveCheckTemplateDialog dialog(proposed, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.NameEdit()->text().toStdString();
}

}  // namespace kexa
