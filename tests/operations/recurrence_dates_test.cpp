#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/recurrence.h"
#include "model/transaction.h"
#include "operations/post_occurrence.h"
#include "operations/recurrence_dates.h"
#include "values/date_value.h"

namespace kexa {
namespace {

DateValue Date(int year, int month, int day) {
  return static_cast<DateValue>(SecondsOfDate(year, month, day));
}

std::string Text(std::int64_t date) {
  if (date == 0) return "none";
  const CivilDate d = CivilOfDate(date);
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

std::string Text(DateValue date) { return Text(date.Seconds()); }

Transaction Recurring(DateValue date, int type, int weekend, int prefDay = 1, int prefDay2 = 1) {
  Transaction t;
  t.date = date;
  t.amount = -10_money;
  t.SetRecurType(type);
  t.weekend = weekend;
  t.prefDay = static_cast<std::int16_t>(prefDay);
  t.prefDay2 = static_cast<std::int16_t>(prefDay2);
  return t;
}

// The dates of the series' next occurrences, each from the one before.
std::string Series(Transaction t, int count) {
  std::string dates;
  for (int i = 0; i < count; ++i) {
    const DateValue next = NextOccurrence(t);
    dates += (i ? " " : "") + Text(next);
    if (next.IsNone()) break;
    t = MakeOccurrence(t, next);
  }
  return dates;
}

TEST(DaysInMonth, FebruaryHas29DaysInEveryFourthYear) {
  EXPECT_EQ(DaysInMonth(2, 2024), 29);
  EXPECT_EQ(DaysInMonth(2, 2023), 28);
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  EXPECT_EQ(DaysInMonth(4, 2023), 30);
  EXPECT_EQ(DaysInMonth(12, 2023), 31);
}

struct WeekendCase {
  DateValue date;
  int action;
  bool anyMonth;
  DateValue expected;
};

TEST(AdjustForWeekend, MovesOffTheWeekendWithinTheMonth) {
  const WeekendCase cases[] = {
      {Date(2025, 5, 31), kWeekendNextWeekDay, false, Date(2025, 5, 30)},  // Saturday 31st
      {Date(2025, 5, 31), kWeekendNextWeekDay, true, Date(2025, 6, 2)},
      {Date(2025, 6, 1), kWeekendPreviousWeekDay, false, Date(2025, 6, 2)},  // Sunday 1st
      {Date(2025, 6, 1), kWeekendPreviousWeekDay, true, Date(2025, 5, 30)},
      {Date(2025, 6, 14), kWeekendNextWeekDay, false, Date(2025, 6, 16)},
      {Date(2025, 6, 14), kWeekendPreviousWeekDay, false, Date(2025, 6, 13)},
      {Date(2025, 6, 14), kWeekendAlwaysPost, false, Date(2025, 6, 14)},
      {Date(2025, 6, 11), kWeekendNextWeekDay, false, Date(2025, 6, 11)},  // a Wednesday
  };
  for (const WeekendCase& c : cases) {
    EXPECT_EQ(Text(AdjustForWeekend(c.date.Seconds(), c.action, c.anyMonth)), Text(c.expected))
        << Text(c.date) << " action " << c.action;
  }
}

struct SeriesCase {
  const char* name;
  Transaction first;
  int count;
  const char* expected;
};

TEST(NextOccurrence, FollowsEachFrequency) {
  Transaction everyTen = Recurring(Date(2025, 6, 4), kRecurEveryXDays, kWeekendNextWeekDay);
  everyTen.xDays = 10;
  everyTen.actualDay = everyTen.date;
  const SeriesCase cases[] = {
      {"monthly, always post, from the 31st",
       Recurring(Date(2023, 1, 31), kRecurMonthly, kWeekendAlwaysPost, 31), 3,
       "2023-2-28 2023-3-31 2023-4-30"},
      {"monthly in a leap year",
       Recurring(Date(2024, 1, 31), kRecurMonthly, kWeekendAlwaysPost, 31), 1, "2024-2-29"},
      {"monthly onto Saturday the 31st stays in May",
       Recurring(Date(2025, 4, 30), kRecurMonthly, kWeekendNextWeekDay, 31), 1, "2025-5-30"},
      {"semimonthly 15 and 30",
       Recurring(Date(2023, 3, 15), kRecurSemimonthly, kWeekendAlwaysPost, 15, 30), 2,
       "2023-3-30 2023-4-15"},
      {"semimonthly through a short February",
       Recurring(Date(2023, 2, 15), kRecurSemimonthly, kWeekendAlwaysPost, 15, 30), 3,
       "2023-2-28 2023-3-15 2023-3-30"},
      {"weekly never moves for weekends",
       Recurring(Date(2025, 6, 7), kRecurWeekly, kWeekendNextWeekDay), 2, "2025-6-14 2025-6-21"},
      {"biweekly", Recurring(Date(2025, 6, 7), kRecurBiweekly, kWeekendPreviousWeekDay), 1,
       "2025-6-21"},
      {"quarterly", Recurring(Date(2023, 11, 15), kRecurQuarterly, kWeekendAlwaysPost, 15), 1,
       "2024-2-15"},
      {"annually", Recurring(Date(2023, 12, 1), kRecurAnnually, kWeekendAlwaysPost, 1), 1,
       "2024-12-1"},
      {"every 10 days counts from the unshifted date", everyTen, 2, "2025-6-16 2025-6-24"},
      {"no date after 2037", Recurring(Date(2037, 12, 20), kRecurWeekly, kWeekendAlwaysPost), 3,
       "2037-12-27 none"},
      {"monthly into 2038", Recurring(Date(2037, 12, 1), kRecurMonthly, kWeekendAlwaysPost, 1), 1,
       "none"},
      {"not recurring", Recurring(Date(2025, 6, 7), kRecurOff, kWeekendAlwaysPost), 1, "none"},
  };
  for (const SeriesCase& c : cases) {
    EXPECT_EQ(Series(c.first, c.count), c.expected) << c.name;
  }
}

TEST(NextOccurrence, ASeriesThatWouldNotMoveOnHasNone) {
  // Read from a file: no interval, or a day of the month that goes back.
  Transaction noInterval = Recurring(Date(2025, 6, 4), kRecurEveryXDays, kWeekendAlwaysPost);
  noInterval.xDays = 0;
  EXPECT_TRUE(NextOccurrence(noInterval).IsNone());
  EXPECT_TRUE(
      NextOccurrence(Recurring(Date(2025, 3, 31), kRecurMonthly, kWeekendAlwaysPost, 0)).IsNone());
}

TEST(MakeOccurrence, CarriesTheSeriesOnWithoutCheckNumberOrMemo) {
  Transaction check = Recurring(Date(2024, 3, 5), kRecurMonthly, kWeekendAlwaysPost, 5);
  check.item = "1002";
  check.memo = "March rent";
  check.payee = "Landlord";
  check.category = "Housing";
  check.SetCleared(true);
  const Transaction posted = MakeOccurrence(check, Date(2024, 4, 5));
  EXPECT_EQ(check.recurType, kRecurOff);
  EXPECT_EQ(check.StatusText(), "X--");
  EXPECT_EQ(posted.StatusText(), "-R-");
  EXPECT_EQ(posted.date, Date(2024, 4, 5));
  EXPECT_EQ(posted.item, "");
  EXPECT_EQ(posted.memo, "");
  EXPECT_EQ(posted.payee, "Landlord");
  EXPECT_EQ(posted.category, "Housing");
  EXPECT_EQ(posted.amount, -10_money);

  Transaction deposit = Recurring(Date(2024, 3, 5), kRecurMonthly, kWeekendAlwaysPost, 5);
  deposit.amount = 500_money;
  deposit.item = "77";
  EXPECT_EQ(MakeOccurrence(deposit, Date(2024, 4, 5)).item, "77");
}

TEST(MakeOccurrence, IsNeverSplit) {
  Transaction split = Recurring(Date(2024, 3, 5), kRecurMonthly, kWeekendAlwaysPost, 5);
  split.amount = -100_money;
  split.category = "Shopping";
  split.AddSplitItem(SplitItem{"", -60_money, "Food", ""});
  split.AddSplitItem(SplitItem{"", -40_money, "Household", ""});
  const Transaction posted = MakeOccurrence(split, Date(2024, 4, 5));
  EXPECT_FALSE(posted.HasSplits());
  EXPECT_EQ(posted.amount, -100_money);
  EXPECT_EQ(posted.category, "Shopping");
  EXPECT_TRUE(split.HasSplits());
}

TEST(MakeOccurrence, EveryXDaysWithoutAnUnshiftedDateCountsFromItsDate) {
  Transaction t = Recurring(Date(2024, 3, 6), kRecurEveryXDays, kWeekendAlwaysPost);
  t.xDays = 10;
  t.actualDay = DateValue();
  const DateValue next = NextOccurrence(t);
  EXPECT_EQ(Text(next), "2024-3-16");
  EXPECT_EQ(Text(MakeOccurrence(t, next).actualDay), "2024-3-16");
}

}  // namespace
}  // namespace kexa
