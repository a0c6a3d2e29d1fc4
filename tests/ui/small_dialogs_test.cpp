#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "support/scripted_ui.h"
#include "support/test_application.h"
#include "support/test_clock.h"
#include "support/transcript.h"
#include "ui/dialog_driver.h"
#include "ui/dialogs/date_range_dialog.h"
#include "ui/dialogs/find_date_dialog.h"
#include "ui/dialogs/find_dialog.h"
#include "ui/dialogs/select_account_dialog.h"
#include "values/calendar.h"

namespace kexa {
namespace {

class SmallDialogTest : public testing::Test {
 protected:
  // The dialog stays open with the message shown and the focus on the field.
  void ExpectRefused(const QDialog& dialog, const char* message, QWidget* field) {
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_FALSE(transcript.lines.empty());
    EXPECT_EQ(transcript.lines.back(), std::string("message: ") + message);
    EXPECT_EQ(QApplication::focusWidget(), field);
  }

  static QPushButton* ButtonOf(const QDialog& dialog, QDialogButtonBox::StandardButton which) {
    return dialog.findChild<QDialogButtonBox*>()->button(which);
  }

  QApplication& application = TestApplication();
  test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
  Transcript transcript;
  ScriptedUi ui{transcript};
};

using FindDialogTest = SmallDialogTest;

TEST_F(FindDialogTest, TheFindButtonsAreOfferedOnlyWithAText) {
  FindDialog dialog("", ui, nullptr);
  OpenForKeys(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Find");
  EXPECT_EQ(QApplication::focusWidget(), dialog.TextField());
  EXPECT_FALSE(dialog.FindNextButton()->isEnabled());
  EXPECT_FALSE(dialog.FindPreviousButton()->isEnabled());
  Press(Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  Press(Qt::Key_R);
  EXPECT_TRUE(dialog.FindNextButton()->isEnabled());
  EXPECT_TRUE(dialog.FindPreviousButton()->isEnabled());
  Press(Qt::Key_Backspace);
  EXPECT_FALSE(dialog.FindNextButton()->isEnabled());
  EXPECT_FALSE(dialog.FindPreviousButton()->isEnabled());
}

TEST_F(FindDialogTest, EnterFindsTheNextAndTheTextComesBack) {
  FindDialog dialog("last search", ui, nullptr);
  OpenForKeys(dialog);
  EXPECT_EQ(dialog.TextField()->selectedText(), "last search");
  EXPECT_EQ(dialog.TextField()->maxLength(), 32);
  QTest::keyClicks(dialog.TextField(), "Rent");
  Press(Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Result().button, FindButton::FindNext);
  EXPECT_EQ(dialog.Result().text, "Rent");
}

TEST_F(FindDialogTest, FindPreviousAndCancelSayHowTheDialogClosed) {
  FindDialog previous("rent", ui, nullptr);
  OpenForKeys(previous);
  EXPECT_EQ(TabStops(4), (std::vector<QWidget*>{
                             previous.FindNextButton(), previous.FindPreviousButton(),
                             previous.findChildren<QPushButton*>().back(), previous.TextField()}));
  Press(Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !previous.isVisible(); }));
  EXPECT_EQ(previous.Result().button, FindButton::FindPrevious);
  EXPECT_EQ(previous.Result().text, "rent");

  FindDialog cancelled("rent", ui, nullptr);
  OpenForKeys(cancelled);
  Press(Qt::Key_Escape);
  EXPECT_EQ(cancelled.result(), QDialog::Rejected);
  EXPECT_EQ(cancelled.Result().button, FindButton::Cancel);
}

using FindDateDialogTest = SmallDialogTest;

TEST_F(FindDateDialogTest, OkTakesOnlyADate) {
  FindDateDialog dialog({"03/15/24", ""}, calendar, ui, nullptr);
  OpenForKeys(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Find Date");
  EXPECT_EQ(dialog.DateField()->selectedText(), "03/15/24");
  EXPECT_EQ(dialog.DateField()->maxLength(), 10);
  TypeInto(dialog.DateField(), "3/45/24");
  Press(Qt::Key_Tab);
  Press(Qt::Key_Return);
  ExpectRefused(dialog, "The date entered is invalid.", dialog.DateField());
  EXPECT_EQ(dialog.DateField()->selectedText(), "3/45/24");
  TypeInto(dialog.DateField(), "4/1/24");
  Press(Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.DateText(), "4/1/24");
}

TEST_F(FindDateDialogTest, ATitleReplacesTheCaption) {
  FindDateDialog dialog({"", "Project Recurring Transactions"}, calendar, ui, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Project Recurring Transactions");
  dialog.accept();
  EXPECT_EQ(transcript.lines.back(), "message: The date entered is invalid.");
}

using DateRangeDialogTest = SmallDialogTest;

TEST_F(DateRangeDialogTest, BothDatesAreCheckedAndTheStartMayNotExceedTheEnd) {
  DateRangeDialog dialog(calendar, ui, nullptr);
  OpenForKeys(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Enter Date Range");
  EXPECT_EQ(QApplication::focusWidget(), dialog.StartField());
  EXPECT_EQ(TabStops(4), (std::vector<QWidget*>{
                             dialog.EndField(), ButtonOf(dialog, QDialogButtonBox::Ok),
                             ButtonOf(dialog, QDialogButtonBox::Cancel), dialog.StartField()}));
  TypeInto(dialog.StartField(), "4/2/24");
  TypeInto(dialog.EndField(), "soon");
  Press(Qt::Key_Return);
  ExpectRefused(dialog, "The date entered is invalid.", dialog.EndField());
  TypeInto(dialog.EndField(), "4/1/24");
  Press(Qt::Key_Return);
  ExpectRefused(dialog, "The start date cannot exceed the end date.", dialog.StartField());
  TypeInto(dialog.StartField(), "4/1/24");
  Press(Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Texts().start, "4/1/24");
  EXPECT_EQ(dialog.Texts().end, "4/1/24");
}

TEST_F(DateRangeDialogTest, AnEmptyStartIsRefusedFirst) {
  DateRangeDialog dialog(calendar, ui, nullptr);
  OpenForKeys(dialog);
  Press(Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), dialog.EndField());
  Press(Qt::Key_Return);
  ExpectRefused(dialog, "The date entered is invalid.", dialog.StartField());
  Press(Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

using SelectAccountDialogTest = SmallDialogTest;

TEST_F(SelectAccountDialogTest, TheOtherAccountsAreListedSortedTheFirstSelected) {
  SelectAccountDialog dialog({"Transfer To Account", {"savings", "Checking"}}, nullptr);
  OpenForKeys(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Transfer To Account");
  QListWidget* list = dialog.AccountList();
  EXPECT_EQ(QApplication::focusWidget(), list);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "Checking");
  EXPECT_EQ(list->item(1)->text(), "savings");
  EXPECT_TRUE(list->item(0)->isSelected());
  Press(Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Choice(), 1u);
}

TEST_F(SelectAccountDialogTest, ArrowsChooseAndNoSelectionChoosesNone) {
  SelectAccountDialog dialog({"", {"Visa", "Checking", "Savings"}}, nullptr);
  OpenForKeys(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Select Account");
  Press(Qt::Key_End);
  Press(Qt::Key_Return);
  EXPECT_EQ(dialog.Choice(), 0u);

  SelectAccountDialog unselected({"", {"Visa", "Checking"}}, nullptr);
  unselected.AccountList()->clearSelection();
  unselected.accept();
  EXPECT_EQ(unselected.result(), QDialog::Accepted);
  EXPECT_EQ(unselected.Choice(), std::nullopt);
}

}  // namespace
}  // namespace kexa
