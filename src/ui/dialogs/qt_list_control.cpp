#include "ui/dialogs/qt_list_control.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "dialogs/list_control.h"
#include "ui/shell/qt_text.h"

namespace kexa {

namespace {

// The selected line, only while the edit field still shows its text.
int ShownSelection(const QComboBox& box) {
  int index = box.currentIndex();
  return index >= 0 && box.itemText(index) == box.currentText() ? index : -1;
}

template <class Box, class Text, class Data>
bool SameLines(const ListControl& list, const Box& box, Text text, Data data) {
  if (list.Count() != box.count()) return false;
  for (int i = 0; i < list.Count(); ++i) {
    const ListItem& item = list.Items()[i];
    if (text(i) != QtText(item.text) || data(i) != item.data) return false;
  }
  return true;
}

}  // namespace

QComboBox* NewDropDownBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  return box;
}

void ShowList(const ListControl& list, QComboBox& box) {
  const QSignalBlocker blocker(box);
  const QSignalBlocker editBlocker(box.lineEdit());
  if (!SameLines(
          list, box, [&](int i) { return box.itemText(i); },
          [&](int i) { return box.itemData(i).toInt(); })) {
    box.clear();
    for (const ListItem& item : list.Items()) box.addItem(QtText(item.text), item.data);
    box.setCurrentIndex(-1);
  }
  if (list.Selected() != ShownSelection(box)) box.setCurrentIndex(list.Selected());
  const QString text = QtText(list.EditText());
  if (box.currentText() != text) box.setEditText(text);
  if (list.TextLimit() > 0) box.lineEdit()->setMaxLength(static_cast<int>(list.TextLimit()));
  box.setEnabled(list.Enabled());
}

void ShowList(const ListControl& list, QListWidget& box) {
  const QSignalBlocker blocker(box);
  if (!SameLines(
          list, box, [&](int i) { return box.item(i)->text(); },
          [&](int i) { return box.item(i)->data(Qt::UserRole).toInt(); })) {
    box.clear();
    for (const ListItem& item : list.Items()) {
      auto* line = new QListWidgetItem(QtText(item.text), &box);
      line->setData(Qt::UserRole, item.data);
    }
  }
  if (box.currentRow() != list.Selected()) box.setCurrentRow(list.Selected());
}

void ReadList(const QComboBox& box, ListControl& list) {
  const QString text = box.currentText();
  list.Typed(text.toStdString(), ShownSelection(box));
  const QLineEdit* edit = box.lineEdit();
  const int start = edit->hasSelectedText() ? edit->selectionStart() : 0;
  list.SetEditSelection(static_cast<std::size_t>(text.left(start).toUtf8().size()),
                        static_cast<std::size_t>(edit->selectedText().toUtf8().size()));
}

}  // namespace kexa
