#pragma once

#include <QDialog>

#include "contracts/backup_dialogs.h"

class QLineEdit;
class QPushButton;

namespace kexa {

class Ui;

// The Select Folder dialog: a folder typed or picked with the folder browser. OK takes
// an existing folder only.
class SelectFolderDialog final : public QDialog {
  Q_OBJECT

 public:
  SelectFolderDialog(const SelectFolderRequest& request, Ui& ui, QWidget* parent);

  QString Folder() const;
  QLineEdit* FolderField() const { return folder_; }
  QPushButton* BrowseButton() const { return browse_; }

  void accept() override;

 private:
  void Browse();

  Ui& ui_;
  QString browsePrompt_;
  QLineEdit* folder_;
  QPushButton* browse_;
};

}  // namespace kexa
