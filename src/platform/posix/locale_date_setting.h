#pragma once

#include <string>
#include <string_view>

namespace kexa {

// The short date setting ("M/d/yyyy" style) that a strftime date format such as the
// locale's "%d.%m.%Y" stands for.
std::string DateSettingFromLocaleFormat(std::string_view localeFormat);

// The short date setting of the user's LC_TIME locale.
std::string LocaleShortDateSetting();

}  // namespace kexa
