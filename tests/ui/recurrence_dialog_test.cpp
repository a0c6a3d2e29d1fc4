#include "ui/dialogs/recurrence_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "model/recurrence.h"
#include "support/scripted_ui.h"
#include "support/test_application.h"
#include "support/transcript.h"
#include "ui/dialog_driver.h"

namespace kexa {
namespace {

using F = RecurrenceForm;

class RecurrenceDialogTest : public testing::Test {
 protected:
  void SetUp() override { OpenForKeys(dialog); }

  QLineEdit* Field(F::Field field) const { return dialog.Field(field); }

  // Chooses a frequency from the list with the keyboard.
  void Choose(int frequency) {
    dialog.FrequencyList()->setFocus();
    Press(Qt::Key_Home);
    for (int i = 0; i < frequency; ++i) Press(Qt::Key_Down);
    ASSERT_EQ(dialog.FrequencyList()->currentIndex(), frequency);
  }

  // A weekend button's mnemonic; the button clicks itself a moment later.
  void PressWeekendMnemonic(Qt::Key key, int action) {
    Press(key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.WeekendButton(action)->isChecked(); }));
  }

  void PressOk() {
    dialog.FrequencyList()->setFocus();
    Press(Qt::Key_Return);
  }

  void ExpectRefused(const char* message, QWidget* focus) {
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_FALSE(transcript.lines.empty());
    EXPECT_EQ(transcript.lines.back(), std::string("message: ") + message);
    EXPECT_EQ(QApplication::focusWidget(), focus);
  }

  QApplication& application = TestApplication();
  Transcript transcript;
  ScriptedUi ui{transcript};
  RecurrenceDialogValues given{
      "Recurring Transaction for Rent", kRecurOff, 3, 15, 30, kWeekendNextWeekDay, 21};
  RecurrenceDialog dialog{given, ui, nullptr};
};

TEST_F(RecurrenceDialogTest, OpensOnTheValuesWithTheFocusOnTheFrequency) {
  EXPECT_EQ(dialog.windowTitle(), "Recurring Transaction for Rent");
  EXPECT_EQ(QApplication::focusWidget(), dialog.FrequencyList());
  ASSERT_EQ(dialog.FrequencyList()->count(), 10);
  EXPECT_EQ(dialog.FrequencyList()->itemText(3), "Semimonthly");
  EXPECT_EQ(dialog.FrequencyList()->itemText(9), "Every X days");
  EXPECT_EQ(dialog.FrequencyList()->currentIndex(), kRecurOff);
  EXPECT_EQ(Field(F::AdvanceDays)->text(), "3");
  EXPECT_EQ(Field(F::FirstDay)->text(), "15");
  EXPECT_EQ(Field(F::SecondDay)->text(), "30");
  EXPECT_EQ(Field(F::NumberOfDays)->text(), "21");
  EXPECT_TRUE(dialog.WeekendButton(kWeekendNextWeekDay)->isChecked());
}

TEST_F(RecurrenceDialogTest, TheFrequencyEnablesWhatItUses) {
  const auto enabled = [&] {
    return std::vector<bool>{Field(F::AdvanceDays)->isEnabled(), Field(F::FirstDay)->isEnabled(),
                             Field(F::SecondDay)->isEnabled(),
                             dialog.WeekendButton(kWeekendAlwaysPost)->isEnabled(),
                             Field(F::NumberOfDays)->isEnabled()};
  };
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, false}));
  Choose(kRecurWeekly);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false, false}));
  Choose(kRecurSemimonthly);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, false}));
  Choose(kRecurEveryXDays);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, true, true}));
  Choose(kRecurOff);
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, false}));
}

TEST_F(RecurrenceDialogTest, TabFollowsTheLayoutThroughTheEnabledControls) {
  Choose(kRecurSemimonthly);
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  const std::vector<QWidget*> expected{Field(F::AdvanceDays),
                                       Field(F::FirstDay),
                                       Field(F::SecondDay),
                                       dialog.WeekendButton(kWeekendNextWeekDay),
                                       buttons->button(QDialogButtonBox::Ok),
                                       buttons->button(QDialogButtonBox::Cancel),
                                       dialog.FrequencyList()};
  EXPECT_EQ(TabStops(7), expected);
  Choose(kRecurEveryXDays);
  EXPECT_EQ(TabStops(3),
            (std::vector<QWidget*>{Field(F::AdvanceDays), dialog.WeekendButton(kWeekendNextWeekDay),
                                   Field(F::NumberOfDays)}));
}

