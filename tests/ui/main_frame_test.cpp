#include "ui/shell/main_frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>

#include "support/register_session.h"
#include "ui/frame_fixture.h"
#include "view/frame_window.h"
#include "view/status_panes.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

class TickLog : public FrameWindow {
 public:
  std::vector<unsigned> ticks;
  void OnTick(unsigned tick) override { ticks.push_back(tick); }
};

class MainFrameTest : public FrameTest {
 protected:
  QStringList PaneTexts() {
    QStringList texts;
    for (int pane = 1; pane < kStatusPaneCount; ++pane) texts << frame->Panes().PaneText(pane);
    return texts;
  }
};

TEST_F(MainFrameTest, WithoutAnAccountF10SaysTheLastMessageAndFourEmptyPanes) {
  test.services.ShowStatus("Saved");
  test.engine.calls.clear();
  QTest::keyClick(frame.get(), Qt::Key_F10);
  EXPECT_THAT(test.engine.calls,
              ElementsAre("speak Saved", "speak ", "speak ", "speak ", "speak "));
  EXPECT_EQ(PaneTexts(), QStringList({"", "", "", ""}));
  EXPECT_EQ(frame->Panes().PaneText(0), "Saved");
}

TEST_F(MainFrameTest, TheActiveAccountWindowGivesThePaneTextsWhenIdle) {
  RegisterSession account;
  ASSERT_TRUE(account.Open("checking.kxf"));
  account.Press(KeyCode::Up);
  frame->SetActiveWindow({}, &account.view);
  frame->UpdateCommandUi();
  EXPECT_EQ(PaneTexts(), QStringList({"Register", "Trans 3 / 6", "Full view", "Splits Off"}));
  test.engine.calls.clear();
  frame->Router().Execute(CommandId::SayStatusBar);
  EXPECT_THAT(test.engine.calls, ElementsAre("speak ", "speak Register", "speak Trans 3 / 6",
                                             "speak Full view", "speak Splits Off"));
  frame->SetActiveWindow({}, nullptr);
  frame->UpdateCommandUi();
  EXPECT_EQ(PaneTexts(), QStringList({"", "", "", ""}));
}

TEST_F(MainFrameTest, TheAccountWindowIsAskedBeforeTheFrameAndTheApplication) {
  CommandTargetDouble account;
  account.handled = {CommandId::FileOpen, CommandId::SayStatusBar};
  frame->SetActiveWindow({&account}, nullptr);
  frame->Router().Execute(CommandId::SayStatusBar);
  frame->Router().Execute(CommandId::FileOpen);
  frame->Router().Execute(CommandId::FileNew);
  EXPECT_THAT(account.runs, ElementsAre(32840, 57601));
  EXPECT_THAT(application.runs, ElementsAre(57600));
}

TEST_F(MainFrameTest, EveryTickReachesEveryWindowWithTheCountBeforeIt) {
  TickLog first;
  TickLog second;
  frame->Core().AddWindow(&first);
  frame->Core().AddWindow(&second);
  QTest::qWait(3 * CMainFrame::kTickMilliseconds + 20);
  frame->Core().RemoveWindow(&second);
  const std::size_t seen = second.ticks.size();
  QTest::qWait(2 * CMainFrame::kTickMilliseconds + 20);
  ASSERT_GE(seen, 2u);
  EXPECT_EQ(second.ticks.front(), first.ticks.front());
  for (std::size_t i = 1; i < first.ticks.size(); ++i) {
    EXPECT_EQ(first.ticks[i], first.ticks[i - 1] + 1);
  }
  EXPECT_GT(first.ticks.size(), seen);
  EXPECT_EQ(second.ticks.size(), seen);
  EXPECT_EQ(frame->TickCount(), first.ticks.back() + 1);
}

TEST_F(MainFrameTest, TheToolbarHasItsButtonsTipsAndStates) {
  QStringList tips;
  for (QAction* action : frame->ToolBar().actions()) {
    if (!action->isSeparator()) tips << action->toolTip();
  }
  EXPECT_EQ(tips, QStringList({"New", "Open", "Save", "Cut", "Copy", "Paste", "Print", "About"}));
  frame->UpdateCommandUi();
  QAction* newButton = frame->ToolBar().actions().front();
  EXPECT_TRUE(newButton->isEnabled());
  EXPECT_FALSE(frame->ToolBar().actions()[2]->isEnabled());
  application.disabled = {CommandId::FileNew};
  frame->UpdateCommandUi();
  EXPECT_FALSE(newButton->isEnabled());
}

TEST_F(MainFrameTest, AToolbarButtonShowsItsPromptWhileThePointerRestsOnIt) {
  test.services.ShowStatus("Saved");
  QStatusTipEvent enter("Create a new document");
  QCoreApplication::sendEvent(frame.get(), &enter);
  EXPECT_EQ(frame->Panes().PaneText(0), "Create a new document");
  QStatusTipEvent leave("");
  QCoreApplication::sendEvent(frame.get(), &leave);
  EXPECT_EQ(frame->Panes().PaneText(0), "Saved");
}

TEST_F(MainFrameTest, TheBarsCanBeHiddenAndComeBackAsTheyWereLeft) {
  EXPECT_TRUE(frame->Router().IsChecked(CommandId::ViewToolbar));
  frame->Router().Execute(CommandId::ViewToolbar);
  frame->Router().Execute(CommandId::ViewStatusBar);
  EXPECT_FALSE(frame->Router().IsChecked(CommandId::ViewToolbar));
  EXPECT_FALSE(frame->Router().IsChecked(CommandId::ViewStatusBar));
  frame->close();
  EXPECT_TRUE(profile.ReadString("BarState", "Bars").has_value());
  EXPECT_EQ(profile.ReadInteger("BarState", "StatusBar"), 0);
  CMainFrame again(test.services, application, profile, settings);
  again.show();
  EXPECT_FALSE(again.Router().IsChecked(CommandId::ViewToolbar));
  EXPECT_FALSE(again.Router().IsChecked(CommandId::ViewStatusBar));
}

TEST_F(MainFrameTest, WindowCommandsNeedAWindow) {
  EXPECT_FALSE(frame->Router().IsEnabled(CommandId::WindowCascade));
  EXPECT_FALSE(frame->Router().IsEnabled(CommandId::WindowArrange));
  OpenGridWindow();
  EXPECT_TRUE(frame->Router().IsEnabled(CommandId::WindowTile));
  EXPECT_TRUE(frame->Router().IsEnabled(CommandId::WindowArrange));
}

TEST_F(MainFrameTest, BringingToTheFrontRestoresAMinimisedWindow) {
  frame->showMinimized();
  frame->BringToFront();
  EXPECT_FALSE(frame->isMinimized());
}

}  // namespace
}  // namespace kexa
