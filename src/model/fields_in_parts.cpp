#include "model/fields_in_parts.h"

#include <algorithm>

namespace kexa {

// memchr finds each end.
std::size_t FieldCount(std::string_view text, char separator) {
  std::size_t count = text.empty() || text.ends_with(separator) ? 0 : 1;
  for (std::size_t i = text.find(separator); i != std::string_view::npos;
       i = text.find(separator, i + 1)) {
    ++count;
  }
  return count;
}

std::vector<std::string_view> FieldParts(std::string_view text, char separator, std::size_t parts) {
  std::vector<std::string_view> found;
  found.reserve(parts);
  std::size_t start = 0;
  for (std::size_t part = 1; part < parts && start < text.size(); ++part) {
    const std::size_t end = text.find(separator, std::max(start, text.size() * part / parts));
    if (end == std::string_view::npos) break;
    found.push_back(text.substr(start, end + 1 - start));
    start = end + 1;
  }
  found.push_back(text.substr(start));
  return found;
}

}  // namespace kexa
