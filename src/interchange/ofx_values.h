#pragma once

#include <optional>
#include <string_view>

#include "values/date_value.h"

namespace kexa {

// The calendar date of an OFX date-time ("20240105", "20240106120000.000[-5:EST]"): its
// first eight characters as year, month and day, which must name a day the program can
// hold. Its time and time zone are not read, so no zone moves it to another day.
std::optional<DateValue> OfxDate(std::string_view value);

// An OFX amount: of "." and ",", the last one in the text is the decimal mark when both
// appear or when it appears once ("12,34", "1.234,56", "1,234.56"); blanks, apostrophes
// and a mark that appears more than once are thousands separators. None unless it has
// digits and no other characters than a leading sign, or when a balance could not add it
// exactly.
std::optional<double> OfxAmount(std::string_view value);

}  // namespace kexa
