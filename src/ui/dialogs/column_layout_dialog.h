#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace kexa {

class ColumnLayoutEditor;
class Ui;

// The Column Layout dialog: the columns in their order, each ON or OFF. The space bar or
// a double-click switches the selected column; Move Up and Move Down are offered only
// where the line can move.
class ColumnLayoutDialog final : public QDialog {
  Q_OBJECT

 public:
  ColumnLayoutDialog(ColumnLayoutEditor& editor, Ui& ui, QWidget* parent);

  QListWidget* List() const { return list_; }
  QPushButton* MoveUpButton() const { return up_; }
  QPushButton* MoveDownButton() const { return down_; }
  QPushButton* DefaultsButton() const { return defaults_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rebuild();
  void Toggle();
  void Selected(int row);

  ColumnLayoutEditor& editor_;
  Ui& ui_;
  QListWidget* list_;
  QPushButton* up_;
  QPushButton* down_;
  QPushButton* defaults_;
};

}  // namespace kexa
