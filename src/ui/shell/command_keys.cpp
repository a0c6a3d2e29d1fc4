#include "ui/shell/command_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "app/command_router.h"
#include "ui/shell/key_translation.h"

namespace kexa {

CommandKeys::CommandKeys(QWidget& mainWindow, CommandRouter& router,
                         std::span<const Accelerator> table)
    : QObject(&mainWindow), mainWindow_(mainWindow), router_(router), table_(table) {
  qApp->installEventFilter(this);
}

CommandKeys::~CommandKeys() { qApp->removeEventFilter(this); }

std::optional<CommandId> CommandKeys::CommandFor(const QKeyEvent& event) const {
  const std::optional<Key> key = KeyFromEvent(event);
  return key ? CommandForKey(table_, *key) : std::nullopt;
}

bool CommandKeys::InMainWindow(const QWidget& widget) const {
  return widget.window() == &mainWindow_;
}

// A menu bar has the keys only while it is walked from the keyboard.
bool CommandKeys::InMainWindowMenu(const QWidget& widget) const {
  if (qobject_cast<const QMenuBar*>(&widget)) return widget.hasFocus() && InMainWindow(widget);
  if (!qobject_cast<const QMenu*>(&widget)) return false;
  for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
    if (w == &mainWindow_) return true;
  }
  return false;
}

bool CommandKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (!widget) return false;
  const bool inMenu = InMainWindowMenu(*widget);
  if (!inMenu && !InMainWindow(*widget)) return false;
  const std::optional<CommandId> command = CommandFor(static_cast<const QKeyEvent&>(*event));
  if (!command || (inMenu && *command != CommandId::SayStatusBar)) return false;
  // Accepting the override keeps shortcuts from taking the key; it comes back as a press.
  event->accept();
  if (type == QEvent::KeyPress) router_.Execute(*command);
  return true;
}

}  // namespace kexa
