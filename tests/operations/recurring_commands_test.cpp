#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/command_id.h"
#include "model/recurrence.h"
#include "support/operations_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

// An account with a deposit and a weekly check of -50.00 (number 2001, memo "March"),
// dated that day, its advance days given.
std::string WeeklyAccount(const std::string& date, int advanceDays) {
  return "{\n#ver 1.1\n#StartBal 500.00\n#MinBal 0.00\n}\n"
         "ZBT 0\nD01/02/24\nT100.00\nCX\nPDeposit\n^\n"
         "ZBT 0\nZRecurType 1\nZPrePost " +
         std::to_string(advanceDays) +
         "\nZPrefDay 1\nZPrefDay2 0\nZWeekend 0\nZXDays 21\nZActualDay 0\n"
         "D" +
         date + "\nT-50.00\nC \nPParking\nN2001\nMMarch\nLAuto\n^\n";
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

std::vector<std::string> Dates(RegisterSession& session) {
  std::vector<std::string> dates;
  for (const Transaction& t : session.doc.List(kRegisterList)) {
    dates.push_back(session.calendar.FormatDate(t.date) + (t.recurType != 0 ? " R" : ""));
  }
  return dates;
}

TEST(RecurringPosting, OpeningPostsWhatIsDueAndShowsOnlyThat) {
  OperationsSession session;  // Tuesday 12 March 2024
  session.VoiceOn();
  ASSERT_TRUE(session.OpenText("parking.kxf", WeeklyAccount("02/06/24", 0)));
  EXPECT_THAT(Dates(session), ElementsAre("01/02/24", "02/06/24", "02/13/24", "02/20/24",
                                          "02/27/24", "03/05/24", "03/12/24 R"));
  EXPECT_TRUE(session.doc.IsRestricted());
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 5);
  // A restricted view's balances start from 0.
  EXPECT_EQ(session.RowOf(kRegisterList, 4),
            "-50.00 | Parking | 03/12/24 |  |  | Auto |  | -R- | -250.00");
  const std::vector<std::string> opened = session.Take();
  EXPECT_EQ(opened.front(), "sound, wait: recur.wav");
  session.Deliver();
  EXPECT_THAT(session.Take(), ElementsAre("status: 5 recurring transactions were posted"));
  EXPECT_TRUE(session.doc.IsModified());

  session.Press(KeyCode::Escape);
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 7);
  // Only the newest one recurs; the posted checks have no number or memo.
  const std::string saved = session.Saved();
  EXPECT_EQ(Occurrences(saved, "ZRecurType 1"), 1);
  EXPECT_EQ(Occurrences(saved, "N2001"), 1);
  EXPECT_EQ(Occurrences(saved, "MMarch"), 1);
  EXPECT_EQ(Occurrences(saved, "PParking"), 6);
}

TEST(RecurringPosting, AdvanceDaysMakeAnOccurrenceDueEarlier) {
  OperationsSession advance(SecondsOfDate(2024, 3, 14));  // a Thursday
  ASSERT_TRUE(advance.OpenText("parking.kxf", WeeklyAccount("03/12/24", 5)));
  EXPECT_THAT(Dates(advance), ElementsAre("01/02/24", "03/12/24", "03/19/24 R"));

  OperationsSession none(SecondsOfDate(2024, 3, 14));
  ASSERT_TRUE(none.OpenText("parking.kxf", WeeklyAccount("03/12/24", 0)));
  EXPECT_THAT(Dates(none), ElementsAre("01/02/24", "03/12/24 R"));
  EXPECT_TRUE(none.posts.recurringPosted.empty());
  EXPECT_FALSE(none.doc.IsModified());
}

TEST(RecurringPosting, ProjectingStopsAtTheLastDateAnAccountHolds) {
  OperationsSession session;
  ASSERT_TRUE(session.OpenText("parking.kxf", WeeklyAccount("12/17/37", 10)));
  session.Take();
  EXPECT_TRUE(session.account.Operations().IsEnabled(CommandId::ProjectRecurring));
  session.io.ui.findDateAnswers.push_back("12/31/37");
  session.Command(CommandId::ProjectRecurring);
  ASSERT_EQ(session.io.ui.findDateDialogs.size(), 1u);
  EXPECT_EQ(session.io.ui.findDateDialogs[0].title, "Project Recurring Transactions");
  // 7 January 2038 would be due on 28 December 2037, but no date after 2037 is posted.
  EXPECT_THAT(Dates(session), ElementsAre("01/02/24", "12/17/37", "12/24/37", "12/31/37 R"));
  EXPECT_EQ(session.doc.List(kRegisterList).back().date, kLastValidDate);
  session.Deliver();
  EXPECT_THAT(session.Take(), ElementsAre("dialog: Project Recurring Transactions",
                                          "status: Thursday 12/24/37", "sound, wait: recur.wav",
                                          "status: 2 recurring transactions were posted"));
}

