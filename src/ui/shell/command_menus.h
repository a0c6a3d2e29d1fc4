#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

#include "app/menu_resources.h"

class QAction;
class QActionGroup;
class QMenuBar;
class QPoint;
class QWidget;

namespace kexa {

class CommandRouter;
class RecentFileList;

// The program's menus as Qt menus. Each command entry is an action that carries its
// command id and its text as written, with "&" before the mnemonic and the key after
// "\t", which the menu shows as the item's shortcut; no action has a shortcut of its own,
// since every key goes through CommandKeys. Choosing an item runs its command through
// the router; before a menu shows, each item asks the router whether it is enabled and
// checked, and the recent-file entries are made anew from the list. While an item is
// highlighted its command prompt is offered, and when the last open menu closes,
// menusClosed is signalled.
class CommandMenus final : public QObject {
  Q_OBJECT

 public:
  explicit CommandMenus(CommandRouter& router, QObject* parent = nullptr);

  // Replaces the menus of the bar.
  void FillMenuBar(QMenuBar& bar, const std::vector<MenuEntry>& entries);
  // A pop-up menu, such as the register view's context menu, owned by `parent`.
  QMenu* CreatePopup(const std::vector<MenuEntry>& entries, QWidget* parent);
  // Opens such a menu at `position`; it goes when the next one opens, since the command
  // chosen in it may run a dialog from inside the menu's own event. Opened from the
  // keyboard, its first item is highlighted, so that it is heard and Enter chooses it.
  QMenu* OpenPopup(const std::vector<MenuEntry>& entries, QWidget* parent, const QPoint& position,
                   bool fromKeyboard);

  // The files the recent-file entries list; none lists none.
  void SetRecentFiles(const RecentFileList* files) { recentFiles_ = files; }

  static std::optional<CommandId> CommandOf(const QAction& action);
  // Brings the items of a menu up to date with the router.
  void UpdateItems(QMenu& menu);

 signals:
  // The prompt of the highlighted item; empty for pop-ups and commands without one.
  void promptChanged(const QString& prompt);
  void menusClosed();

 private:
  void AddEntries(QMenu& menu, const std::vector<MenuEntry>& entries);
  // Before `before`, or at the end when it is null.
  QAction* AddCommand(QMenu& menu, CommandId command, const QString& text,
                      QAction* before = nullptr);
  static QActionGroup& RadioGroup(QMenu& menu);
  void AddRecentFiles(QMenu& menu, QAction* before);
  void UpdateRecentFiles(QMenu& menu);
  void Watch(QMenu& menu);
  void Highlighted(QAction* action);
  void MenuHidden();

  CommandRouter& router_;
  const RecentFileList* recentFiles_ = nullptr;
  bool closeCheckQueued_ = false;
  QPointer<QMenu> openedPopup_;
};

// The text of the placeholder item that stands for the recent files while there are none.
inline constexpr char kNoRecentFileText[] = "Recent File";

}  // namespace kexa
