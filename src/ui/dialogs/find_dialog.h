#pragma once

#include <QDialog>
#include <string>

#include "contracts/register_dialogs.h"

class QLineEdit;
class QPushButton;

namespace kexa {

class Ui;

// The find dialog: a search text with Find Next, the default, and Find Previous, both
// offered only while there is a text. The result says which button closed it.
class FindDialog final : public QDialog {
  Q_OBJECT

 public:
  FindDialog(const std::string& text, Ui& ui, QWidget* parent);

  const FindDialogResult& Result() const { return result_; }
  QLineEdit* TextField() const { return text_; }
  QPushButton* FindNextButton() const { return findNext_; }
  QPushButton* FindPreviousButton() const { return findPrevious_; }

 private:
  void OfferFindButtons();
  void Find(FindButton button);

  Ui& ui_;
  FindDialogResult result_;
  QLineEdit* text_ = nullptr;
  QPushButton* findNext_ = nullptr;
  QPushButton* findPrevious_ = nullptr;
};

}  // namespace kexa
