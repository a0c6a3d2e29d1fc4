#include "values/date_text.h"

#include <array>
#include <ctime>
#include <optional>

#include "values/c_numbers.h"
#include "values/split_fields.h"

namespace kexa {

namespace {

int FullYear(int year, const std::function<int()>& currentYear) {
  if (year == -1) return currentYear();
  if (year >= 0 && year <= 99) return year > 37 ? 1900 + year : 2000 + year;
  return year;
}

char* WriteTwoDigits(char* out, int value) {
  out[0] = static_cast<char>('0' + value / 10 % 10);
  out[1] = static_cast<char>('0' + value % 10);
  return out + 2;
}

// The text strftime gives for a format whose only conversions are %d, %m and %y, the
// ones short date formats use, written directly at out; none for any other format.
std::optional<char*> WriteDayMonthYear(char* out, const CivilDate& date, std::string_view format) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '\0') return std::nullopt;
    if (format[i] != '%') {
      *out++ = format[i];
      continue;
    }
    if (++i == format.size()) return std::nullopt;
    switch (format[i]) {
      case 'd':
        out = WriteTwoDigits(out, date.day);
        break;
      case 'm':
        out = WriteTwoDigits(out, date.month);
        break;
      case 'y':
        out = WriteTwoDigits(out, date.year % 100);
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

}  // namespace

DateValue ParseDate(std::string_view text, std::string_view format, int currentYear) {
  return ParseDate(text, format, [currentYear] { return currentYear; });
}

DateValue ParseDate(std::string_view text, std::string_view format,
                    const std::function<int()>& currentYear) {
  if (format.size() < 8) return DateValue();
  std::array<int, 3> values{-1, -1, -1};
  std::size_t fields = 0;
  ForEachField(text, format[2], [&](std::string_view field) {
    if (fields < values.size()) values[fields] = LeadingInt(field);
    return ++fields <= values.size();
  });
  if (fields > values.size()) return DateValue();
  int day = -1, month = -1, year = -1;
  const std::array<char, 3> meaning{format[1], format[4], format[7]};
  for (std::size_t i = 0; i < 3; ++i) {
    if (meaning[i] == 'd') day = values[i];
    if (meaning[i] == 'm') month = values[i];
    if (meaning[i] == 'y') year = values[i];
  }
  year = FullYear(year, currentYear);
  if (day < 1 || day > 31 || month < 1 || month > 12) return DateValue();
  if (year < kFirstValidYear || year > kLastValidYear) return DateValue();
  return static_cast<DateValue>(SecondsOfDate(year, month, day));
}

std::string FormatDate(DateValue value, std::string_view format) {
  std::array<char, kDateTextLimit> text{};
  return std::string(text.data(), WriteDateText(text.data(), value, format));
}

char* WriteDateText(char* out, DateValue value, std::string_view format) {
  CivilDate date = CivilOfDate(value);
  if (date.year >= 0 && format.size() < kDateTextLimit) {
    if (auto end = WriteDayMonthYear(out, date, format)) return *end;
  }
  std::tm broken{};
  broken.tm_year = date.year - 1900;
  broken.tm_mon = date.month - 1;
  broken.tm_mday = date.day;
  broken.tm_wday = WeekdayOfDate(value);
  broken.tm_yday = static_cast<int>(DaysFromCivil(date.year, date.month, date.day) -
                                    DaysFromCivil(date.year, 1, 1));
  std::string pattern(format);
  return out + std::strftime(out, kDateTextLimit, pattern.c_str(), &broken);
}

}  // namespace kexa
