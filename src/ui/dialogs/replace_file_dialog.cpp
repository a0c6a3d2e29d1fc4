#include "ui/dialogs/replace_file_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kexa {

ReplaceFileDialog::ReplaceFileDialog(const QString& file, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Replace File"));
  auto* exists = new QLabel(QStringLiteral("The file '%1' already exists.").arg(file), this);
  auto* question = new QLabel(QStringLiteral("Do you want to replace this file?"), this);
  exists->setWordWrap(true);
  auto* row = new QHBoxLayout;
  for (QPushButton* button : {AddButton(QStringLiteral("&Yes"), ReplaceFileAnswer::Yes),
                              AddButton(QStringLiteral("Yes to &All"), ReplaceFileAnswer::YesToAll),
                              AddButton(QStringLiteral("&No"), ReplaceFileAnswer::No),
                              AddButton(QStringLiteral("Cancel"), ReplaceFileAnswer::Cancel)}) {
    row->addWidget(button);
  }
  Button(ReplaceFileAnswer::Yes)->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(exists);
  layout->addWidget(question);
  layout->addLayout(row);
  // The question is read with the dialog's name when it opens.
  setAccessibleDescription(exists->text() + QLatin1Char(' ') + question->text());
}

QPushButton* ReplaceFileDialog::AddButton(const QString& text, ReplaceFileAnswer answer) {
  auto* button = new QPushButton(text, this);
  buttons_[static_cast<int>(answer)] = button;
  connect(button, &QPushButton::clicked, this, [this, answer] {
    answer_ = answer;
    if (answer == ReplaceFileAnswer::Cancel) {
      reject();
    } else {
      accept();
    }
  });
  return button;
}

QPushButton* ReplaceFileDialog::Button(ReplaceFileAnswer answer) const {
  return buttons_[static_cast<int>(answer)];
}

}  // namespace kexa
