#include "interchange/csv_fields.h"

namespace kexa {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Undoubled(std::string_view text) {
  std::string value;
  value.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    value += text[i];
    if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
  }
  return value;
}

std::string FieldValue(std::string_view raw) {
  std::string_view text = TrimBlanks(raw);
  if (text.empty() || text.front() != '"') {
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return std::string(text);
  }
  text.remove_prefix(1);
  if (!text.empty() && text.back() == '"') text.remove_suffix(1);
  return Undoubled(text);
}

}  // namespace

bool HasCommaOutsideQuotes(std::string_view line) {
  bool inQuotes = false;
  for (char c : line) {
    if (c == '"') inQuotes = !inQuotes;
    if (c == ',' && !inQuotes) return true;
  }
  return false;
}

std::vector<std::string> SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  bool inQuotes = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      inQuotes = !inQuotes;
    } else if (line[i] == ',' && !inQuotes) {
      fields.push_back(FieldValue(line.substr(start, i - start)));
      start = i + 1;
    }
  }
  if (!inQuotes && start < line.size()) fields.push_back(FieldValue(line.substr(start)));
  return fields;
}

}  // namespace kexa
