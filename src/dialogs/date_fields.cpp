#include "dialogs/date_fields.h"

#include "dialogs/text_limit.h"
#include "values/calendar.h"

namespace kexa {

std::optional<std::string> DateFieldProblem(std::string_view text, const Calendar& calendar) {
  if (auto problem = TextLimitProblem(text, kDateTextLimit)) return problem;
  if (calendar.ParseDate(text).IsNone()) return "The date entered is invalid.";
  return std::nullopt;
}

std::optional<DateRangeProblem> CheckDateRange(const DateRangeTexts& texts,
                                               const Calendar& calendar) {
  using F = DateRangeProblem;
  if (auto problem = DateFieldProblem(texts.start, calendar)) return F{F::Start, *problem};
  if (auto problem = DateFieldProblem(texts.end, calendar)) return F{F::End, *problem};
  if (calendar.ParseDate(texts.end) < calendar.ParseDate(texts.start)) {
    return F{F::Start, "The start date cannot exceed the end date."};
  }
  return std::nullopt;
}

}  // namespace kexa
