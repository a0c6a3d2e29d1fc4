#pragma once

#include <array>
#include <string_view>

namespace kexa {

// Recurrence frequencies, in the order the recurrence dialog lists them.
enum RecurType : int {
  kRecurOff = 0,
  kRecurWeekly = 1,
  kRecurBiweekly = 2,
  kRecurSemimonthly = 3,
  kRecurMonthly = 4,
  kRecurBimonthly = 5,
  kRecurQuarterly = 6,
  kRecurSemiannually = 7,
  kRecurAnnually = 8,
  kRecurEveryXDays = 9,
};

inline constexpr std::array<std::string_view, 10> kRecurTypeNames{
    "Off",       "Weekly",    "Biweekly",     "Semimonthly", "Monthly",
    "Bimonthly", "Quarterly", "Semiannually", "Annually",    "Every X days"};

// Weekend action of a recurrence.
enum WeekendAction : int {
  kWeekendNextWeekDay = 0,
  kWeekendPreviousWeekDay = 1,
  kWeekendAlwaysPost = 2,
};

}  // namespace kexa
