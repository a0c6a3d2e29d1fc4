#include "ui/dialogs/column_layout_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "contracts/ui.h"
#include "dialogs/column_layout_editor.h"
#include "ui/shell/qt_text.h"

namespace kexa {

ColumnLayoutDialog::ColumnLayoutDialog(ColumnLayoutEditor& editor, Ui& ui, QWidget* parent)
    : QDialog(parent),
      editor_(editor),
      ui_(ui),
      list_(new QListWidget(this)),
      up_(new QPushButton(QStringLiteral("Move &Up"), this)),
      down_(new QPushButton(QStringLiteral("Move &Down"), this)),
      defaults_(new QPushButton(QStringLiteral("De&faults"), this)) {
  setWindowTitle(QStringLiteral("Column Layout"));
  auto* label = new QLabel(QStringLiteral("&Columns"), this);
  label->setBuddy(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QGridLayout(this);
  layout->addWidget(label, 0, 0);
  layout->addWidget(list_, 1, 0, 4, 1);
  layout->addWidget(up_, 1, 1);
  layout->addWidget(down_, 2, 1);
  layout->addWidget(defaults_, 3, 1);
  layout->addWidget(buttons, 5, 0, 1, 2);
  for (QPushButton* button : {up_, down_, defaults_}) button->setAutoDefault(false);
  list_->installEventFilter(this);

  connect(list_, &QListWidget::currentRowChanged, this, &ColumnLayoutDialog::Selected);
  connect(list_, &QListWidget::itemDoubleClicked, this, &ColumnLayoutDialog::Toggle);
  connect(up_, &QPushButton::clicked, this, [this] {
    editor_.MoveUp();
    Rebuild();
  });
  connect(down_, &QPushButton::clicked, this, [this] {
    editor_.MoveDown();
    Rebuild();
  });
  connect(defaults_, &QPushButton::clicked, this, [this] {
    editor_.Defaults();
    Rebuild();
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Rebuild();
}

// The buttons that lose their use hand the focus to the list, so it is never lost.
void ColumnLayoutDialog::Rebuild() {
  {
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (const std::string& line : editor_.Lines()) list_->addItem(QtText(line));
    list_->setCurrentRow(editor_.Selected());
  }
  Selected(editor_.Selected());
}

void ColumnLayoutDialog::Selected(int row) {
  editor_.Select(row);
  const bool focusLost =
      (up_->hasFocus() && !editor_.CanMoveUp()) || (down_->hasFocus() && !editor_.CanMoveDown());
  up_->setEnabled(editor_.CanMoveUp());
  down_->setEnabled(editor_.CanMoveDown());
  if (focusLost) list_->setFocus();
}

void ColumnLayoutDialog::Toggle() {
  if (!editor_.Toggle()) return ui_.Beep();
  Rebuild();
}

bool ColumnLayoutDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    Toggle();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kexa
