#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "model/recurrence.h"
#include "support/speech_doubles.h"
#include "support/test_application.h"
#include "support/test_clock.h"
#include "ui/dialog_driver.h"
#include "ui/dialogs/date_range_dialog.h"
#include "ui/dialogs/find_date_dialog.h"
#include "ui/dialogs/find_dialog.h"
#include "ui/dialogs/qt_ui.h"
#include "ui/dialogs/recurrence_dialog.h"
#include "ui/dialogs/select_account_dialog.h"
#include "values/calendar.h"

namespace kexa {
namespace {

// The register's dialogs as the commands reach them, through the Qt Ui.
class QtUiRegisterDialogsTest : public testing::Test {
 protected:
  QtUiRegisterDialogsTest() {
    TestApplication();
    ui.SetCalendar(&calendar);
  }

  test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
  RecordingSoundPlayer bell;
  QtUi ui{&bell, "bell.oga"};
};

TEST_F(QtUiRegisterDialogsTest, TheRecurrenceDialogHandsBackWhatWasAccepted) {
  WhenShown<RecurrenceDialog>([](RecurrenceDialog& dialog) {
    TypeInto(dialog.Field(RecurrenceForm::AdvanceDays), "5");
    dialog.accept();
  });
  const std::optional<RecurrenceDialogValues> accepted =
      ui.ShowRecurrenceDialog({"Recurring Transaction for Rent", kRecurMonthly, 3, 15, 30, 0, 21});
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->frequency, kRecurMonthly);
  EXPECT_EQ(accepted->advanceDays, 5);

  WhenShown<RecurrenceDialog>([](RecurrenceDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(ui.ShowRecurrenceDialog({}), std::nullopt);
}

TEST_F(QtUiRegisterDialogsTest, TheFindDialogSaysWhichButtonClosedIt) {
  WhenShown<FindDialog>([](FindDialog& dialog) {
    TypeInto(dialog.TextField(), "Grocer");
    dialog.FindPreviousButton()->click();
  });
  const FindDialogResult result = ui.ShowFindDialog("Rent");
  EXPECT_EQ(result.button, FindButton::FindPrevious);
  EXPECT_EQ(result.text, "Grocer");

  WhenShown<FindDialog>([](FindDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(ui.ShowFindDialog("Rent").button, FindButton::Cancel);
}

TEST_F(QtUiRegisterDialogsTest, TheDateDialogsHandBackTheirTexts) {
  WhenShown<FindDateDialog>([](FindDateDialog& dialog) { dialog.accept(); });
  EXPECT_EQ(ui.ShowFindDateDialog({"03/15/24", ""}), "03/15/24");

  WhenShown<DateRangeDialog>([](DateRangeDialog& dialog) {
    TypeInto(dialog.StartField(), "1/1/24");
    TypeInto(dialog.EndField(), "1/31/24");
    dialog.accept();
  });
  const std::optional<DateRangeTexts> range = ui.ShowDateRangeDialog();
  ASSERT_TRUE(range);
  EXPECT_EQ(range->start, "1/1/24");
  EXPECT_EQ(range->end, "1/31/24");

  WhenShown<DateRangeDialog>([](DateRangeDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(ui.ShowDateRangeDialog(), std::nullopt);
}

TEST_F(QtUiRegisterDialogsTest, TheSelectAccountDialogHandsBackThePositionChosen) {
  WhenShown<SelectAccountDialog>([](SelectAccountDialog& dialog) {
    dialog.AccountList()->setCurrentRow(1);
    dialog.accept();
  });
  EXPECT_EQ(ui.ShowSelectAccountDialog({"Transfer To Account", {"Visa", "Checking", "Savings"}}),
            2u);
  EXPECT_EQ(ui.ShowSelectAccountDialog({"Transfer To Account", {}}), std::nullopt);
}

TEST(QtUiWithoutCalendarTest, TheDateDialogsAreCancelled) {
  TestApplication();
  QtUi ui{nullptr, ""};
  EXPECT_EQ(ui.ShowFindDateDialog({"03/15/24", ""}), std::nullopt);
  EXPECT_EQ(ui.ShowDateRangeDialog(), std::nullopt);
}

}  // namespace
}  // namespace kexa
