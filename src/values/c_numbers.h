#pragma once

#include <cstdint>
#include <string_view>

namespace kexa {

// Number reading as the C library's atoi, atol and atof do it: leading white space, an
// optional sign, the longest valid number; 0 when there is none. Whole numbers saturate
// instead of overflowing, and "." is always the decimal point, whatever the locale.
std::int64_t LeadingWholeNumber(std::string_view text);
int LeadingInt(std::string_view text);
double LeadingNumber(std::string_view text);

}  // namespace kexa
