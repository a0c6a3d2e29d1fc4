#include "interchange/bank_date.h"

#include <algorithm>
#include <array>

#include "values/ascii_case.h"

namespace kexa {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80); }

struct DateParts {
  std::array<int, 3> numbers{};
  std::array<int, 3> digitCounts{};  // of each part in order; 0 for the month's name
  std::size_t numberCount = 0;
  std::size_t partCount = 0;
  int month = 0;  // from a month's name
};

struct MonthName {
  std::string_view start;
  int month;
};

// The month of a name's start, in lower case: "nov", "mär", "déc", "ene"; the longest
// start that fits decides ("juin" before "jui").
int MonthOfName(std::string_view name) {
  static constexpr MonthName kNames[] = {
      {"jan", 1},  {"ene", 1},  {"jän", 1},  {"feb", 2},  {"fév", 2},  {"fev", 2},
      {"mar", 3},  {"mär", 3},  {"mrz", 3},  {"apr", 4},  {"avr", 4},  {"abr", 4},
      {"may", 5},  {"mai", 5},  {"jun", 6},  {"juin", 6}, {"jul", 7},  {"juil", 7},
      {"aug", 8},  {"aoû", 8},  {"aou", 8},  {"ago", 8},  {"sep", 9},  {"oct", 10},
      {"okt", 10}, {"nov", 11}, {"dec", 12}, {"déc", 12}, {"dez", 12}, {"dic", 12}};
  std::string lower = AsciiLower(name);
  int found = 0;
  std::size_t longest = 0;
  for (const MonthName& entry : kNames) {
    if (lower.starts_with(entry.start) && entry.start.size() > longest) {
      longest = entry.start.size();
      found = entry.month;
    }
  }
  return found;
}

// The numbers and month name of the date part (before a "T" or a blank followed by a time).
std::optional<DateParts> Split(std::string_view text) {
  DateParts parts;
  std::size_t i = 0;
  while (i < text.size() && parts.partCount < 3) {
    char c = text[i];
    std::size_t start = i;
    if (IsDigit(c)) {
      while (i < text.size() && IsDigit(text[i])) ++i;
      if (i - start > 4) return std::nullopt;
      int number = 0;
      for (std::size_t k = start; k < i; ++k) number = number * 10 + (text[k] - '0');
      parts.numbers[parts.numberCount++] = number;
      parts.digitCounts[parts.partCount++] = static_cast<int>(i - start);
    } else if (IsLetter(c)) {
      while (i < text.size() && IsLetter(text[i])) ++i;
      if (parts.month) return std::nullopt;
      parts.month = MonthOfName(text.substr(start, i - start));
      if (parts.month == 0) return std::nullopt;
      parts.digitCounts[parts.partCount++] = 0;
    } else if (c == '/' || c == '-' || c == '.' || c == ' ' || c == ',') {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  std::string_view rest = text.substr(i);
  if (!rest.empty() && rest.front() != 'T' && rest.front() != ' ' && rest.front() != '.') {
    return std::nullopt;
  }
  if (parts.partCount != 3) return std::nullopt;
  return parts;
}

int FullYear(int year, int digits) {
  if (digits == 4) return year;
  if (digits > 2) return 0;
  return year < 70 ? 2000 + year : 1900 + year;
}

DateValue Make(int year, int month, int day, int yearDigits) {
  year = FullYear(year, yearDigits);
  if (year < kFirstValidYear || year > kLastValidYear || month < 1 || month > 12 || day < 1) {
    return DateValue();
  }
  if (CivilFromDays(DaysFromCivil(year, month, day)).day != day) return DateValue();
  return static_cast<DateValue>(SecondsOfDate(year, month, day));
}

DateValue FromNamedMonth(const DateParts& parts) {
  // "04 Nov 2009", "Nov 4, 2009", "2009 Nov 04".
  const std::array<int, 3>& n = parts.numbers;
  if (parts.digitCounts[0] == 4) return Make(n[0], parts.month, n[1], 4);
  int yearDigits = parts.digitCounts[2] == 0 ? parts.digitCounts[1] : parts.digitCounts[2];
  return Make(n[1], parts.month, n[0], yearDigits);
}

DateValue FromParts(const DateParts& parts, DateOrder order) {
  if (parts.month) return FromNamedMonth(parts);
  const std::array<int, 3>& n = parts.numbers;
  const std::array<int, 3>& d = parts.digitCounts;
  if (d[0] == 4 || order == DateOrder::YearMonthDay) return Make(n[0], n[1], n[2], d[0]);
  if (order == DateOrder::DayMonthYear) return Make(n[2], n[1], n[0], d[2]);
  return Make(n[2], n[0], n[1], d[2]);
}

constexpr std::array<DateOrder, 3> kOrders = {DateOrder::DayMonthYear, DateOrder::MonthDayYear,
                                              DateOrder::YearMonthDay};

}  // namespace

std::string DateOrderText(DateOrder order) {
  switch (order) {
    case DateOrder::DayMonthYear:
      return "day month year";
    case DateOrder::MonthDayYear:
      return "month day year";
    case DateOrder::YearMonthDay:
      return "year month day";
  }
  return {};
}

std::optional<DateOrder> DateOrderFromWord(std::string_view word) {
  if (word == "dmy") return DateOrder::DayMonthYear;
  if (word == "mdy") return DateOrder::MonthDayYear;
  if (word == "ymd") return DateOrder::YearMonthDay;
  return std::nullopt;
}

DateOrder DateOrderOfFormat(std::string_view format) {
  std::size_t day = format.find('d');
  std::size_t month = format.find('m');
  std::size_t year = format.find('y');
  if (year < day && year < month) return DateOrder::YearMonthDay;
  return day < month ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
}

DateValue ReadBankDate(std::string_view text, DateOrder order) {
  std::optional<DateParts> parts = Split(text);
  return parts ? FromParts(*parts, order) : DateValue();
}

void DateOrderVotes::Add(std::string_view date) {
  ++dates_;
  std::optional<DateParts> parts = Split(date);
  if (!parts) return;
  yearFirst_ += parts->digitCounts[0] == 4;
  for (std::size_t i = 0; i < kOrders.size(); ++i)
    read_[i] += !FromParts(*parts, kOrders[i]).IsNone();
}

DateOrder DateOrderVotes::Order(DateOrder usual) const {
  if (dates_ > 0 && yearFirst_ == dates_) return DateOrder::YearMonthDay;
  std::size_t best = static_cast<std::size_t>(usual);
  for (std::size_t i = 0; i < kOrders.size(); ++i) {
    if (read_[i] > read_[best]) best = i;
  }
  return kOrders[best];
}

DateOrder FindDateOrder(std::span<const std::string_view> dates, DateOrder usual) {
  DateOrderVotes votes;
  for (std::string_view date : dates) votes.Add(date);
  return votes.Order(usual);
}

}  // namespace kexa
