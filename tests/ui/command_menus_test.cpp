#include "ui/shell/command_menus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include "ui/frame_fixture.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

QStringList Titles(QMenuBar& bar) {
  QStringList titles;
  for (QAction* action : bar.actions()) titles << action->text();
  return titles;
}

QMenu* MenuTitled(QMenuBar& bar, const QString& title) {
  for (QAction* action : bar.actions()) {
    if (action->text() == title) return action->menu();
  }
  return nullptr;
}

QAction* ItemFor(QMenu& menu, CommandId command) {
  for (QAction* action : menu.actions()) {
    if (action->menu()) {
      if (QAction* inner = ItemFor(*action->menu(), command)) return inner;
    } else if (CommandMenus::CommandOf(*action) == command) {
      return action;
    }
  }
  return nullptr;
}

void ExpectNoShortcuts(QMenu& menu) {
  for (QAction* action : menu.actions()) {
    EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
    if (action->menu()) ExpectNoShortcuts(*action->menu());
  }
}

class CommandMenusTest : public FrameTest {
 protected:
  QMenuBar& Bar() { return *frame->menuBar(); }
  QMenu& Menu(const char* title) {
    QMenu* menu = MenuTitled(Bar(), title);
    EXPECT_NE(menu, nullptr) << title;
    return *menu;
  }
  QString Message() { return frame->Panes().PaneText(0); }
};

TEST_F(CommandMenusTest, TheMenuBarFollowsTheActiveAccountWindow) {
  EXPECT_EQ(Titles(Bar()), QStringList({"&File", "&View", "&Options", "&Help"}));
  OpenGridWindow();
  EXPECT_EQ(Titles(Bar()), QStringList({"&File", "&Edit", "&View", "&Restrict", "&Transaction",
                                        "Fi&nd", "&Say", "&Options", "&Window", "&Help"}));
  frame->MdiArea().closeAllSubWindows();
  QCoreApplication::processEvents();
  EXPECT_EQ(Titles(Bar()).size(), 4);
}

TEST_F(CommandMenusTest, ItemsCarryTheirTextsAndCommandsButNoShortcuts) {
  OpenGridWindow();
  QAction* hide = ItemFor(Menu("&Restrict"), CommandId::HideTransaction);
  ASSERT_NE(hide, nullptr);
  EXPECT_EQ(hide->text(), "&Hide Transaction\tCtrl+H");
  QAction* csv = ItemFor(Menu("&File"), CommandId::ImportBankCsv);
  ASSERT_NE(csv, nullptr);
  EXPECT_EQ(csv->text(), "Ban&k Transactions From a CSV File...");
  QAction* recent = ItemFor(Menu("&File"), CommandId::FileRecentFirst);
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->text(), kNoRecentFileText);
  for (QAction* action : Bar().actions()) ExpectNoShortcuts(*action->menu());
}

TEST_F(CommandMenusTest, BeforeAMenuShowsItsItemsAskTheRoute) {
  application.disabled = {CommandId::FileOpen};
  application.checked = {CommandId::HighlightEntireRow};
  frame->ToolBar().hide();
  QMenu& file = Menu("&File");
  file.popup(QPoint(10, 10));
  EXPECT_TRUE(ItemFor(file, CommandId::FileNew)->isEnabled());
  EXPECT_FALSE(ItemFor(file, CommandId::FileOpen)->isEnabled());
  EXPECT_FALSE(ItemFor(file, CommandId::BackupFiles)->isEnabled());
  EXPECT_FALSE(ItemFor(file, CommandId::FileRecentFirst)->isEnabled());
  file.hide();
  QMenu& view = Menu("&View");
  view.popup(QPoint(10, 10));
  EXPECT_FALSE(ItemFor(view, CommandId::ViewToolbar)->isChecked());
  EXPECT_TRUE(ItemFor(view, CommandId::ViewStatusBar)->isChecked());
  view.hide();
}

TEST_F(CommandMenusTest, TheSelfVoicingModesShowARadioMarkOnTheModeInUse) {
  OpenGridWindow();
  application.handled.insert(
      {CommandId::SelfVoicingOff, CommandId::SelfVoicingOffIfReader, CommandId::SelfVoicingOn});
  application.checked = {CommandId::SelfVoicingOffIfReader};
  QMenu& options = Menu("&Options");
  options.popup(QPoint(10, 10));
  QAction* inUse = ItemFor(options, CommandId::SelfVoicingOffIfReader);
  EXPECT_TRUE(inUse->isChecked());
  ASSERT_NE(inUse->actionGroup(), nullptr);
  EXPECT_TRUE(inUse->actionGroup()->isExclusive());
  for (CommandId other : {CommandId::SelfVoicingOff, CommandId::SelfVoicingOn}) {
    EXPECT_FALSE(ItemFor(options, other)->isChecked());
    EXPECT_EQ(ItemFor(options, other)->actionGroup(), inUse->actionGroup());
  }
  EXPECT_EQ(ItemFor(options, CommandId::AdjustVoice)->actionGroup(), nullptr);
  options.hide();
}

TEST_F(CommandMenusTest, ChoosingAnItemRunsItsCommandOnlyWhenEnabled) {
  QMenu& file = Menu("&File");
  file.popup(QPoint(10, 10));
  ItemFor(file, CommandId::FileNew)->trigger();
  application.disabled = {CommandId::FileNew};
  ItemFor(file, CommandId::FileNew)->trigger();
  file.hide();
  EXPECT_THAT(application.runs, ElementsAre(57600));
}

TEST_F(CommandMenusTest, TheHighlightedItemsPromptShowsAndTheStatusComesBackAfterwards) {
  OpenGridWindow();
  test.services.ShowStatus("Tuesday, January 2, 2024");
  QMenu& restrict = Menu("&Restrict");
  restrict.popup(QPoint(10, 10));
  restrict.setActiveAction(ItemFor(restrict, CommandId::HideTransaction));
  EXPECT_EQ(Message(), "Hides the selected transactions");
  test.transcript.lines.clear();
  QTest::keyClick(&restrict, Qt::Key_F10);
  EXPECT_EQ(test.transcript.lines.front(), "forced: Hides the selected transactions");
  restrict.setActiveAction(ItemFor(restrict, CommandId::RestrictByDate));
  EXPECT_EQ(Message(), "Shows transactions in a specified date range");
  QMenu& find = Menu("Fi&nd");
  find.popup(QPoint(10, 10));
  find.setActiveAction(ItemFor(find, CommandId::FindDate));
  EXPECT_EQ(Message(), "");
  restrict.hide();
  find.hide();
  QCoreApplication::processEvents();
  EXPECT_EQ(Message(), "Tuesday, January 2, 2024");
  EXPECT_EQ(test.transcript.lines.back(), "status: Tuesday, January 2, 2024");
}

TEST_F(CommandMenusTest, AContextMenuIsBuiltFromItsEntries) {
  QMenu* menu = frame->Menus().CreatePopup(RegisterContextMenu(), frame.get());
  ASSERT_EQ(menu->actions().size(), 9);
  EXPECT_EQ(menu->actions().front()->text(), "&Edit");
  EXPECT_EQ(CommandMenus::CommandOf(*menu->actions().back()), CommandId::PostNextRecurrence);
}

}  // namespace
}  // namespace kexa
