#pragma once

#include <cstdint>

#include "values/date_value.h"

namespace kexa {

class Transaction;

// The dates of recurring transactions. Intermediate dates are seconds that may fall
// outside what a date value holds; a next occurrence never does.

// 29 days in February of every year divisible by 4.
int DaysInMonth(int month, int year);

// A date on a Saturday or Sunday moved by the weekend action: 0 to the next week day,
// 1 to the previous one, unless that leaves the month (and anyMonth is not set), in which
// case the other way; 2 (or any other action) leaves it.
std::int64_t AdjustForWeekend(std::int64_t date, int action, bool anyMonth);

// k months after date, on the given day of that month or its last day, moved by the
// weekend action within the month.
std::int64_t AddMonths(std::int64_t date, int k, int day, int action);

// The date of the occurrence that follows t in its series; 0 when t does not recur, when
// the series would not move on, or when the date would be after 31 December 2037.
DateValue NextOccurrence(const Transaction& t);

// Every X days: the unshifted date the next occurrence of t counts from.
std::int64_t NextUnshiftedDay(const Transaction& t);

}  // namespace kexa
