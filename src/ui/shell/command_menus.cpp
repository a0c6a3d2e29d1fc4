#include "ui/shell/command_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>
#include <algorithm>

#include "app/command_prompts.h"
#include "app/command_router.h"
#include "app/recent_file_list.h"
#include "ui/shell/qt_text.h"

namespace kexa {

namespace {

// Disabled items can be highlighted too, so their prompts are seen and heard.
class MenuStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QStyle* SharedMenuStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new MenuStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

CommandMenus::CommandMenus(CommandRouter& router, QObject* parent)
    : QObject(parent), router_(router) {}

std::optional<CommandId> CommandMenus::CommandOf(const QAction& action) {
  bool isNumber = false;
  const int id = action.data().toInt(&isNumber);
  if (!isNumber || action.menu() != nullptr) return std::nullopt;
  return static_cast<CommandId>(id);
}

void CommandMenus::FillMenuBar(QMenuBar& bar, const std::vector<MenuEntry>& entries) {
  bar.clear();
  for (const MenuEntry& entry : entries) {
    QMenu* menu = bar.addMenu(QtText(entry.text));
    Watch(*menu);
    AddEntries(*menu, entry.entries);
  }
}

QMenu* CommandMenus::CreatePopup(const std::vector<MenuEntry>& entries, QWidget* parent) {
  auto* menu = new QMenu(parent);
  Watch(*menu);
  AddEntries(*menu, entries);
  return menu;
}

QMenu* CommandMenus::OpenPopup(const std::vector<MenuEntry>& entries, QWidget* parent,
                               const QPoint& position, bool fromKeyboard) {
  // The last one may still be returning from the command it ran.
  if (openedPopup_) openedPopup_->deleteLater();
  QMenu* menu = CreatePopup(entries, parent);
  openedPopup_ = menu;
  menu->popup(position);
  if (fromKeyboard && !menu->actions().isEmpty()) menu->setActiveAction(menu->actions().front());
  return menu;
}

void CommandMenus::AddEntries(QMenu& menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& entry : entries) {
    switch (entry.kind) {
      case MenuEntry::Kind::Command: {
        QAction* action = AddCommand(menu, entry.command, QtText(entry.text));
        if (entry.radio) RadioGroup(menu).addAction(action);
        break;
      }
      case MenuEntry::Kind::Separator:
        menu.addSeparator();
        break;
      case MenuEntry::Kind::Popup: {
        QMenu* popup = menu.addMenu(QtText(entry.text));
        Watch(*popup);
        AddEntries(*popup, entry.entries);
        break;
      }
      case MenuEntry::Kind::RecentFiles:
        AddRecentFiles(menu, nullptr);
        break;
    }
  }
}

QAction* CommandMenus::AddCommand(QMenu& menu, CommandId command, const QString& text,
                                  QAction* before) {
  auto* action = new QAction(text, &menu);
  menu.insertAction(before, action);
  action->setData(static_cast<int>(command));
  connect(action, &QAction::triggered, this, [this, command] { router_.Execute(command); });
  return action;
}

// The radio items of one menu: an exclusive group is what the style draws radio marks
// for. The marks themselves still come from the router before the menu shows.
QActionGroup& CommandMenus::RadioGroup(QMenu& menu) {
  auto* group = menu.findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
  if (!group) group = new QActionGroup(&menu);
  return *group;
}

void CommandMenus::Watch(QMenu& menu) {
  menu.setStyle(SharedMenuStyle());
  connect(&menu, &QMenu::aboutToShow, this, [this, &menu] { UpdateItems(menu); });
  connect(&menu, &QMenu::hovered, this, &CommandMenus::Highlighted);
  connect(&menu, &QMenu::aboutToHide, this, &CommandMenus::MenuHidden);
}

// While there are no recent files, one disabled placeholder holds their place.
void CommandMenus::AddRecentFiles(QMenu& menu, QAction* before) {
  const std::vector<std::string> none;
  const std::vector<std::string>& files = recentFiles_ ? recentFiles_->Files() : none;
  if (files.empty()) AddCommand(menu, CommandId::FileRecentFirst, kNoRecentFileText, before);
  for (std::size_t index = 0; index < files.size(); ++index) {
    AddCommand(menu, RecentFileCommand(index), QtText(RecentFileMenuText(index, files[index])),
               before);
  }
}

void CommandMenus::UpdateRecentFiles(QMenu& menu) {
  const auto isRecent = [](const QAction* action) {
    const std::optional<CommandId> command = CommandOf(*action);
    return command && RecentFileIndex(*command);
  };
  const QList<QAction*> actions = menu.actions();
  const auto first = std::find_if(actions.begin(), actions.end(), isRecent);
  if (first == actions.end()) return;
  const auto end = std::find_if_not(first, actions.end(), isRecent);
  QAction* before = end == actions.end() ? nullptr : *end;
  for (auto action = first; action != end; ++action) {
    menu.removeAction(*action);
    (*action)->deleteLater();
  }
  AddRecentFiles(menu, before);
}

void CommandMenus::UpdateItems(QMenu& menu) {
  UpdateRecentFiles(menu);
  for (QAction* action : menu.actions()) {
    const std::optional<CommandId> command = CommandOf(*action);
    if (!command) continue;
    action->setEnabled(router_.IsEnabled(*command));
    const bool checked = router_.IsChecked(*command);
    action->setCheckable(checked);
    action->setChecked(checked);
  }
}

void CommandMenus::Highlighted(QAction* action) {
  const std::optional<CommandId> command = action ? CommandOf(*action) : std::nullopt;
  emit promptChanged(command ? QtText(CommandPrompt(static_cast<int>(*command))) : QString());
}

// A menu that hides may only make way for the next one of the bar.
void CommandMenus::MenuHidden() {
  if (closeCheckQueued_) return;
  closeCheckQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    closeCheckQueued_ = false;
    if (!QApplication::activePopupWidget()) emit menusClosed();
  });
}

}  // namespace kexa
