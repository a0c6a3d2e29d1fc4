#pragma once

#include <QDialog>
#include <QString>

#include "contracts/backup_dialogs.h"

class QPushButton;

namespace kexa {

// The Replace File dialog: Yes, Yes to All, No or Cancel for a file that exists.
class ReplaceFileDialog final : public QDialog {
  Q_OBJECT

 public:
  ReplaceFileDialog(const QString& file, QWidget* parent);

  ReplaceFileAnswer Answer() const { return answer_; }
  QPushButton* Button(ReplaceFileAnswer answer) const;

 private:
  QPushButton* AddButton(const QString& text, ReplaceFileAnswer answer);

  ReplaceFileAnswer answer_ = ReplaceFileAnswer::Cancel;
  QPushButton* buttons_[4] = {};
};

}  // namespace kexa
