#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_resources.h"

namespace kexa {
namespace {

std::string ManualHtml() {
  std::ifstream in(std::string(KEXA_RESOURCES) + "/kx_doc/index.html");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What a reader hears: the text without its tags, every run of blanks one space.
std::string ReadableText(const std::string& html) {
  std::string text;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    const bool blank = inTag || c == '\n' || c == ' ' || c == '\t';
    if (c == '>') inTag = false;
    if (!blank) {
      text += c;
    } else if (!text.empty() && text.back() != ' ') {
      text += ' ';
    }
  }
  return text;
}

struct MenuCommand {
  std::string name;  // without the mnemonic's "&" and a trailing "..."
  std::string key;
};

void Collect(const std::vector<MenuEntry>& entries, std::vector<MenuCommand>& commands) {
  for (const MenuEntry& entry : entries) {
    if (entry.kind == MenuEntry::Kind::Popup) Collect(entry.entries, commands);
    if (entry.kind != MenuEntry::Kind::Command) continue;
    std::string text;
    for (char c : entry.text) {
      if (c != '&') text += c;
    }
    MenuCommand command;
    const std::size_t tab = text.find('\t');
    command.name = text.substr(0, tab);
    if (tab != std::string::npos) command.key = text.substr(tab + 1);
    if (command.name.ends_with("...")) command.name.resize(command.name.size() - 3);
    commands.push_back(command);
  }
}

TEST(ManualTest, NamesEveryMenuCommandWithItsKey) {
  const std::string text = ReadableText(ManualHtml());
  ASSERT_FALSE(text.empty());
  std::vector<MenuCommand> commands;
  Collect(NoAccountMenu(), commands);
  Collect(AccountMenu(), commands);
  Collect(RegisterContextMenu(), commands);
  ASSERT_GT(commands.size(), 90u);
  for (const MenuCommand& command : commands) {
    EXPECT_NE(text.find(command.name), std::string::npos) << command.name;
    if (command.key.empty()) continue;
    EXPECT_NE(text.find(command.name + " (" + command.key), std::string::npos)
        << command.name << " with " << command.key;
  }
}

// A screen reader finds its way by the language, the headings and real lists.
// Projecting changes the account: a reader must not take it for a look ahead.
TEST(ManualTest, SaysThatProjectingPostsIntoTheRegister) {
  const std::string text = ReadableText(ManualHtml());
  const std::size_t sentence = text.find("Project Recurring asks");
  ASSERT_NE(sentence, std::string::npos);
  const std::string said = text.substr(sentence, text.find('.', sentence) - sentence);
  EXPECT_NE(said.find("posts"), std::string::npos) << said;
  EXPECT_NE(said.find("into your register"), std::string::npos) << said;
}

TEST(ManualTest, IsMarkedUpForScreenReaders) {
  const std::string html = ManualHtml();
  EXPECT_NE(html.find("<html lang=\"en\">"), std::string::npos);
  EXPECT_NE(html.find("<title>"), std::string::npos);
  EXPECT_NE(html.find("<h1>"), std::string::npos);
  EXPECT_EQ(html.find("<table"), std::string::npos);
  EXPECT_EQ(html.find("<h1>", html.find("<h1>") + 1), std::string::npos);
}

}  // namespace
}  // namespace kexa
