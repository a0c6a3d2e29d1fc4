#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "values/date_value.h"

namespace kexa {

// The order of day, month and year in a date of numbers only.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// "day month year", "month day year", "year month day".
std::string DateOrderText(DateOrder order);
// "dmy", "mdy", "ymd"; none for another word.
std::optional<DateOrder> DateOrderFromWord(std::string_view word);
// The order of the user's short date format ("%d.%m.%y" gives day month year).
DateOrder DateOrderOfFormat(std::string_view format);

// A bank's date in the order: "04/11/2009", "2012/3/22", "10.10.2017", "04 Nov 2009",
// "Nov 4, 2009", "2017-10-10T09:30:00"; month names in English, French, German and
// Spanish. A year of four digits first is always year month day; a two-digit year is
// taken in 1970-2069. 0 when the text is no valid date.
DateValue ReadBankDate(std::string_view text, DateOrder order);

// The order that reads the most dates of a column: a day over 12 decides, and so does a
// year of four digits written first in each; otherwise `usual` when it reads them all.
class DateOrderVotes {
 public:
  void Add(std::string_view date);
  DateOrder Order(DateOrder usual) const;

 private:
  std::array<std::size_t, 3> read_{};  // by each order, as kOrders lists them
  std::size_t yearFirst_ = 0;
  std::size_t dates_ = 0;
};

DateOrder FindDateOrder(std::span<const std::string_view> dates, DateOrder usual);

}  // namespace kexa
