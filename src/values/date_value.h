#pragma once

#include <compare>
#include <cstdint>

namespace kexa {

inline constexpr std::int32_t kSecondsPerDay = 86400;

// A calendar date as seconds from 1970-01-01 to 00:00 of that date, the number the
// account file stores; 0 means no date.
class DateValue {
 public:
  constexpr DateValue() = default;
  // Narrowed to the stored 32 bits, as a stored number is.
  constexpr explicit DateValue(std::int64_t seconds)
      : seconds_(static_cast<std::int32_t>(seconds)) {}

  constexpr std::int32_t Seconds() const { return seconds_; }
  constexpr bool IsNone() const { return seconds_ == 0; }
  // The date days later (earlier for fewer than 0), by whole days of seconds.
  constexpr DateValue AddDays(std::int32_t days) const {
    return DateValue(seconds_ + days * kSecondsPerDay);
  }

  friend constexpr auto operator<=>(DateValue, DateValue) = default;

 private:
  std::int32_t seconds_ = 0;
};

inline constexpr int kFirstValidYear = 1970;
inline constexpr int kLastValidYear = 2037;
// 31 December 2037, the last date a date value may hold.
inline constexpr DateValue kLastValidDate{2145830400};

struct CivilDate {
  int year = 1970;
  int month = 1;
  int day = 1;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Days from 1970-01-01 to the given date; days and months outside their range carry
// over by calendar arithmetic (February 31 is March 2 or 3).
std::int64_t DaysFromCivil(int year, int month, int day);
CivilDate CivilFromDays(std::int64_t days);

// Seconds of the date, not narrowed to a date value.
std::int64_t SecondsOfDate(int year, int month, int day);
CivilDate CivilOfDate(std::int64_t seconds);
int WeekdayOfDate(std::int64_t seconds);  // 0 is Sunday
inline CivilDate CivilOfDate(DateValue date) { return CivilOfDate(date.Seconds()); }
inline int WeekdayOfDate(DateValue date) { return WeekdayOfDate(date.Seconds()); }

DateValue NextDay(DateValue value);

}  // namespace kexa
