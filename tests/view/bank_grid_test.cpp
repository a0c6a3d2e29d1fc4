#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/command_id.h"
#include "support/register_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// reconcile.kxf: four register transactions (Grocer -40.00 on 1 March, Pharmacy and
// Bookstore -25.00 on 3 and 4 March, Electric -60.00 cleared on 8 March) and three bank
// transactions (GROCER -40.00 on 10 March, PHARMACY -25.00 and UNKNOWN -99.00 on 11
// March). Self-voicing is on.
class BankGrid : public ::testing::Test {
 protected:
  BankGrid() {
    session.VoiceOn();
    session.Open("reconcile.kxf");
    session.Take();
  }

  GridModel& Register() { return session.view.RegisterGrid(); }
  int RegisterRows() { return Register().Rows() - Register().FixedRows(); }

  RegisterSession session;
};

TEST_F(BankGrid, AppearsWhenTheAccountHasABankList) {
  EXPECT_TRUE(session.view.BankShown());
  EXPECT_THAT(session.host.calls, ElementsAre("font Clarent 7.5", "show bank grid"));
  EXPECT_EQ(session.RowOf(kBankList, 2), "-99.00 | UNKNOWN | 03/11/24 |  |  |  |  | --- | -164.00");
  EXPECT_EQ(session.view.GetActiveList(), kRegisterList);
}

TEST_F(BankGrid, TheRegisterEndsWithABlankRowAfterOpeningAndAfterUnrestrict) {
  const auto endsBlank = [this] { return Register().RowData(Register().Rows() - 1) == -1; };
  EXPECT_EQ(RegisterRows(), 5);
  EXPECT_TRUE(endsBlank());
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 4);
  session.Press(KeyCode::Tab);
  session.Press(KeyCode::Down);  // PHARMACY: restricted to its two matches
  ASSERT_TRUE(session.doc.IsRestricted());
  EXPECT_EQ(RegisterRows(), 2);
  session.Press(KeyCode::Escape);
  EXPECT_FALSE(session.doc.IsRestricted());
  EXPECT_EQ(RegisterRows(), 5);
  EXPECT_TRUE(endsBlank());
}

TEST_F(BankGrid, TabGoesBackAndForthAndSaysTheGrid) {
  session.Press(KeyCode::Tab);
  EXPECT_THAT(session.Take(), ElementsAre("spoken: bank", "status: ", "spoken: -40.00 GROCER"));
  session.Press(Key::Shift(KeyCode::Tab));
  EXPECT_THAT(session.Take(), ElementsAre("spoken: register", "status: Friday 03/08/24",
                                          "spoken: -60.00 Electric"));
  EXPECT_THAT(session.host.calls,
              ElementsAre("font Clarent 7.5", "show bank grid", "focus bank", "focus register"));
}

TEST_F(BankGrid, MovingThroughItAnnouncesTheMatches) {
  session.Press(KeyCode::Tab);
  session.Take();

  session.Press(KeyCode::Down);
  EXPECT_THAT(session.Take(), ElementsAre("status: ", "status: Sunday 03/03/24",
                                          "spoken: -25.00 PHARMACY", "status: 2 possible matches",
                                          "sound: multiple.wav", "spoken: -25.00 PHARMACY"));
  EXPECT_TRUE(session.doc.IsRestricted());
  EXPECT_EQ(RegisterRows(), 2);
  EXPECT_EQ(session.RowOf(kRegisterList, 1),
            "-25.00 | Bookstore | 03/04/24 | 2003 |  |  |  | --- | -50.00");

  session.Press(KeyCode::Down);
  EXPECT_THAT(session.Take(),
              ElementsAre("status: ", "status: Sunday 03/03/24", "status: Sunday 03/03/24",
                          "status: ", "status: No match found", "sound: NoMatch.wav",
                          "spoken: -99.00 UNKNOWN"));
  EXPECT_FALSE(session.doc.IsRestricted());
  EXPECT_EQ(RegisterRows(), 5);
  EXPECT_EQ(Register().Row(), 5);
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 4);
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), -1);

  session.Press(KeyCode::Up);
  session.Take();
  session.Press(KeyCode::Up);
  EXPECT_THAT(session.Take(),
              ElementsAre("status: ", "status: Sunday 03/03/24", "status: Sunday 03/03/24",
                          "status: Friday 03/01/24", "status: Match", "sound: match.wav",
                          "spoken: -40.00 GROCER"));
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 0);
}

TEST_F(BankGrid, TheMatchesAreNotAnnouncedWhileBusy) {
  session.Press(KeyCode::Tab);
  session.Take();
  session.view.Busy(true);
  session.view.Busy(true);
  session.view.Busy(false);
  session.view.AnnounceMatches();
  EXPECT_THAT(session.Take(), IsEmpty());
  session.view.Busy(false);
  session.view.Busy(false);  // one end too many stays at zero
  session.view.AnnounceMatches();
  EXPECT_THAT(session.Take(),
              ElementsAre("status: Friday 03/01/24", "status: Match", "sound: match.wav"));
  session.view.Busy(true);
  session.view.AnnounceMatches();
  EXPECT_THAT(session.Take(), IsEmpty());
}

