#include "checks/date_text.h"

#include <array>
#include <ctime>

#include "checks/c_numbers.h"
#include "checks/split_fields.h"

namespace kexa {

namespace {

int FullYear(int year, int currentYear) {
  if (year == -1) return currentYear;
  if (year >= 0 && year <= 99) return year > 37 ? 1900 + year : 2000 + year;
  return year;
}

}  // namespace

DateValue ParseDate(std::string_view text, std::string_view format, int currentYear) {
  if (format.size() < 8) return 0;
  auto fields = SplitFields(text, format[2]);
  if (fields.size() > 3) return 0;
  std::array<int, 3> values{-1, -1, -1};
  for (std::size_t i = 0; i < fields.size(); ++i) values[i] = LeadingInt(fields[i]);
  int day = -1, month = -1, year = -1;
  const std::array<char, 3> meaning{format[1], format[4], format[7]};
  for (std::size_t i = 0; i < 3; ++i) {
    if (meaning[i] == 'd') day = values[i];
    if (meaning[i] == 'm') month = values[i];
    if (meaning[i] == 'y') year = values[i];
  }
  year = FullYear(year, currentYear);
  if (day < 1 || day > 31 || month < 1 || month > 12) return 0;
  if (year < kFirstValidYear || year > kLastValidYear) return 0;
  return static_cast<DateValue>(SecondsOfDate(year, month, day));
}

std::string FormatDate(DateValue value, std::string_view format) {
  CivilDate date = CivilOfDate(value);
  std::tm broken{};
  broken.tm_year = date.year - 1900;
  broken.tm_mon = date.month - 1;
  broken.tm_mday = date.day;
  broken.tm_wday = WeekdayOfDate(value);
  broken.tm_yday = static_cast<int>(DaysFromCivil(date.year, date.month, date.day) -
                                    DaysFromCivil(date.year, 1, 1));
  std::string pattern(format);
  std::array<char, 128> buffer{};
  std::size_t length = std::strftime(buffer.data(), buffer.size(), pattern.c_str(), &broken);
  return std::string(buffer.data(), length);
}

}  // namespace kexa
