#pragma once

#include <QDialog>

#include "contracts/ui.h"
#include "interchange/results_caret.h"

class QPlainTextEdit;
class QPushButton;

namespace kexa {

// The Results dialog: a report as read-only text, line by line, and a Close button. The
// text opens with its caret on the starting line and keeps the caret's line while the
// focus is elsewhere; Ctrl+A selects the whole text, or beeps away from it.
class ResultsDialog final : public QDialog {
  Q_OBJECT

 public:
  ResultsDialog(const ResultsRequest& request, Ui& ui, QWidget* parent);

  QPlainTextEdit* Text() const { return text_; }
  QPushButton* CloseButton() const { return close_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceCaret();
  void SelectAll();

  Ui& ui_;
  ResultsCaret caret_;
  QPlainTextEdit* text_;
  QPushButton* close_;
};

}  // namespace kexa