TEST_F(BankGrid, SpaceSaysTheBankTransactionEvenWithTheVoiceOff) {
  session.Press(KeyCode::Tab);
  session.io.services.SetSelfVoicingHook(false);
  session.Take();
  session.Type(" ");
  EXPECT_THAT(session.Take(), ElementsAre("forced: -40.00 GROCER 03/10/24     --- -40.00"));
}

TEST_F(BankGrid, TheTrailingBlankRowIsABlankTransaction) {
  session.Press(KeyCode::Tab);
  session.Press(KeyCode::Down, 2);  // UNKNOWN: the register cursor goes to its blank row
  session.Press(KeyCode::Tab);
  session.io.services.SetSelfVoicingHook(false);
  session.Take();
  session.Press(Key::Ctrl(KeyCode::Space));
  session.Press(KeyCode::Enter);
  EXPECT_THAT(session.Take(), ElementsAre("forced: blank transaction", "beep"));
  EXPECT_EQ(session.view.GetSelectionFirst(kRegisterList), -1);
  EXPECT_EQ(session.view.GetSelectionLast(kRegisterList), -1);
}

TEST_F(BankGrid, EnterOnTheBankGridBeeps) {
  session.Press(KeyCode::Tab);
  session.Take();
  session.Press(KeyCode::Enter);
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
  EXPECT_THAT(session.commands.calls, IsEmpty());
}

TEST_F(BankGrid, GoesWhenItsLastTransactionIsCleared) {
  session.Press(KeyCode::Tab);
  session.Press(KeyCode::Down);  // restricts the register to the two matches
  session.RemoveBankTransaction(2);
  session.RemoveBankTransaction(1);
  session.Take();
  session.RemoveBankTransaction(0);
  EXPECT_THAT(session.Take(),
              ElementsAre("spoken: register", "sound, wait: BankDone.wav",
                          "sound, wait: Cleared.wav", "spoken: cleared balance is 440.00"));
  EXPECT_FALSE(session.view.BankShown());
  EXPECT_EQ(session.view.GetActiveList(), kRegisterList);
  EXPECT_EQ(session.host.calls.back(), "title");
  EXPECT_FALSE(session.view.RegisterGrid().RowData(session.view.RegisterGrid().Rows() - 1) == -1);
  session.Press(KeyCode::Tab);
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
}

TEST_F(BankGrid, AnInsertKeepsTheTrailingBlankRowOnlyInTheFullView) {
  session.Press(KeyCode::Tab);
  session.Press(KeyCode::Down, 2);  // no match: the register ends with its blank row
  ASSERT_EQ(RegisterRows(), 5);
  CKXDoc& doc = session.doc;
  Transaction added = doc.At(2, kBankList);
  added.bank = 0;
  added.SetCleared(true);
  const int index = doc.Insert(kRegisterList, added);
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::Inserted, Hint::At(kRegisterList, index));
  EXPECT_EQ(RegisterRows(), 6);
  EXPECT_EQ(session.RowOf(kRegisterList, 4),
            "-99.00 | UNKNOWN | 03/11/24 |  |  |  |  | X-- | 251.00");
  EXPECT_EQ(Register().RowData(Register().Rows() - 1), -1);

  session.Press(KeyCode::Up);  // PHARMACY: restricted to its two matches
  ASSERT_TRUE(doc.IsRestricted());
  Transaction another = doc.At(1, kBankList);
  another.bank = 0;
  const int second = doc.Insert(kRegisterList, another);
  doc.Update(UpdateCode::Inserted, Hint::At(kRegisterList, second));
  EXPECT_EQ(RegisterRows(), 3);
  EXPECT_NE(Register().RowData(Register().Rows() - 1), -1);
}

TEST(BankImport, ShowsTheBankGridAndAnnouncesTheFirstMatch) {
  RegisterSession session;
  session.VoiceOn();
  ASSERT_TRUE(session.Open("checking.kxf"));
  session.Take();
  Transaction bank;
  bank.bank = 1;
  bank.date = static_cast<DateValue>(SecondsOfDate(2024, 3, 14));
  bank.amount = -2250_money;
  bank.payee = "DEALER";
  session.doc.List(kBankList).push_back(bank);
  session.doc.RecomputeBalances(kBankList);
  session.doc.Update(UpdateCode::ListReplaced, Hint::At(kBankList, 0));
  // The register cursor already stands on the match: it does not move.
  EXPECT_THAT(session.Take(), ElementsAre("spoken: bank", "status: Match", "sound: match.wav",
                                          "spoken: -2250.00 DEALER"));
  EXPECT_TRUE(session.view.BankShown());
  EXPECT_EQ(session.view.GetActiveList(), kBankList);
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 6);
  EXPECT_EQ(session.view.RegisterGrid().Rows(), 8);  // header, six rows, the blank row
  EXPECT_THAT(session.host.calls, ElementsAre("font Clarent 7.5", "hide bank grid",
                                              "show bank grid", "focus bank", "title"));
}

}  // namespace
}  // namespace kexa
