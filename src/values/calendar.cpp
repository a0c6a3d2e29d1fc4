#include "values/calendar.h"

#include "values/date_format.h"
#include "values/date_text.h"

namespace kexa {

Calendar::Calendar(const Clock& clock, std::string shortDateFormat)
    : clock_(clock),
      currentBias_(clock.LocalBias()),
      shortDateFormat_(IsDateFormat(shortDateFormat) ? std::move(shortDateFormat)
                                                     : std::string(kDefaultDateFormat)) {}

DateValue Calendar::Today() const {
  std::int64_t local = clock_.UtcNow() - currentBias_;
  std::int64_t day = local % kSecondsPerDay;
  if (day < 0) day += kSecondsPerDay;
  return static_cast<DateValue>(local - day);
}

int Calendar::CurrentYear() const { return CivilOfDate(Today()).year; }

DateValue Calendar::ParseDate(std::string_view text) const {
  return ParseDate(text, shortDateFormat_);
}

DateValue Calendar::ParseDate(std::string_view text, std::string_view format) const {
  const std::optional<DateFields> fields = ReadDateFields(text, format);
  if (!fields) return DateValue();
  return DateOfFields(*fields, fields->year == -1 ? CurrentYear() : fields->year);
}

std::string Calendar::FormatDate(DateValue value) const {
  return kexa::FormatDate(value, shortDateFormat_);
}

std::string Calendar::FormatDate(DateValue value, std::string_view format) const {
  return kexa::FormatDate(value, format);
}

char Calendar::DateSeparator() const { return kexa::DateSeparator(shortDateFormat_); }

int Calendar::YearPosition() const { return kexa::YearPosition(shortDateFormat_); }

}  // namespace kexa
