#include "operations/recurrence_dates.h"

#include <algorithm>
#include <array>

#include "model/recurrence.h"
#include "model/transaction.h"

namespace kexa {

namespace {

constexpr std::array<int, 12> kDaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int kSaturday = 6;
constexpr int kSunday = 0;

bool OnWeekend(std::int64_t date) {
  const int weekday = WeekdayOfDate(date);
  return weekday == kSaturday || weekday == kSunday;
}

std::int64_t Days(std::int64_t count) { return count * kSecondsPerDay; }

std::int64_t DateOf(int year, int month, int day) { return SecondsOfDate(year, month, day); }

std::int64_t Semimonthly(const Transaction& t) {
  const CivilDate civil = CivilOfDate(t.date.Seconds());
  const int n = DaysInMonth(civil.month, civil.year);
  std::int64_t t1 = DateOf(civil.year, civil.month, std::min<int>(t.prefDay, n));
  std::int64_t t2 = DateOf(civil.year, civil.month, std::min<int>(t.prefDay2, n));
  if (t.date.Seconds() >= t1) t1 += Days(n);
  if (t.date.Seconds() >= t2) t2 += Days(n);
  t1 = AdjustForWeekend(t1, t.weekend, true);
  t2 = AdjustForWeekend(t2, t.weekend, true);
  const std::int64_t earlier = std::min(t1, t2);
  return earlier > t.date.Seconds() ? earlier : std::max(t1, t2);
}

int MonthsOf(std::int32_t recurType) {
  switch (recurType) {
    case kRecurMonthly:
      return 1;
    case kRecurBimonthly:
      return 2;
    case kRecurQuarterly:
      return 3;
    case kRecurSemiannually:
      return 6;
    default:
      return 12;
  }
}

// The next date in seconds; a date that does not move the series on counts as none.
std::int64_t NextDate(const Transaction& t) {
  switch (t.recurType) {
    case kRecurWeekly:
      return t.date.Seconds() + Days(7);
    case kRecurBiweekly:
      return t.date.Seconds() + Days(14);
    case kRecurSemimonthly: {
      const std::int64_t next = Semimonthly(t);
      return next > t.date.Seconds() ? next : 0;
    }
    case kRecurMonthly:
    case kRecurBimonthly:
    case kRecurQuarterly:
    case kRecurSemiannually:
    case kRecurAnnually: {
      const std::int64_t next =
          AddMonths(t.date.Seconds(), MonthsOf(t.recurType), t.prefDay, t.weekend);
      return next > t.date.Seconds() ? next : 0;
    }
    case kRecurEveryXDays: {
      const std::int64_t unshifted = NextUnshiftedDay(t);
      if (t.xDays <= 0 || unshifted > kLastValidDate.Seconds()) return 0;
      return AdjustForWeekend(unshifted, t.weekend, false);
    }
    default:
      return 0;
  }
}

}  // namespace

int DaysInMonth(int month, int year) {
  if (month == 2 && year % 4 == 0) return 29;
  return kDaysInMonth[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)];
}

std::int64_t AdjustForWeekend(std::int64_t date, int action, bool anyMonth) {
  if (action != kWeekendNextWeekDay && action != kWeekendPreviousWeekDay) return date;
  const int month = CivilOfDate(date).month;
  const std::int64_t step = Days(action == kWeekendNextWeekDay ? 1 : -1);
  std::int64_t moved = date;
  while (OnWeekend(moved)) moved += step;
  if (anyMonth || CivilOfDate(moved).month == month) return moved;
  const int other = action == kWeekendNextWeekDay ? kWeekendPreviousWeekDay : kWeekendNextWeekDay;
  return AdjustForWeekend(date, other, false);
}

std::int64_t AddMonths(std::int64_t date, int k, int day, int action) {
  const CivilDate civil = CivilOfDate(date);
  int year = civil.year;
  int month = civil.month + k;
  if (month > 12) {
    year += (month - 1) / 12;
    month = (month - 1) % 12 + 1;
  }
  day = std::min(day, DaysInMonth(month, year));
  return AdjustForWeekend(DateOf(year, month, day), action, false);
}

std::int64_t NextUnshiftedDay(const Transaction& t) {
  const DateValue from = !t.actualDay.IsNone() ? t.actualDay : t.date;
  return from.Seconds() + Days(t.xDays);
}

DateValue NextOccurrence(const Transaction& t) {
  const std::int64_t next = NextDate(t);
  if (next <= 0 || next > kLastValidDate.Seconds()) return DateValue();
  return static_cast<DateValue>(next);
}

}  // namespace kexa
