#pragma once

#include <string_view>

namespace kexa {

// White space as the C library's isspace sees it in the "C" locale.
constexpr bool IsWhiteSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');  // TAB, LF, VT, FF, CR
}

inline std::string_view TrimLeadingWhiteSpace(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsWhiteSpace(text[start])) ++start;
  return text.substr(start);
}

inline std::string_view TrimWhiteSpace(std::string_view text) {
  text = TrimLeadingWhiteSpace(text);
  std::size_t end = text.size();
  while (end > 0 && IsWhiteSpace(text[end - 1])) --end;
  return text.substr(0, end);
}

}  // namespace kexa
