#include "sona/widget_description.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <optional>

namespace kexa {

namespace {

QString RoleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
      return "button";
    case QAccessible::CheckBox:
      return "check box";
    case QAccessible::RadioButton:
      return "radio button";
    case QAccessible::EditableText:
      return "edit";
    case QAccessible::StaticText:  // a read-only document too
      return "text";
    case QAccessible::ComboBox:
      return "combo box";
    case QAccessible::SpinBox:
      return "spin box";
    case QAccessible::Slider:
      return "slider";
    case QAccessible::List:
      return "list";
    case QAccessible::Tree:
      return "tree";
    case QAccessible::Table:
      return "table";
    case QAccessible::PageTab:
      return "tab";
    case QAccessible::PageTabList:
      return "tab list";
    case QAccessible::Link:
      return "link";
    case QAccessible::ButtonMenu:
      return "menu button";
    case QAccessible::ProgressBar:
      return "progress bar";
    default:
      return {};
  }
}

QString Joined(const QStringList& parts) {
  QStringList spoken;
  for (const QString& part : parts) {
    if (!part.trimmed().isEmpty()) {
      spoken << part.trimmed();
    }
  }
  return spoken.join(' ');
}

// "&Save\tCtrl+S" -> "Save Ctrl+S"; "&&" stays one "&".
QString WithoutMnemonic(QString text) {
  text.replace("&&", QChar(0xE000));
  text.remove('&');
  text.replace(QChar(0xE000), '&');
  text.replace('\t', ' ');
  return text;
}

// The text of the label whose buddy the widget is: Qt names only some widgets after it.
QString BuddyText(const QWidget* widget) {
  for (const QLabel* label : widget->window()->findChildren<QLabel*>()) {
    if (label->buddy() == widget) {
      return WithoutMnemonic(label->text());
    }
  }
  return {};
}

QString CurrentItemText(const QAbstractItemView& view) {
  const QModelIndex current = view.currentIndex();
  const QVariant accessible = current.data(Qt::AccessibleTextRole);
  return accessible.isValid() ? accessible.toString() : current.data(Qt::DisplayRole).toString();
}

// A read-only document is said a line at a time: the link selected with Tab, or the line
// with the cursor (its paragraph before the document is laid out).
QString CurrentLine(QTextCursor cursor) {
  if (cursor.hasSelection()) {
    return cursor.selectedText();
  }
  cursor.movePosition(QTextCursor::StartOfLine);
  cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
  const QString line = cursor.hasSelection() ? cursor.selectedText() : cursor.block().text();
  return line.trimmed().isEmpty() ? QStringLiteral("blank") : line;
}

// The cursor of a read-only text of several lines, or none.
std::optional<QTextCursor> ReadOnlyTextCursor(const QWidget* widget) {
  if (const auto* document = qobject_cast<const QTextEdit*>(widget);
      document != nullptr && document->isReadOnly()) {
    return document->textCursor();
  }
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget);
      plain != nullptr && plain->isReadOnly()) {
    return plain->textCursor();
  }
  return std::nullopt;
}

// The tab widget whose page `widget` is, or null.
QTabWidget* TabWidgetOfPage(const QWidget* widget) {
  QWidget* stack = widget->parentWidget();
  auto* tabs = stack != nullptr && qobject_cast<QStackedWidget*>(stack) != nullptr
                   ? qobject_cast<QTabWidget*>(stack->parentWidget())
                   : nullptr;
  return tabs != nullptr && tabs->indexOf(widget) >= 0 ? tabs : nullptr;
}

QString TabText(const QString& text) { return Joined({WithoutMnemonic(text), "tab"}); }

QString StateOrValue(QWidget* widget, QAccessibleInterface& accessible) {
  const QAccessible::State state = accessible.state();
  if (state.passwordEdit) {
    return {};
  }
  if (state.checkable) {
    return state.checked ? "checked" : "not checked";
  }
  if (const auto* view = qobject_cast<QAbstractItemView*>(widget)) {
    return CurrentItemText(*view);
  }
  if (const auto* bar = qobject_cast<QTabBar*>(widget)) {
    return TabText(bar->tabText(bar->currentIndex()));
  }
  if (const std::optional<QTextCursor> cursor = ReadOnlyTextCursor(widget)) {
    return CurrentLine(*cursor);
  }
  return accessible.text(QAccessible::Value);
}

}  // namespace

QWidget* FocusTarget(QWidget* widget) {
  QWidget* parent = widget->parentWidget();
  if (qobject_cast<QComboBox*>(parent) != nullptr || qobject_cast<QAbstractSpinBox*>(parent)) {
    return parent;
  }
  return widget;
}

QString DescribeValue(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  if (accessible == nullptr) {
    return {};
  }
  const QString value = StateOrValue(widget, *accessible);
  return accessible->state().disabled ? Joined({value, "unavailable"}) : value;
}

QString DescribeWidget(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  if (accessible == nullptr) {
    return {};
  }
  if (qobject_cast<QTabBar*>(widget) != nullptr) {
    return DescribeValue(widget);
  }
  const QString buddy = BuddyText(widget);
  const QAccessible::Role role =
      ReadOnlyTextCursor(widget) ? QAccessible::StaticText : accessible->role();
  return Joined({buddy.isEmpty() ? accessible->text(QAccessible::Name) : buddy, RoleName(role),
                 DescribeValue(widget)});
}

QString DescribeWindow(QWidget* window) {
  if (const auto* box = qobject_cast<QMessageBox*>(window)) {
    return Joined({box->windowTitle() + ".", box->text(), box->informativeText()});
  }
  if (qobject_cast<QDialog*>(window) != nullptr) {
    const QString title = Joined({window->windowTitle(), "dialog"});
    const QString question = window->accessibleDescription();
    return question.isEmpty() ? title : title + ". " + question;
  }
  return window->windowTitle();
}

QWidget* EnclosingGroup(QWidget* widget) {
  if (auto* bar = qobject_cast<QTabBar*>(widget)) {
    auto* tabs = qobject_cast<QTabWidget*>(bar->parentWidget());
    return tabs != nullptr ? tabs->widget(bar->currentIndex()) : nullptr;  // ahead of the pages
  }
  for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
    if (auto* box = qobject_cast<QGroupBox*>(widget); box && !box->title().isEmpty()) {
      return box;
    }
    if (TabWidgetOfPage(widget) != nullptr) {
      return widget;
    }
  }
  return nullptr;
}

QString DescribeGroup(const QWidget* group) {
  if (const auto* box = qobject_cast<const QGroupBox*>(group)) {
    return Joined({WithoutMnemonic(box->title()), "group"});
  }
  const QTabWidget* tabs = TabWidgetOfPage(group);
  return tabs != nullptr ? TabText(tabs->tabText(tabs->indexOf(group))) : QString();
}

QString DescribeMenuItem(const QAction* action) {
  QStringList parts{WithoutMnemonic(action->text())};
  if (action->isCheckable() && action->isChecked()) {
    parts << "checked";
  }
  if (action->menu() != nullptr) {
    parts << "submenu";
  }
  if (!action->isEnabled()) {
    parts << "unavailable";
  }
  return Joined(parts);
}

}  // namespace kexa
