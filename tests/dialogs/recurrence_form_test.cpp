#include "dialogs/recurrence_form.h"

#include <gtest/gtest.h>

#include "model/recurrence.h"

namespace kexa {
namespace {

using F = RecurrenceForm;

RecurrenceForm Form(int frequency, const char* first, const char* second,
                    const char* numberOfDays = "21", const char* advance = "3") {
  return RecurrenceForm{frequency, advance, first, second, kWeekendPreviousWeekDay, numberOfDays};
}

TEST(RecurrenceFormTest, OkChecksTheFieldsInTheDialogsOrder) {
  const struct {
    RecurrenceForm form;
    F::Field field;
    const char* message;
  } cases[] = {
      {Form(kRecurMonthly, "15", "30", "2"), F::NumberOfDays,
       "Please enter an integer between 3 and 2000."},
      {Form(kRecurOff, "15", "30", "2001"), F::NumberOfDays,
       "Please enter an integer between 3 and 2000."},
      {Form(kRecurWeekly, "15", "30", "21", ""), F::AdvanceDays, "Please enter an integer."},
      {Form(kRecurWeekly, "15", "30", "21", "91"), F::AdvanceDays,
       "Please enter an integer between 0 and 90."},
      {Form(kRecurWeekly, "15", "30", "21", "-1"), F::AdvanceDays,
       "Please enter an integer between 0 and 90."},
      {Form(kRecurWeekly, "x", "30", "1", "91"), F::AdvanceDays,
       "Please enter an integer between 0 and 90."},
      {Form(kRecurOff, "1x", "30", "1"), F::FirstDay, "Please enter an integer."},
      {Form(kRecurMonthly, "99999", "30"), F::FirstDay, "Please enter an integer."},
      {Form(kRecurMonthly, "15", "3 0"), F::SecondDay, "Please enter an integer."},
      {Form(kRecurSemimonthly, "15", "32"), F::SecondDay,
       "Days must be in the range 1 through 31."},
      {Form(kRecurSemimonthly, "0", "32"), F::FirstDay, "Days must be in the range 1 through 31."},
      {Form(kRecurSemimonthly, "32", "5"), F::FirstDay, "Days must be in the range 1 through 31."},
      {Form(kRecurSemimonthly, "10", "14"), F::FirstDay,
       "First and second days must be at least 5 days apart."},
      {Form(kRecurSemimonthly, "14", "10"), F::FirstDay,
       "First and second days must be at least 5 days apart."},
      {Form(kRecurSemimonthly, "5", "0", "2"), F::NumberOfDays,
       "Please enter an integer between 3 and 2000."},
  };
  for (const auto& c : cases) {
    RecurrenceDialogValues values;
    values.title = "Recurring Transaction for Rent";
    const RecurrenceDialogValues given = values;
    const std::optional<RecurrenceProblem> problem = ReadRecurrence(c.form, values);
    ASSERT_TRUE(problem) << c.message;
    EXPECT_EQ(problem->field, c.field) << c.message;
    EXPECT_EQ(problem->message, c.message);
    EXPECT_EQ(values.frequency, given.frequency);
    EXPECT_EQ(values.numberOfDays, given.numberOfDays);
    EXPECT_EQ(values.firstDay, given.firstDay);
  }
}

TEST(RecurrenceFormTest, AcceptedValuesComeBackWithTheSemimonthlyDaysInOrder) {
  const struct {
    RecurrenceForm form;
    int frequency;
    int first;
    int second;
  } cases[] = {
      {Form(kRecurSemimonthly, "20", "5"), kRecurSemimonthly, 5, 20},
      {Form(kRecurSemimonthly, "10", "15"), kRecurSemimonthly, 10, 15},
      {Form(kRecurSemimonthly, " 1 ", "31"), kRecurSemimonthly, 1, 31},
      {Form(kRecurMonthly, "0", "0"), kRecurMonthly, 0, 0},
      {Form(kRecurEveryXDays, "20", "5"), kRecurEveryXDays, 20, 5},
      {Form(-1, "15", "30"), kRecurOff, 15, 30},
  };
  for (const auto& c : cases) {
    RecurrenceDialogValues values;
    values.title = "Recurring Transaction for Rent";
    ASSERT_FALSE(ReadRecurrence(c.form, values)) << c.form.firstDay << " " << c.form.secondDay;
    EXPECT_EQ(values.frequency, c.frequency);
    EXPECT_EQ(values.firstDay, c.first);
    EXPECT_EQ(values.secondDay, c.second);
    EXPECT_EQ(values.advanceDays, 3);
    EXPECT_EQ(values.weekendAction, kWeekendPreviousWeekDay);
    EXPECT_EQ(values.numberOfDays, 21);
    EXPECT_EQ(values.title, "Recurring Transaction for Rent");
  }
}

TEST(RecurrenceFormTest, TheBoundsOfTheRangesAreAccepted) {
  RecurrenceDialogValues values;
  ASSERT_FALSE(ReadRecurrence(Form(kRecurEveryXDays, "0", "0", "3", "0"), values));
  EXPECT_EQ(values.numberOfDays, 3);
  EXPECT_EQ(values.advanceDays, 0);
  ASSERT_FALSE(ReadRecurrence(Form(kRecurEveryXDays, "0", "0", "2000", "90"), values));
  EXPECT_EQ(values.numberOfDays, 2000);
  EXPECT_EQ(values.advanceDays, 90);
}

TEST(RecurrenceFormTest, EachFrequencyEnablesItsControls) {
  for (int frequency = kRecurOff; frequency <= kRecurEveryXDays; ++frequency) {
    const RecurrenceEnabling enabled = EnablingFor(frequency);
    EXPECT_EQ(enabled.advanceDays, frequency != kRecurOff) << frequency;
    EXPECT_EQ(enabled.semimonthly, frequency == kRecurSemimonthly) << frequency;
    EXPECT_EQ(enabled.weekendAction, frequency >= kRecurSemimonthly) << frequency;
    EXPECT_EQ(enabled.numberOfDays, frequency == kRecurEveryXDays) << frequency;
  }
}

TEST(RecurrenceFormTest, TheFormShowsTheValuesAndNoLineForAnUnknownFrequency) {
  RecurrenceDialogValues values{"title", kRecurQuarterly, 7, 15, 30, -1, 21};
  RecurrenceForm form = FormOfRecurrence(values);
  EXPECT_EQ(form.frequency, kRecurQuarterly);
  EXPECT_EQ(form.advanceDays, "7");
  EXPECT_EQ(form.secondDay, "30");
  EXPECT_EQ(form.weekendAction, -1);
  EXPECT_EQ(form.numberOfDays, "21");
  values.frequency = 10;
  EXPECT_EQ(FormOfRecurrence(values).frequency, -1);
}

}  // namespace
}  // namespace kexa
