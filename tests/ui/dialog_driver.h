#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

namespace kexa {

// Shows the dialog as the active window, so that keys reach its focus.
inline void OpenForKeys(QDialog& dialog) {
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// A key as the person presses it: to the widget with the focus.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Replaces the field's text by typing.
inline void TypeInto(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

// The widgets Tab visits from the focus, in order.
inline std::vector<QWidget*> TabStops(int count) {
  std::vector<QWidget*> stops;
  for (int i = 0; i < count; ++i) {
    Press(Qt::Key_Tab);
    stops.push_back(QApplication::focusWidget());
  }
  return stops;
}

// Runs `act` on the modal dialog once it is on screen.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

}  // namespace kexa