TEST_F(RecurrenceDialogTest, MnemonicsAndArrowsReachEveryControl) {
  Choose(kRecurSemimonthly);
  Press(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), Field(F::SecondDay));
  Press(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), Field(F::AdvanceDays));
  PressWeekendMnemonic(Qt::Key_L, kWeekendAlwaysPost);
  Press(Qt::Key_Up);
  EXPECT_TRUE(dialog.WeekendButton(kWeekendPreviousWeekDay)->isChecked());
  Press(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), dialog.FrequencyList());
  PressOk();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Values().weekendAction, kWeekendPreviousWeekDay);
}

TEST_F(RecurrenceDialogTest, NumberFieldsTakeOnlyDigits) {
  Choose(kRecurWeekly);
  TypeInto(Field(F::AdvanceDays), "1x-2 ");
  EXPECT_EQ(Field(F::AdvanceDays)->text(), "12");
}

TEST_F(RecurrenceDialogTest, AShortIntervalLeftInTheDisabledFieldIsStillRefused) {
  Choose(kRecurEveryXDays);
  TypeInto(Field(F::NumberOfDays), "2");
  Choose(kRecurMonthly);
  EXPECT_FALSE(Field(F::NumberOfDays)->isEnabled());
  EXPECT_EQ(Field(F::NumberOfDays)->text(), "2");
  PressOk();
  ExpectRefused("Please enter an integer between 3 and 2000.", dialog.FrequencyList());
  EXPECT_EQ(dialog.Values().frequency, kRecurOff);
}

TEST_F(RecurrenceDialogTest, SemimonthlyDaysAreCheckedAndPutInOrder) {
  Choose(kRecurSemimonthly);
  TypeInto(Field(F::FirstDay), "10");
  TypeInto(Field(F::SecondDay), "32");
  PressOk();
  ExpectRefused("Days must be in the range 1 through 31.", Field(F::SecondDay));
  EXPECT_EQ(Field(F::SecondDay)->selectedText(), "32");

  TypeInto(Field(F::SecondDay), "14");
  PressOk();
  ExpectRefused("First and second days must be at least 5 days apart.", Field(F::FirstDay));

  TypeInto(Field(F::FirstDay), "20");
  TypeInto(Field(F::SecondDay), "5");
  PressOk();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.Values().frequency, kRecurSemimonthly);
  EXPECT_EQ(dialog.Values().firstDay, 5);
  EXPECT_EQ(dialog.Values().secondDay, 20);
  EXPECT_EQ(dialog.Values().title, "Recurring Transaction for Rent");
}

TEST_F(RecurrenceDialogTest, OkReturnsWhatWasTyped) {
  Choose(kRecurEveryXDays);
  TypeInto(Field(F::AdvanceDays), "91");
  PressOk();
  ExpectRefused("Please enter an integer between 0 and 90.", Field(F::AdvanceDays));
  TypeInto(Field(F::AdvanceDays), "");
  PressOk();
  ExpectRefused("Please enter an integer.", Field(F::AdvanceDays));
  TypeInto(Field(F::AdvanceDays), "7");
  TypeInto(Field(F::NumberOfDays), "2000");
  PressWeekendMnemonic(Qt::Key_L, kWeekendAlwaysPost);
  PressOk();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  const RecurrenceDialogValues& values = dialog.Values();
  EXPECT_EQ(values.frequency, kRecurEveryXDays);
  EXPECT_EQ(values.advanceDays, 7);
  EXPECT_EQ(values.numberOfDays, 2000);
  EXPECT_EQ(values.weekendAction, kWeekendAlwaysPost);
  EXPECT_EQ(values.firstDay, 15);
}

TEST(RecurrenceDialogOpeningTest, NoLineOrButtonIsChosenForUnknownValues) {
  TestApplication();
  Transcript transcript;
  ScriptedUi ui{transcript};
  RecurrenceDialog dialog{{"", 12, 0, 0, 0, -1, 21}, ui, nullptr};
  EXPECT_EQ(dialog.windowTitle(), "Recurring Transaction");
  EXPECT_EQ(dialog.FrequencyList()->currentIndex(), -1);
  for (int action = 0; action < 3; ++action) {
    EXPECT_FALSE(dialog.WeekendButton(action)->isChecked());
  }
  dialog.accept();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Values().frequency, kRecurOff);
  EXPECT_EQ(dialog.Values().weekendAction, -1);
}

}  // namespace
}  // namespace kexa
