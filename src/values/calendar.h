#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "values/clock.h"
#include "values/date_value.h"

namespace kexa {

// Today's date and the date texts of the user's short date format. The time-zone bias
// and the format are fixed when the calendar is made and do not follow later changes.
class Calendar {
 public:
  Calendar(const Clock& clock, std::string shortDateFormat);

  DateValue Today() const;
  int CurrentYear() const;

  const std::string& ShortDateFormat() const { return shortDateFormat_; }
  DateValue ParseDate(std::string_view text) const;
  DateValue ParseDate(std::string_view text, std::string_view format) const;
  std::string FormatDate(DateValue value) const;
  std::string FormatDate(DateValue value, std::string_view format) const;
  char DateSeparator() const;
  int YearPosition() const;

 private:
  const Clock& clock_;
  std::int64_t currentBias_;
  std::string shortDateFormat_;
};

}  // namespace kexa
