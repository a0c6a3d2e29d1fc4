#include "values/date_text.h"

#include <array>
#include <ctime>
#include <optional>

#include "values/c_numbers.h"

namespace kexa {

namespace {

int FullYear(int year, int currentYear) {
  if (year == -1) return currentYear;
  if (year >= 0 && year <= 99) return year > 37 ? 1900 + year : 2000 + year;
  return year;
}

char* WriteTwoDigits(char* out, int value) {
  out[0] = static_cast<char>('0' + value / 10 % 10);
  out[1] = static_cast<char>('0' + value % 10);
  return out + 2;
}

// The text strftime gives for a format whose only conversions are %d, %m and %y, the
// ones short date formats use, written directly; none for any other format.
std::optional<std::string> DayMonthYearText(const CivilDate& date, std::string_view format) {
  std::array<char, 128> buffer{};
  char* out = buffer.data();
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
  return std::string(buffer.data(), out);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "dd/dd/dd" with the separator, the form the files write.
bool IsTwoDigitForm(std::string_view text, char separator) {
  return !IsDigit(separator) && text.size() == 8 && text[2] == separator && text[5] == separator &&
         IsDigit(text[0]) && IsDigit(text[1]) && IsDigit(text[3]) && IsDigit(text[4]) &&
         IsDigit(text[6]) && IsDigit(text[7]);
}

// The three fields of text in the order it has them. Each field ends at the separator
// or the end, and an empty text or a separator at the very end adds no field.
std::optional<std::array<int, 3>> FieldValues(std::string_view text, char separator) {
  std::array<int, 3> values{-1, -1, -1};
  if (IsTwoDigitForm(text, separator)) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      values[i] = (text[3 * i] - '0') * 10 + (text[3 * i + 1] - '0');
    }
    return values;
  }
  std::size_t fields = 0;
  for (std::size_t start = 0; start < text.size();) {
    if (fields == values.size()) return std::nullopt;
    std::size_t end = start;
    while (end < text.size() && text[end] != separator) ++end;
    values[fields++] = LeadingInt(text.substr(start, end - start));
    start = end + 1;
  }
  return values;
}

}  // namespace

std::optional<DateFields> ReadDateFields(std::string_view text, std::string_view format) {
  if (format.size() < 8) return std::nullopt;
  const std::optional<std::array<int, 3>> values = FieldValues(text, format[2]);
  if (!values) return std::nullopt;
  DateFields read;
  const std::array<char, 3> meaning{format[1], format[4], format[7]};
  for (std::size_t i = 0; i < meaning.size(); ++i) {
    if (meaning[i] == 'd') read.day = (*values)[i];
    if (meaning[i] == 'm') read.month = (*values)[i];
    if (meaning[i] == 'y') read.year = (*values)[i];
  }
  return read;
}

DateValue DateOfFields(DateFields fields, int currentYear) {
  const int year = FullYear(fields.year, currentYear);
  if (fields.day < 1 || fields.day > 31 || fields.month < 1 || fields.month > 12) {
    return DateValue();
  }
  if (year < kFirstValidYear || year > kLastValidYear) return DateValue();
  return static_cast<DateValue>(SecondsOfDate(year, fields.month, fields.day));
}

DateValue ParseDate(std::string_view text, std::string_view format, int currentYear) {
  const std::optional<DateFields> fields = ReadDateFields(text, format);
  return fields ? DateOfFields(*fields, currentYear) : DateValue();
}

std::string FormatDate(DateValue value, std::string_view format) {
  CivilDate date = CivilOfDate(value);
  if (date.year >= 0 && format.size() < 128) {
    if (auto text = DayMonthYearText(date, format)) return *text;
  }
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
