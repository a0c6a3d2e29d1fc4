#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/register_dialogs.h"

namespace kexa {

class Calendar;

// The most characters a date field takes.
inline constexpr std::size_t kDateTextLimit = 10;

// What is wrong with a date field's text on OK: too long, or not a date; none when it
// holds a date.
std::optional<std::string> DateFieldProblem(std::string_view text, const Calendar& calendar);

struct DateRangeProblem {
  enum Field { Start, End };

  Field field;
  std::string message;
};

// The date range dialog's checks on OK, in order: the start, the end, then that the start
// does not come after the end.
std::optional<DateRangeProblem> CheckDateRange(const DateRangeTexts& texts,
                                               const Calendar& calendar);

}  // namespace kexa
