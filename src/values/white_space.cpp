#include "values/white_space.h"

namespace kexa {

std::string_view TrimLeadingWhiteSpace(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsWhiteSpace(text[start])) ++start;
  return text.substr(start);
}

std::string_view TrimWhiteSpace(std::string_view text) {
  text = TrimLeadingWhiteSpace(text);
  std::size_t end = text.size();
  while (end > 0 && IsWhiteSpace(text[end - 1])) --end;
  return text.substr(0, end);
}

}  // namespace kexa
