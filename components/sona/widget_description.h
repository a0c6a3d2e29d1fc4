#pragma once

#include <QString>

class QAction;
class QWidget;

namespace kexa {

// What the self-voicing hook says about the user interface, from each widget's accessible
// interface: no widget needs code of its own.

// The widget that speaks for `widget`: an editable combo box or spin box for its inner edit.
QWidget* FocusTarget(QWidget* widget);
// "Amount: edit 12.50", "Use sounds check box checked", "OK button".
QString DescribeWidget(QWidget* widget);
// "checked", the edit's text, the current list item or tab, the current line of a
// read-only text ("blank" when empty); empty for a password edit.
QString DescribeValue(QWidget* widget);
// "Transaction dialog" with the dialog's description after it, or a message box's title
// and text.
QString DescribeWindow(QWidget* window);
// The titled group box or tab page around `widget` inside its window, or null; for a tab
// bar, its current page. "Reconciling group", "General tab".
QWidget* EnclosingGroup(QWidget* widget);
QString DescribeGroup(const QWidget* group);
// "Help Topics... F1", with "checked", "submenu" or "unavailable" after it.
QString DescribeMenuItem(const QAction* action);

}  // namespace kexa
