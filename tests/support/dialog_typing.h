#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

namespace kexa {

// Where typing into a field goes: a combo box's edit field, or the field itself.
inline QWidget* TypingTarget(QWidget* field) {
  if (auto* box = qobject_cast<QComboBox*>(field)) return box->lineEdit();
  return field;
}

// Focuses the field and types over its text, as typing after Tab does.
inline void TypeOver(QWidget* field, const char* text) {
  field->setFocus(Qt::TabFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(TypingTarget(field))) edit->selectAll();
  QTest::keyClicks(TypingTarget(field), QString::fromUtf8(text));
}

inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

inline QString FieldText(const QWidget* field) {
  if (const auto* box = qobject_cast<const QComboBox*>(field)) return box->currentText();
  return qobject_cast<const QLineEdit*>(field)->text();
}

inline QStringList ComboTexts(const QWidget* field) {
  const auto* box = qobject_cast<const QComboBox*>(field);
  QStringList texts;
  for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
  return texts;
}

}  // namespace kexa
