#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/command_id.h"
#include "operations/restrict_by_status.h"
#include "support/register_session.h"
#include "view/status_panes.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

TEST(StatusBar, SaysTheMessageAndThePanesOfTheActiveAccount) {
  RegisterSession session;
  ASSERT_TRUE(session.Open("checking.kxf"));
  session.Take();
  session.Press(KeyCode::F10);
  EXPECT_THAT(session.Take(),
              ElementsAre("forced: Balance is below $100.00", "forced: Register",
                          "forced: Trans 4 / 6", "forced: Full view", "forced: Splits Off"));
  ASSERT_TRUE(RestrictToCleared(session.doc, false));
  session.Press(KeyCode::F6);
  EXPECT_THAT(
      StatusPaneTexts(&session.view),
      ElementsAre("Register", "Trans 2 / 4", "Restricted view, Esc for full view", "Splits On"));
}

TEST(StatusBar, WithoutAnAccountSaysTheMessageAndFourEmptyPanes) {
  TestServices io;
  io.services.ShowStatus("3 recurring transactions were posted");
  io.transcript.lines.clear();
  SayStatusBar(io.services, io.services.LastStatusText(), nullptr);
  EXPECT_THAT(io.transcript.lines, ElementsAre("forced: 3 recurring transactions were posted",
                                               "forced: ", "forced: ", "forced: ", "forced: "));
}

TEST(StatusBar, TheBlankRowIsNoTransaction) {
  RegisterSession session;
  ASSERT_TRUE(session.Open("reconcile.kxf"));
  session.Press(KeyCode::Tab);
  session.Press(KeyCode::Down, 2);  // no match: the register cursor goes to its blank row
  EXPECT_THAT(StatusPaneTexts(&session.view),
              ElementsAre("Bank", "Trans 3 / 3", "Full view", "Splits Off"));
  session.Press(KeyCode::Tab);
  EXPECT_THAT(StatusPaneTexts(&session.view),
              ElementsAre("Register", "blank transaction", "Full view", "Splits Off"));
}

TEST(StatusBar, PanesAreAsWideAsTheirSizingTexts) {
  EXPECT_EQ(StatusPaneSizingText(0), "");
  EXPECT_EQ(StatusPaneSizingText(2), "Trans 55555 / 55555");
  EXPECT_EQ(StatusPaneSizingText(4), "Splits Off");
  EXPECT_EQ(StatusPaneSizingText(kStatusPaneCount), "");
}

TEST(MainFrame, MessagesOfItsOwn) {
  RegisterSession session;
  session.frame.OnRecurringPosted(5);
  session.io.services.ShowStatus("");
  session.frame.OnMenuClosed();
  EXPECT_THAT(session.Take(),
              ElementsAre("status: 5 recurring transactions were posted", "status: ", "status: "));
  session.frame.OnTimer();
  session.frame.OnTimer();
  EXPECT_EQ(session.frame.TickCount(), 2u);
}

}  // namespace
}  // namespace kexa
