#include "ui/dialogs/dialog_fields.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "contracts/ui.h"
#include "ui/shell/qt_text.h"

namespace kexa {

QLineEdit* AddLabelledField(QFormLayout& layout, const QString& label, int limit) {
  QWidget* parent = layout.parentWidget();
  auto* field = new QLineEdit(parent);
  if (limit > 0) field->setMaxLength(limit);
  auto* caption = new QLabel(label, parent);
  caption->setBuddy(field);
  layout.addRow(caption, field);
  return field;
}

QDialogButtonBox* MakeOkCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

std::string FieldText(const QLineEdit* field) { return field->text().toStdString(); }

void ShowFieldProblem(Ui& ui, QLineEdit* field, const std::string& message) {
  ui.ShowMessage(message);
  field->window()->activateWindow();
  field->setFocus();
  field->selectAll();
}

QString CaptionOf(const std::string& title, const QString& own) {
  return title.empty() ? own : QtText(title);
}

}  // namespace kexa
