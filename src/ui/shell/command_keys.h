#pragma once

#include <QObject>
#include <optional>
#include <span>

#include "app/accelerators.h"

class QKeyEvent;
class QWidget;

namespace kexa {

class CommandRouter;

// The one place where keys become commands. Installed on the application, it sees every
// key of the main window before the focused widget does: a key of the accelerator table
// runs its command when the command is enabled, and goes no further either way; every
// other key goes on to the focused widget (the grid). Inside the main window's menus, and
// its menu bar while walked from the keyboard, only Say Status Bar is taken, so that the
// prompt shown can be heard and Escape, Enter and Tab stay the menu's.
class CommandKeys final : public QObject {
  Q_OBJECT

 public:
  CommandKeys(QWidget& mainWindow, CommandRouter& router, std::span<const Accelerator> table);
  ~CommandKeys() override;

  // The command a key stands for; none when the table has no entry for it.
  std::optional<CommandId> CommandFor(const QKeyEvent& event) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InMainWindow(const QWidget& widget) const;
  bool InMainWindowMenu(const QWidget& widget) const;

  QWidget& mainWindow_;
  CommandRouter& router_;
  std::span<const Accelerator> table_;
};

}  // namespace kexa
