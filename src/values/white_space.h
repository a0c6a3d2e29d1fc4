#pragma once

#include <string_view>

namespace kexa {

// White space as the C library's isspace sees it in the "C" locale.
constexpr bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimLeadingWhiteSpace(std::string_view text);
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace kexa
