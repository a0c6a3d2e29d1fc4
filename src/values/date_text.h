#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "values/date_value.h"

namespace kexa {

// The numbers of a date text's fields as atoi reads them, in the order of format; -1
// for a field the text leaves out.
struct DateFields {
  int day = -1;
  int month = -1;
  int year = -1;
};

// The fields of text read in the order of format; none for a text of more than three
// fields or a format too short to give an order.
std::optional<DateFields> ReadDateFields(std::string_view text, std::string_view format);

// The date value of the fields; a missing year is currentYear. 0 when they are not a
// valid date from 1970 through 2037.
DateValue DateOfFields(DateFields fields, int currentYear);

// The date value of text read in the order of format, as the two steps above give it.
DateValue ParseDate(std::string_view text, std::string_view format, int currentYear);

// The date written with the strftime rules of format, as a universal time.
std::string FormatDate(DateValue value, std::string_view format);

}  // namespace kexa