// A gym fee every 10 days, on the next week day when one falls on a weekend, dated
// Wednesday 20 March 2024.
std::string EveryTenDaysAccount() {
  return "{\n#ver 1.1\n#StartBal 500.00\n#MinBal 0.00\n}\n"
         "ZBT 0\nZRecurType 9\nZPrePost 0\nZPrefDay 20\nZPrefDay2 0\nZWeekend 0\n"
         "ZXDays 10\nZActualDay " +
         std::to_string(SecondsOfDate(2024, 3, 20)) + "\nD03/20/24\nT-50.00\nC \nPGym\n^\n";
}

TEST(RecurringPosting, AnEveryXDaysSeriesFollowsItsMovedDate) {
  OperationsSession session;  // Tuesday 12 March 2024
  ASSERT_TRUE(session.OpenText("gym.kxf", EveryTenDaysAccount()));
  session.Press(Key::Ctrl(KeyCode::Home));
  TransactionEntry edit;
  edit.date = static_cast<DateValue>(SecondsOfDate(2024, 3, 27));
  edit.amount = -50_money;
  edit.payee = "Gym";
  session.io.ui.transactionAnswers.push_back(edit);
  session.Command(CommandId::EditTransaction);
  session.Command(CommandId::PostNextRecurrence);
  // Ten days after the 27th is Saturday 6 April, posted on the Monday.
  EXPECT_THAT(Dates(session), ElementsAre("03/27/24", "04/08/24 R"));
  // An edit that keeps the date keeps the series counting from the Saturday.
  edit.date = static_cast<DateValue>(SecondsOfDate(2024, 4, 8));
  edit.payee = "Gym Club";
  session.io.ui.transactionAnswers.push_back(edit);
  session.Command(CommandId::EditTransaction);
  session.Command(CommandId::PostNextRecurrence);
  EXPECT_THAT(Dates(session), ElementsAre("03/27/24", "04/08/24", "04/16/24 R"));
}

// checking.kxf: the Landlord (index 2, check 1002, memo "March rent", 03/05/24) recurs
// monthly on the 5th.
class RecurringCommands : public ::testing::Test {
 protected:
  RecurringCommands() {
    session.Open("checking.kxf");
    session.Press(KeyCode::Up);  // the Landlord
    session.Take();
  }
  OperationsSession session;
};

TEST_F(RecurringCommands, PostNextPostsTheNextOccurrenceWhateverItsDate) {
  ASSERT_TRUE(session.account.Operations().IsEnabled(CommandId::PostNextRecurrence));
  session.Command(CommandId::PostNextRecurrence);
  EXPECT_THAT(Dates(session), ElementsAre("03/01/24", "03/01/24", "03/05/24", "03/12/24",
                                          "03/15/24", "03/20/24", "04/05/24 R"));
  const Transaction& posted = session.doc.List(kRegisterList).back();
  EXPECT_EQ(posted.payee, "Landlord");
  EXPECT_EQ(posted.item, "");
  EXPECT_EQ(posted.memo, "");
  EXPECT_EQ(session.Take().back(), "sound: recur.wav");
  EXPECT_TRUE(session.doc.IsModified());
  // The cursor is on the copy, which carries the series on; the Landlord stopped recurring.
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 6);
  session.Press(Key::Ctrl(KeyCode::Home));
  session.Press(KeyCode::Down, 2);
  EXPECT_FALSE(session.account.Operations().IsEnabled(CommandId::PostNextRecurrence));
}

TEST_F(RecurringCommands, ProjectingWhileExpandedPostsWholeTransactionsAndExpandsAgain) {
  session.Press(KeyCode::F6);
  session.io.ui.findDateAnswers.push_back("05/31/24");
  session.Command(CommandId::ProjectRecurring);
  EXPECT_TRUE(session.doc.SplitsExpanded());
  // 5 May 2024 is a Sunday: the next week day.
  EXPECT_THAT(Dates(session),
              ElementsAre("03/01/24", "03/01/24", "03/05/24", "03/12/24", "03/15/24", "03/15/24",
                          "03/20/24", "04/05/24", "05/06/24 R"));
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 2);
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 7);
  session.Press(KeyCode::Escape);
  EXPECT_EQ(session.RowOf(kRegisterList, 5),
            "-40.00 | Hardware Store | 03/15/24 | 1004 | Tools | Household |  | --D | -90.00");
}

