#include "ui/dialogs/select_folder_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "contracts/ui.h"
#include "ui/shell/qt_text.h"

namespace kexa {

SelectFolderDialog::SelectFolderDialog(const SelectFolderRequest& request, Ui& ui, QWidget* parent)
    : QDialog(parent),
      ui_(ui),
      browsePrompt_(QtText(request.browsePrompt)),
      folder_(new QLineEdit(QtText(request.folder), this)),
      browse_(new QPushButton(QStringLiteral("&Browse For Folder..."), this)) {
  setWindowTitle(request.title.empty() ? QStringLiteral("Select Folder") : QtText(request.title));
  auto* label =
      new QLabel(request.label.empty() ? QStringLiteral("&Folder:") : QtText(request.label), this);
  label->setBuddy(folder_);
  browse_->setAutoDefault(false);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(folder_);
  layout->addWidget(browse_);
  layout->addWidget(buttons);
  connect(browse_, &QPushButton::clicked, this, &SelectFolderDialog::Browse);
  connect(buttons, &QDialogButtonBox::accepted, this, &SelectFolderDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  folder_->selectAll();  // typing replaces the folder offered
}

QString SelectFolderDialog::Folder() const { return folder_->text(); }

void SelectFolderDialog::Browse() {
  const QString chosen = QFileDialog::getExistingDirectory(
      this, browsePrompt_, folder_->text(),
      QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (!chosen.isEmpty()) folder_->setText(chosen);
}

void SelectFolderDialog::accept() {
  if (!QFileInfo(folder_->text().trimmed()).isDir()) {
    ui_.ShowMessage("Invalid folder name.");
    folder_->setFocus();
    return;
  }
  QDialog::accept();
}

}  // namespace kexa
