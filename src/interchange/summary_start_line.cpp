#include "interchange/summary_start_line.h"

#include <string>

#include "interchange/summary_texts.h"

namespace kexa {

namespace {

// The number of the first line that is exactly line; lines end in CR LF.
std::optional<int> LineNumberOf(std::string_view text, const std::string& line) {
  std::string wanted = line + "\r\n";
  std::size_t at = text.find(wanted);
  while (at != std::string_view::npos && at != 0 && text[at - 1] != '\n') {
    at = text.find(wanted, at + 1);
  }
  if (at == std::string_view::npos) return std::nullopt;
  int number = 0;
  for (std::size_t end = text.find("\r\n"); end < at; end = text.find("\r\n", end + 2)) ++number;
  return number;
}

}  // namespace

std::optional<int> CategoryStartingLine(std::string_view text, const Transaction* current) {
  if (current == nullptr || current->category.empty()) return std::nullopt;
  std::optional<int> line = LineNumberOf(text, current->category + ":" + current->subcategory);
  if (line || !current->subcategory.empty()) return line;
  return LineNumberOf(text, current->category + ":" + std::string(kNoSubcategory));
}

std::optional<int> PayeeStartingLine(std::string_view text, const Transaction* current) {
  if (current == nullptr || current->payee.empty()) return std::nullopt;
  return LineNumberOf(text, current->payee);
}

}  // namespace kexa
