#include "values/date_format.h"

#include <algorithm>

namespace kexa {

namespace {

bool IsDateLetter(char c) { return c == 'd' || c == 'm' || c == 'y'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsDateFormat(std::string_view format) {
  if (format.size() != 8 || format[0] != '%' || format[3] != '%' || format[6] != '%') return false;
  if (format[2] != format[5] || IsDateLetter(format[2]) || format[2] == '%') return false;
  std::string letters{format[1], format[4], format[7]};
  std::sort(letters.begin(), letters.end());
  return letters == "dmy";
}

std::string ShortDateFormatFromSetting(std::string_view setting) {
  std::string text(setting.substr(0, 512));
  std::transform(text.begin(), text.end(), text.begin(), Lower);
  auto separator = std::find_if(text.begin(), text.end(), [](char c) { return !IsDateLetter(c); });
  if (separator == text.end()) return std::string(kDefaultDateFormat);
  std::string candidate;
  std::size_t position = 0;
  while (position < text.size()) {
    candidate += '%';
    candidate += text[position];
    std::size_t next = text.find(*separator, position);
    if (next == std::string::npos) break;
    candidate += *separator;
    position = next + 1;
  }
  return IsDateFormat(candidate) ? candidate : std::string(kDefaultDateFormat);
}

char DateSeparator(std::string_view format) { return format.size() > 2 ? format[2] : '\0'; }

int YearPosition(std::string_view format) {
  std::size_t position = format.find('y');
  return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

}  // namespace kexa
