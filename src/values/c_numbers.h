#pragma once

#include <cstdint>
#include <string_view>

namespace kexa {

// Number reading as the C library's atoi, atol and atof do it: leading white space, an
// optional sign, the longest valid number; 0 when there is none. Whole numbers saturate
// instead of overflowing, and "." is always the decimal point, whatever the locale.
std::int64_t LeadingWholeNumber(std::string_view text);
// LeadingInt of any text.
int LeadingIntOfText(std::string_view text);
// A short run of digits, the most a file holds, is read here; any other text as above.
inline int LeadingInt(std::string_view text) {
  if (text.empty() || text.size() > 9) return LeadingIntOfText(text);
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return LeadingIntOfText(text);
    value = value * 10 + (c - '0');
  }
  return value;
}
double LeadingNumber(std::string_view text);

}  // namespace kexa
