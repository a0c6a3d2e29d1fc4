#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/command_prompts.h"
#include "app/menu_resources.h"

namespace kexa {
namespace {

std::vector<std::string> Titles(const std::vector<MenuEntry>& menu) {
  std::vector<std::string> titles;
  for (const MenuEntry& entry : menu) titles.emplace_back(entry.text);
  return titles;
}

void CollectCommands(const std::vector<MenuEntry>& menu, std::vector<int>& commands) {
  for (const MenuEntry& entry : menu) {
    if (entry.kind == MenuEntry::Kind::Command) commands.push_back(static_cast<int>(entry.command));
    CollectCommands(entry.entries, commands);
  }
}

const MenuEntry& Find(const std::vector<MenuEntry>& menu, std::string_view title) {
  for (const MenuEntry& entry : menu) {
    if (entry.text == title) return entry;
  }
  throw std::runtime_error("no menu " + std::string(title));
}

TEST(MenuResourcesTest, WithoutAnAccountOnlyFileViewOptionsAndHelp) {
  EXPECT_EQ(Titles(NoAccountMenu()),
            (std::vector<std::string>{"&File", "&View", "&Options", "&Help"}));
  EXPECT_EQ(Titles(AccountMenu()),
            (std::vector<std::string>{"&File", "&Edit", "&View", "&Restrict", "&Transaction",
                                      "Fi&nd", "&Say", "&Options", "&Window", "&Help"}));
}

TEST(MenuResourcesTest, NoCommandStandsTwiceInOneMenuBar) {
  for (const auto* menu : {&NoAccountMenu(), &AccountMenu(), &RegisterContextMenu()}) {
    std::vector<int> commands;
    CollectCommands(*menu, commands);
    EXPECT_EQ(std::set<int>(commands.begin(), commands.end()).size(), commands.size());
  }
}

TEST(MenuResourcesTest, SeparatorsNeverStandTogetherOrAtTheEnds) {
  std::vector<const std::vector<MenuEntry>*> pending{&NoAccountMenu(), &AccountMenu()};
  while (!pending.empty()) {
    const auto& menu = *pending.back();
    pending.pop_back();
    for (std::size_t i = 0; i < menu.size(); ++i) {
      bool separator = menu[i].kind == MenuEntry::Kind::Separator;
      if (separator) {
        EXPECT_NE(i, 0u);
        EXPECT_NE(i + 1, menu.size());
        EXPECT_NE(menu[i + 1].kind, MenuEntry::Kind::Separator);
      }
      if (menu[i].kind == MenuEntry::Kind::Popup) pending.push_back(&menu[i].entries);
    }
  }
}

// The items with "|" for a separator.
std::vector<std::string> Layout(const std::vector<MenuEntry>& menu) {
  std::vector<std::string> layout;
  for (const MenuEntry& entry : menu) {
    layout.emplace_back(entry.kind == MenuEntry::Kind::Separator ? "|" : entry.text);
  }
  return layout;
}

TEST(MenuResourcesTest, EachHelpMenuHasItsOwnUpdateItemAndSeparators) {
  EXPECT_EQ(Layout(Find(NoAccountMenu(), "&Help").entries),
            (std::vector<std::string>{"Help &Topics...\tF1", "|", "Check For &Updates", "|",
                                      "&About Kexa..."}));
  EXPECT_EQ(Layout(Find(AccountMenu(), "&Help").entries),
            (std::vector<std::string>{"Help &Topics...\tF1", "|", "Check For &Update...", "|",
                                      "&About Kexa..."}));
}

TEST(MenuResourcesTest, TheRestrictMenuEndsWithHideAndUnrestrict) {
  const auto& entries = Find(AccountMenu(), "&Restrict").entries;
  ASSERT_GE(entries.size(), 4u);
  EXPECT_EQ(entries[entries.size() - 3].text, "&Hide Transaction\tCtrl+H");
  EXPECT_EQ(entries.back().text, "&Unrestrict\tEscape");
}

TEST(CommandPromptsTest, PromptIsTheTextBeforeTheLineFeed) {
  EXPECT_EQ(CommandPrompt(static_cast<int>(CommandId::HideTransaction)),
            "Hides the selected transactions");
  EXPECT_EQ(CommandPrompt(static_cast<int>(CommandId::FileNew)), "Create a new document");
  EXPECT_EQ(CommandToolTip(static_cast<int>(CommandId::FileNew)), "New");
  EXPECT_EQ(CommandPrompt(static_cast<int>(CommandId::RestoreFiles)),
            "Restores accounts and other info which were previously backed up ");
  EXPECT_EQ(CommandPrompt(static_cast<int>(CommandId::FileRecentFirst) + 3), "Open this document");
  for (CommandId silent : {CommandId::CheckForUpdates, CommandId::FindDate,
                           CommandId::ImportRegisterCsv, CommandId::ImportBankCsv}) {
    EXPECT_EQ(CommandPrompt(static_cast<int>(silent)), "");
  }
}

}  // namespace
}  // namespace kexa
