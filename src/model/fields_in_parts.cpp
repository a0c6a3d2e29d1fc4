#include "model/fields_in_parts.h"

#include <algorithm>

namespace kexa {

namespace {

constexpr std::size_t kBlock = 64;

// How many of text's bytes are separator: a block of bytes at a time, which the compiler
// compares in a few instructions.
std::size_t SeparatorCount(std::string_view text, char separator) {
  std::size_t count = 0;
  std::size_t i = 0;
  for (; i + kBlock <= text.size(); i += kBlock) {
    unsigned char inBlock = 0;
    for (std::size_t j = 0; j < kBlock; ++j) {
      inBlock = static_cast<unsigned char>(inBlock + (text[i + j] == separator ? 1 : 0));
    }
    count += inBlock;
  }
  for (; i < text.size(); ++i) count += text[i] == separator ? 1 : 0;
  return count;
}

}  // namespace

std::size_t FieldCount(std::string_view text, char separator) {
  const std::size_t ends = SeparatorCount(text, separator);
  return text.empty() || text.ends_with(separator) ? ends : ends + 1;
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