TEST_F(RecurringCommands, TheRecurrenceDialogSetsUpASeriesAndOffEndsIt) {
  session.Press(KeyCode::Down);  // the Car Dealer, 03/12/24
  session.settings.prePostDays = 3;
  RecurrenceDialogValues weekly;
  weekly.frequency = kRecurWeekly;
  weekly.advanceDays = 7;
  weekly.weekendAction = kWeekendAlwaysPost;
  session.io.ui.recurrenceAnswers.push_back(weekly);
  session.Press(Key::Ctrl(KeyCode::R));
  ASSERT_EQ(session.io.ui.recurrenceDialogs.size(), 1u);
  const RecurrenceDialogValues& offered = session.io.ui.recurrenceDialogs[0];
  EXPECT_EQ(offered.title, "Recurring Transaction for Car Dealer");
  EXPECT_EQ(offered.frequency, kRecurOff);
  EXPECT_EQ(offered.advanceDays, 3);
  EXPECT_EQ(offered.firstDay, 15);
  EXPECT_EQ(offered.secondDay, 30);
  EXPECT_EQ(offered.weekendAction, kWeekendNextWeekDay);
  EXPECT_EQ(offered.numberOfDays, 21);
  EXPECT_EQ(session.settings.prePostDays, 7);
  // Due at once with 7 advance days: the 19 March occurrence is posted and shown alone.
  EXPECT_THAT(Dates(session), ElementsAre("03/01/24", "03/01/24", "03/05/24 R", "03/12/24",
                                          "03/15/24", "03/19/24 R", "03/20/24"));
  EXPECT_EQ(session.view.GetRowCount(kRegisterList), 1);

  session.Press(KeyCode::Escape);
  session.Press(Key::Ctrl(KeyCode::Home));
  session.Press(KeyCode::Down, 2);  // the Landlord
  RecurrenceDialogValues off;
  session.io.ui.recurrenceAnswers.push_back(off);
  session.Press(Key::Ctrl(KeyCode::R));
  EXPECT_EQ(session.RowOf(kRegisterList, 2),
            "-1200.00 | Landlord | 03/05/24 | 1002 | March rent | Housing |  | --- | 2260.00");
  EXPECT_TRUE(session.io.ui.recurrenceDialogs[1].title == "Recurring Transaction for Landlord");
  EXPECT_EQ(session.io.ui.recurrenceDialogs[1].frequency, kRecurMonthly);
}

// After the weekly Parking of WeeklyAccount: a split purchase on 8 March and the Car Dealer
// on 15 March.
constexpr const char* kPurchaseAndCarDealer =
    "ZBT 0\nD03/08/24\nT-100.00\nC \nPHardware Store\nLHousehold\n"
    "SFood\n$-60.00\nSHousehold\n$-40.00\n^\n"
    "ZBT 0\nD03/15/24\nT-2250.00\nC \nPCar Dealer\nLAuto\n^\n";

// The account stayed open from 10 March, when nothing was due, to 12 March, when the
// Parking is: setting up the Car Dealer's recurrence posts that Parking before it.
TEST(RecurringSetUp, TheEditedTransactionIsUpdatedWhereThePostingMovedIt) {
  for (const bool expanded : {false, true}) {
    SCOPED_TRACE(expanded ? "splits expanded" : "splits folded");
    OperationsSession session(SecondsOfDate(2024, 3, 10));
    session.VoiceOn();
    ASSERT_TRUE(
        session.OpenText("parking.kxf", WeeklyAccount("03/05/24", 0) + kPurchaseAndCarDealer));
    if (expanded) session.Press(KeyCode::F6);
    const int carDealer = expanded ? 4 : 3;
    session.Press(Key::Ctrl(KeyCode::Home));
    session.Press(KeyCode::Down, carDealer);
    ASSERT_EQ(session.view.GetCurrentTransaction(kRegisterList), carDealer);
    session.clock.Set(SecondsOfDate(2024, 3, 12));
    session.Take();

    RecurrenceDialogValues monthly;
    monthly.frequency = kRecurMonthly;
    session.io.ui.recurrenceAnswers.push_back(monthly);
    session.Press(Key::Ctrl(KeyCode::R));
    const Transaction& edited = session.doc.At(carDealer + 1, kRegisterList);
    EXPECT_EQ(edited.payee, "Car Dealer");
    EXPECT_EQ(edited.recurType, kRecurMonthly);
    // Only the new Parking is shown, and the cursor stays on it.
    EXPECT_EQ(session.view.GetRowCount(kRegisterList), 1);
    EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), carDealer);
    // The Parking is announced once: the update of the Car Dealer, hidden now, is silent.
    EXPECT_THAT(session.Take(), ElementsAre("dialog: Recurring Transaction for Car Dealer",
                                            "status: Tuesday 03/12/24", "spoken: -50.00 Parking",
                                            "sound, wait: recur.wav"));
  }
}

}  // namespace
}  // namespace kexa
