#pragma once

#include <QDialog>

#include "contracts/ui.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;

namespace kexa {

// Where to emboss: one of the printers offered, or a braille file (".brf") named in the
// file box or chosen with Browse. OK needs a printer, or a file name when printing to a
// file; a name typed without an extension gets ".brf", and a file that exists is replaced
// only when the person agrees.
class EmbosserDialog final : public QDialog {
  Q_OBJECT

 public:
  EmbosserDialog(const EmbosserChoice& choice, Ui& ui, QWidget* parent);

  // What was chosen, valid once the dialog was accepted.
  EmbosserChoice Choice() const;

  QComboBox* Printers() const { return printers_; }
  QCheckBox* ToFile() const { return toFile_; }
  QLineEdit* FileName() const { return fileName_; }
  QPushButton* Browse() const { return browse_; }
  QPushButton* OkButton() const;

  void accept() override;

 private:
  void UpdateControls();
  void ChooseFile();

  Ui& ui_;
  EmbosserChoice choice_;
  QComboBox* printers_;
  QCheckBox* toFile_;
  QLineEdit* fileName_;
  QPushButton* browse_;
  QDialogButtonBox* buttons_;
};

}  // namespace kexa
