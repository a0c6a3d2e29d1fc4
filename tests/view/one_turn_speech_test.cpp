// What the engine hears of one turn's texts: the messages in order, then the cursor's
// last position.
#include <gtest/gtest.h>

#include "support/operations_session.h"

namespace kexa {
namespace {

// The engine's turn so far, and a new one begins.
std::string Heard(RegisterSession& session) { return session.io.engine.turn.Take(); }

// checking.kxf: the first row is the Corner Grocer; today (12 March) the cursor goes on to
// the Car Dealer of that date.
TEST(OneTurnSpeech, AnOpenedAccountIsHeardAsItsNameItsGridThenTheCurrentRow) {
  RegisterSession session;
  session.VoiceOn();
  ASSERT_TRUE(session.Open("checking.kxf"));
  session.account.Activated();
  EXPECT_EQ(Heard(session), "checking. register. -2250.00 Car Dealer");
}

// reconcile.kxf: register Grocer -40.00, Pharmacy and Bookstore -25.00, Electric -60.00
// cleared; bank GROCER -40.00, PHARMACY -25.00 and UNKNOWN -99.00.
class OneTurnOnTheBankGrid : public ::testing::Test {
 protected:
  OneTurnOnTheBankGrid() {
    session.VoiceOn();
    session.Open("reconcile.kxf");
    session.Press(KeyCode::Tab);
    Heard(session);
  }
  OperationsSession session;
};

TEST_F(OneTurnOnTheBankGrid, ABankLineWithSeveralMatchesIsSaidOnce) {
  session.Press(KeyCode::Down);
  EXPECT_EQ(Heard(session), "-25.00 PHARMACY");
}

TEST_F(OneTurnOnTheBankGrid, AfterClearingTheNewClearedBalanceComesBeforeTheNextBankLine) {
  session.Press(KeyCode::Down);
  session.Press(KeyCode::Up);  // back on GROCER, its one match under the register cursor
  Heard(session);
  session.Press(Key::Ctrl(KeyCode::Enter));
  EXPECT_EQ(Heard(session), "cleared balance is 400.00. -25.00 PHARMACY");
}

}  // namespace
}  // namespace kexa
