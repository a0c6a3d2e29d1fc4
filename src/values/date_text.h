#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "values/date_value.h"

namespace kexa {

// The date value of text read in the order of format; a missing year is currentYear.
// 0 when the text is not a valid date from 1970 through 2037. A text of more than
// three fields is not a date.
DateValue ParseDate(std::string_view text, std::string_view format, int currentYear);
// The same, asking currentYear only when the text gives no year.
DateValue ParseDate(std::string_view text, std::string_view format,
                    const std::function<int()>& currentYear);

// The most characters a date text has.
inline constexpr std::size_t kDateTextLimit = 128;

// The date written with the strftime rules of format, as a universal time.
std::string FormatDate(DateValue value, std::string_view format);
// The same text written at out, which has room for kDateTextLimit characters; its end.
char* WriteDateText(char* out, DateValue value, std::string_view format);

}  // namespace kexa
