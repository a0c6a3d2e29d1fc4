#include "ui/printing/embosser_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/shell/qt_text.h"

namespace kexa {

namespace {

constexpr std::string_view kBrailleExtension = "brf";

QString WithBrailleExtension(const QString& name) {
  if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty()) return name;
  return name + "." + QtText(kBrailleExtension);
}

// A label whose mnemonic moves to the field, which a screen reader names after it.
QLabel* Caption(const QString& text, QWidget* field) {
  auto* label = new QLabel(text, field->parentWidget());
  label->setBuddy(field);
  field->setAccessibleName(QString(text).remove(QLatin1Char('&')));
  return label;
}

}  // namespace

EmbosserDialog::EmbosserDialog(const EmbosserChoice& choice, Ui& ui, QWidget* parent)
    : QDialog(parent),
      ui_(ui),
      choice_(choice),
      printers_(new QComboBox(this)),
      toFile_(new QCheckBox(QStringLiteral("Print to &file"), this)),
      fileName_(new QLineEdit(this)),
      browse_(new QPushButton(QStringLiteral("&Browse..."), this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setWindowTitle(QStringLiteral("Emboss Register"));
  for (const std::string& printer : choice.printers) printers_->addItem(QtText(printer));
  printers_->setCurrentText(QtText(choice.printer));
  toFile_->setChecked(choice.toFile || choice.printers.empty());
  toFile_->setEnabled(!choice.printers.empty());
  fileName_->setText(QtText(choice.fileName));

  auto* form = new QFormLayout;
  form->addRow(Caption(QStringLiteral("&Embosser:"), printers_), printers_);
  form->addRow(toFile_);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(fileName_, 1);
  fileRow->addWidget(browse_);
  form->addRow(Caption(QStringLiteral("File &name:"), fileName_), fileRow);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons_);

  connect(toFile_, &QCheckBox::toggled, this, &EmbosserDialog::UpdateControls);
  connect(fileName_, &QLineEdit::textChanged, this, &EmbosserDialog::UpdateControls);
  connect(browse_, &QPushButton::clicked, this, &EmbosserDialog::ChooseFile);
  connect(buttons_, &QDialogButtonBox::accepted, this, &EmbosserDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  UpdateControls();
}

QPushButton* EmbosserDialog::OkButton() const { return buttons_->button(QDialogButtonBox::Ok); }

EmbosserChoice EmbosserDialog::Choice() const {
  EmbosserChoice chosen = choice_;
  chosen.toFile = toFile_->isChecked();
  chosen.printer = printers_->currentText().toStdString();
  chosen.fileName = WithBrailleExtension(fileName_->text().trimmed()).toStdString();
  return chosen;
}

void EmbosserDialog::accept() {
  const EmbosserChoice chosen = Choice();
  if (chosen.toFile && QFileInfo::exists(QtText(chosen.fileName))) {
    const std::string question = chosen.fileName + " already exists.\nDo you want to replace it?";
    if (ui_.Ask(question, MessageButtons::YesNo) != MessageAnswer::Yes) {
      fileName_->setFocus();
      return;
    }
  }
  QDialog::accept();
}

void EmbosserDialog::UpdateControls() {
  const bool toFile = toFile_->isChecked();
  printers_->setEnabled(!toFile);
  fileName_->setEnabled(toFile);
  browse_->setEnabled(toFile);
  const bool ready = toFile ? !fileName_->text().trimmed().isEmpty() : printers_->count() > 0;
  OkButton()->setEnabled(ready);
}

void EmbosserDialog::ChooseFile() {
  FileDialogRequest request{"Emboss to File",
                            {{"Braille Files (*.brf)", "*.brf"}},
                            std::string(kBrailleExtension),
                            {},
                            fileName_->text().toStdString()};
  if (std::optional<std::string> chosen = ui_.ShowSaveDialog(request)) {
    fileName_->setText(QtText(*chosen));
  }
  fileName_->setFocus();
}

}  // namespace kexa
