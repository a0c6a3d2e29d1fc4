#include "platform/posix/locale_date_setting.h"

#include <langinfo.h>

#include <clocale>

namespace kexa {

namespace {

std::string_view SettingOfConversion(char conversion) {
  switch (conversion) {
    case 'd':
      return "dd";
    case 'e':
      return "d";
    case 'm':
      return "MM";
    case 'y':
      return "yy";
    case 'Y':
      return "yyyy";
    case 'D':
      return "MM/dd/yy";
    case 'F':
      return "yyyy-MM-dd";
    default:
      return {};
  }
}

}  // namespace

std::string DateSettingFromLocaleFormat(std::string_view localeFormat) {
  std::string setting;
  for (std::size_t i = 0; i < localeFormat.size(); ++i) {
    if (localeFormat[i] != '%' || i + 1 == localeFormat.size()) {
      setting += localeFormat[i];
      continue;
    }
    char conversion = localeFormat[++i];
    if (conversion == 'E' || conversion == 'O' || conversion == '-') {
      if (i + 1 == localeFormat.size()) break;
      conversion = localeFormat[++i];
    }
    setting += SettingOfConversion(conversion);
  }
  return setting;
}

std::string LocaleShortDateSetting() {
  std::string previous = std::setlocale(LC_TIME, nullptr);
  std::setlocale(LC_TIME, "");
  std::string setting = DateSettingFromLocaleFormat(nl_langinfo(D_FMT));
  std::setlocale(LC_TIME, previous.c_str());
  return setting;
}

}  // namespace kexa
