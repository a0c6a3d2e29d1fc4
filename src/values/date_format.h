#pragma once

#include <string>
#include <string_view>

namespace kexa {

// A date format of eight characters: three conversions such as "%m/%d/%y", each of d, m
// and y once, joined by one separator.
inline constexpr std::string_view kDefaultDateFormat = "%m/%d/%y";
// Account files always use this form, whatever the user's setting.
inline constexpr std::string_view kFileDateFormat = "%m/%d/%y";

bool IsDateFormat(std::string_view format);

// The format made from the user's short date setting (such as "M/d/yyyy" or
// "dd.MM.yyyy"); the default when the setting does not give one.
std::string ShortDateFormatFromSetting(std::string_view setting);

// The format's separator (character 2), or 0 when the format is shorter.
char DateSeparator(std::string_view format);

// Index of the first "y" in the format, or -1.
int YearPosition(std::string_view format);

}  // namespace kexa
