#include "values/date_value.h"

namespace kexa {

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::int64_t DaysFromCivil(int year, int month, int day) {
  std::int64_t m0 = month - 1;
  std::int64_t y = year + FloorDiv(m0, 12);
  std::int64_t m = m0 - FloorDiv(m0, 12) * 12 + 1;
  y -= m <= 2 ? 1 : 0;
  std::int64_t era = FloorDiv(y, 400);
  std::int64_t yoe = y - era * 400;
  std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + (day - 1);
}

CivilDate CivilFromDays(std::int64_t days) {
  std::int64_t z = days + 719468;
  std::int64_t era = FloorDiv(z, 146097);
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

std::int64_t SecondsOfDate(int year, int month, int day) {
  return DaysFromCivil(year, month, day) * kSecondsPerDay;
}

CivilDate CivilOfDate(std::int64_t seconds) {
  return CivilFromDays(FloorDiv(seconds, kSecondsPerDay));
}

int WeekdayOfDate(std::int64_t seconds) {
  std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
  return static_cast<int>((days % 7 + 11) % 7);
}

DateValue NextDay(DateValue value) { return value.AddDays(1); }

}  // namespace kexa
